/*
 * A modal dialog for placing the monitors on the desk in millimetres: a DeskCanvas, a monitor
 * list, eight number fields, a button that puts back the arrangement Windows reports, and a check
 * box for using the layout. All of them read and change one DeskEditor; each change repaints the
 * canvas and rewrites the fields from the editor, and the filling_ flag keeps that rewriting from
 * being read back as typing. ShowModal creates the window on first use and, when accepted, returns
 * the edited desk with the check box's state. A copy of the picture at most 1024 x 1024 pixels is
 * what the canvas draws.
 */
#include "app/physical/physical_dialog.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/desk/millimetres.h"
#include "core/desk/physical_span.h"
#include "core/text/translation.h"
#include "core/zoom.h"
#include "ui/modal_loop.h"
#include "win/desktop/dpi.h"
#include "win/desktop/monitors.h"
#include "win/imaging/scaled_copy.h"
#include "win/system/prompts.h"

namespace tessera::app {
namespace {

// Design sizes, the least each part gets; a longer text widens its column.
constexpr int kClientHeight = 500;
// Design pixels from the client's left edge; Layout moves the column right when the hint or the
// check box needs more width.
constexpr int kColumn = 548;  // the fields' column
constexpr int kColumnWidth = 204;
constexpr int kMargin = 8;
constexpr int kGap = 12;  // between the desk and the fields' column
constexpr int kLabelWidth = 100;
constexpr int kEditWidth = 72;
constexpr int kUnitWidth = 24;
constexpr int kSpacing = 4;               // between a field's caption, box and unit
// The bound never exceeds the picture's own size, so a smaller picture is copied at its own size.
constexpr Size kPreviewSize{1024, 1024};  // the picture's copy is never larger

// The number fields, top to bottom; a gap of kGroupGap follows the last of each group.
struct FieldSpec {
    DeskField field;
    const wchar_t* caption;
    const wchar_t* name;
    bool endsGroup = false;
};
// The order here is the order of the rows and of the tab stops' creation; endsGroup adds kGroupGap
// below a row.
constexpr FieldSpec kFieldSpecs[] = {
    {DeskField::ScreenWidth, TrLater(L"画面の幅(&W)"), L"Edit_ScreenWidth"},
    {DeskField::ScreenHeight, TrLater(L"画面の高さ(&H)"), L"Edit_ScreenHeight", true},
    {DeskField::BezelLeft, TrLater(L"枠の幅 左(&L)"), L"Edit_BezelLeft"},
    {DeskField::BezelTop, TrLater(L"枠の幅 上(&T)"), L"Edit_BezelTop"},
    {DeskField::BezelRight, TrLater(L"枠の幅 右(&R)"), L"Edit_BezelRight"},
    {DeskField::BezelBottom, TrLater(L"枠の幅 下(&B)"), L"Edit_BezelBottom", true},
    {DeskField::DeskX, TrLater(L"画面の位置 X(&X)"), L"Edit_DeskX"},
    {DeskField::DeskY, TrLater(L"画面の位置 Y(&Y)"), L"Edit_DeskY", true},
};
// Rows start at 62, 88, then 88 + 26 + 8 = 122 after the first group, and so on down to 260 for
// the last field.
constexpr int kFirstFieldTop = 62;
constexpr int kRowHeight = 26;
constexpr int kGroupGap = 8;

// One rectangle per monitor in the screen's list order; the editor's monitor indices and the
// list's entries follow this order.
std::vector<Rect> BoundsOf(const TMyScreen& screen) {
    std::vector<Rect> bounds;
    for (const TMyMonitor& monitor : screen.MonitorList()) bounds.push_back(monitor.BoundsRect());
    return bounds;
}

// The entry shows the monitor's number counted from 1 with its size in pixels.
std::wstring MonitorEntry(int index, const Rect& bounds) {
    return Tr(L"モニター %1 (%2 x %3)", index + 1, bounds.Width(), bounds.Height());
}

}  // namespace

// The label's and unit's names are the edit's name without its first five characters, e.g.
// Edit_DeskX gives Label_DeskX and Label_UnitDeskX. `spec` refers into kFieldSpecs.
struct TApp_PhysicalLayout::FieldRow {
    FieldRow(const FieldSpec& row, ui::Component* owner)
        : spec(row),
          label(std::wstring(L"Label_") + (row.name + 5), owner),
          edit(row.name, owner),
          unit(std::wstring(L"Label_Unit") + (row.name + 5), owner) {}
    const FieldSpec& spec;
    ui::FieldLabel label;
    ui::EditBox edit;
    ui::Label unit;
};

// Called with the dialog once the modal run has started, when set.
std::function<void(TApp_PhysicalLayout&)> TApp_PhysicalLayout::onShown;

// The editor begins from the monitors' pixel bounds and the desk passed in.
TApp_PhysicalLayout::TApp_PhysicalLayout(PhysicalLayoutStart start)
    : ui::DialogForm(L"App_PhysicalLayout", &ui::Application()),
      screen_(start.screen),
      picture_(start.picture),
      position_(start.position),
      initialOnDesk_(start.onDesk),
      editor_(BoundsOf(start.screen), std::move(start.desk)) {}

TApp_PhysicalLayout::~TApp_PhysicalLayout() = default;

// A linear search over the eight rows; a field without a row throws.
ui::EditBox& TApp_PhysicalLayout::Field(DeskField field) {
    for (const auto& row : fields_) {
        if (row->spec.field == field) return row->edit;
    }
    throw std::logic_error("no such field");
}

// Any control that cannot be created makes the whole creation fail. The window starts at the
// design size; Layout sets the size that fits the texts at the window's DPI.
bool TApp_PhysicalLayout::FormCreate() {
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (!CreateWindowOfClass(L"TApp_PhysicalLayout", Tr(L"物理配置"), style,
                             WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
                             RECT{0, 0, kColumn + kColumnWidth + kMargin, kClientHeight},
                             win::ApplicationWindow()))
        return false;
    SetFontSpec(ui::FontSpec{.face = L"MS UI Gothic"});
    const HWND self = Handle();
    const RECT none{};
    if (!canvas_.Create(self) || !monitorLabel_.Create(self, Tr(L"モニター(&M):"), none) ||
        !monitorList_.Create(self, none, ui::ComboKind::DropDownList) || !CreateFields() ||
        !restore_.Create(self, Tr(L"Windows の配置に戻す(&D)"), none) ||
        !hint_.Create(self,
                      Tr(L"ドラッグか矢印キーで移動 (1 mm、Shift で 10 mm)。1〜9 でモニターを選択"),
                      none) ||
        !use_.Create(self, Tr(L"「デスクトップ全体に拡大」で物理配置を使う(&U)"), none) ||
        !ok_.Create(self, L"OK", none, true) || !cancel_.Create(self, Tr(L"キャンセル"), none))
        return false;
    for (int i = 0; i < editor_.Count(); ++i)
        monitorList_.Add(MonitorEntry(i, editor_.Monitors()[static_cast<std::size_t>(i)]));
    monitorList_.SetSelectedIndex(editor_.Selected());
    use_.SetChecked(initialOnDesk_);
    // Without a picture, preview_ stays empty and the canvas paints no picture.
    if (!picture_.Empty())
        preview_ = win::ScaledCopy(picture_,
                                   FitSizeOf({picture_.Width(), picture_.Height()},
                                             {std::min(kPreviewSize.width, picture_.Width()),
                                              std::min(kPreviewSize.height, picture_.Height())}));
    // The placement is worked out at each paint from the editor's current desk, so the picture
    // follows every move.
    canvas_.SetPicture(&preview_, [this] { return PictureOnDesk(); });
    // The canvas and the list keep each other in step through the editor's selection.
    canvas_.onSelect = [this] {
        monitorList_.SetSelectedIndex(editor_.Selected());
        FillFields();
    };
    canvas_.onMove = [this] { FillFields(); };
    monitorList_.onSelect = [this] {
        editor_.Select(monitorList_.SelectedIndex());
        canvas_.Repaint();
        FillFields();
    };
    restore_.onClick = [this] {
        editor_.RestoreWindowsArrangement();
        canvas_.Repaint();
        FillFields();
    };
    // Finish ends the modal run, accepting or not.
    ok_.onClick = [this] { Finish(true); };
    cancel_.onClick = [this] { Finish(false); };
    // The fields are filled before the first layout, so nothing shows them empty.
    FillFields();
    Layout();
    win::CenterOnCursorMonitor(self);
    return true;
}

bool TApp_PhysicalLayout::CreateFields() {
    const RECT none{};
    for (const FieldSpec& spec : kFieldSpecs) {
        auto row = std::make_unique<FieldRow>(spec, this);
        if (!row->label.Create(Handle(), Tr(spec.caption), none) ||
            !row->edit.Create(Handle(), none) || !row->unit.Create(Handle(), L"mm", none))
            return false;
        row->edit.onChange = [this, field = spec.field] { FieldChanged(field); };
        // Leaving a field writes back the editor's value, which drops any text that was never
        // taken.
        row->edit.onFocusLost = [this] { FillFields(); };
        fields_.push_back(std::move(row));
    }
    return true;
}

// Places the controls for the design sizes at the window's DPI. The desk is at least as
// wide as the hint and the check box below it need, the fields' column as its captions,
// the monitors' names and the fields with their units need.
void TApp_PhysicalLayout::Layout() {
    const UINT dpi = Dpi();
    const auto ideal = [dpi](const ui::Control& control) {
        return win::UnscaleFromDpi(control.IdealWidth(), dpi);
    };
    int labelWidth = kLabelWidth;
    for (const auto& row : fields_) labelWidth = std::max(labelWidth, ideal(row->label));
    // The desk must fit the hint and check box below it plus the margin and the gap.
    const int column = std::max(kColumn, kMargin + std::max(ideal(hint_), ideal(use_)) + kGap);
    const int columnRight =
        column + std::max({kColumnWidth, labelWidth + kEditWidth + kUnitWidth + 2 * kSpacing,
                           ideal(monitorLabel_), ideal(monitorList_), ideal(restore_)});
    RECT frame{0, 0, Scale(columnRight + kMargin), Scale(kClientHeight)};
    // Turns the wanted client size into the window's outer size under its current styles; the
    // dialog has no menu.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(Handle(), GWL_EXSTYLE)));
    SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const auto place = [this](auto& control, int left, int top, int right, int bottom) {
        control.SetBounds({Scale(left), Scale(top), Scale(right), Scale(bottom)});
    };
    const int deskRight = column - kGap;
    place(canvas_, kMargin, 8, deskRight, 436);
    place(hint_, kMargin, 442, deskRight, 458);
    place(monitorLabel_, column, 8, columnRight, 24);
    // The combo box's height includes its dropped-down list.
    place(monitorList_, column, 26, columnRight, 226);
    const int edit = column + labelWidth + kSpacing;
    const int unit = edit + kEditWidth + kSpacing;
    int top = kFirstFieldTop;
    for (const auto& row : fields_) {
        place(row->label, column, top + 3, column + labelWidth, top + 19);
        place(row->edit, edit, top, edit + kEditWidth, top + 22);
        place(row->unit, unit, top + 3, columnRight, top + 19);
        top += kRowHeight + (row->spec.endsGroup ? kGroupGap : 0);
    }
    place(restore_, column, top + 4, columnRight, top + 28);
    place(use_, kMargin, 468, deskRight, 490);
    // OK and Cancel are aligned to the right edge of the fields' column.
    place(ok_, columnRight - 160, 466, columnRight - 84, 490);
    place(cancel_, columnRight - 76, 466, columnRight, 490);
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TApp_PhysicalLayout::FillFields() {
    // Any onChange that SetText raises returns at once in FieldChanged while this flag is set.
    filling_ = true;
    for (const auto& row : fields_) row->edit.SetText(FormatMm(editor_.Field(row->spec.field)));
    filling_ = false;
}

// A number in its range goes to the desk at once; anything else waits for more typing and
// is put back when the field loses the focus.
void TApp_PhysicalLayout::FieldChanged(DeskField field) {
    // The text is not rewritten here, so the caret and partial input stay as typed.
    if (filling_) return;
    const std::optional<double> mm = ParseMm(Field(field).Text());
    // SetField turning down a value leaves the desk and canvas as they were.
    if (mm && editor_.SetField(field, *mm)) canvas_.Repaint();
}

std::optional<MmRect> TApp_PhysicalLayout::PictureOnDesk() const {
    if (picture_.Empty()) return std::nullopt;
    // Placed as for Span style with the current desk, which is how the picture would fall on the
    // screens.
    const WallpaperParams params{
        .Style = DisplayStyle::Span, .Position = position_, .Physical = editor_.Desk()};
    const DeskPicture placed = PlaceOnDesk({picture_.Width(), picture_.Height()}, params, screen_);
    const Rect& p = placed.picture;
    // Each edge is divided by its own axis's units per millimetre to give desk millimetres.
    return MmRect{p.left / placed.unitsPerMmX, p.top / placed.unitsPerMmY,
                  p.right / placed.unitsPerMmX, p.bottom / placed.unitsPerMmY};
}

std::optional<PhysicalLayoutChoice> TApp_PhysicalLayout::ShowModal() {
    // The window is made only on the first call; a failure to make it throws instead of returning.
    if (!Handle() && !FormCreate())
        throw std::runtime_error("the physical layout dialog cannot be created");
    if (!RunModal(canvas_.Handle(), [this] {
            if (onShown) onShown(*this);
        }))
        return std::nullopt;
    // Both values are read after the modal run, from the editor and the check box as they stand
    // then.
    return PhysicalLayoutChoice{editor_.Desk(), use_.Checked()};
}

std::optional<PhysicalLayoutChoice> ShowPhysicalLayout(PhysicalLayoutStart start) {
    // The dialog lives only for this call, and its window with it.
    TApp_PhysicalLayout dialog(std::move(start));
    return dialog.ShowModal();
}

}  // namespace tessera::app
