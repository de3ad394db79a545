/*
 * Builds Panel_Control with five label-and-list rows and two buttons, and sizes and places them
 * from the current font's text extents, never below the design sizes scaled to the panel's DPI.
 * Create makes every control, fills the fixed entries and runs Layout once. Layout asks Measure
 * for a Geometry, stacked or side by side, places the controls from it and sets the panel's width
 * to match. It keeps that Geometry in geometry_, which PaintGroups reads to draw the two etched
 * frames, so the frames follow the last placement. The fill methods run Layout again after they
 * change a list's entries.
 */
#include "app/create/layout_controls.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "core/placement.h"
#include "core/text/translation.h"
#include "win/desktop/monitors.h"
#include "win/system/handles.h"

namespace tessera::app {
namespace {

// Design pixels at 96 DPI: the least sizes. Where a text needs more in the current font, a
// column or row takes what the text needs.
constexpr int kEdge = 4;        // from the panel's edges to the group frames
constexpr int kInset = 8;       // from a frame to its contents at the left
constexpr int kRightInset = 6;  // from the contents to a frame at the right
constexpr int kCaptionTop = 2;  // the first frame's caption
constexpr int kFirstRowTop = 22;
constexpr int kRowPitch = 28;
constexpr int kRowGap = 6;  // least space between two lists
constexpr int kLabelColumn = 36;
constexpr int kColumnGap = 2;
constexpr int kListColumn = 146;
constexpr int kGroupGap = 8;  // between the two frames
constexpr int kButtonsBelowCaption = 18;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 24;
constexpr int kButtonGap = 4;
// Entries a dropped list shows before it scrolls; Layout adds this many item heights to a list's
// closed height.
constexpr int kDroppedRows = 8;
constexpr int kPositionRows = 12;  // the position list shows all its entries at once
constexpr int kColorRows = 12;
// Index of the colour list's desktop entry: Create inserts and selects it there, and Reset selects
// it again.
constexpr int kDesktopEntry = 1;
constexpr int kLeastImageWidth = 200;  // left to the wallpaper image by the groups side by side
constexpr const wchar_t* kGroupCaptions[] = {TrLater(L"モニター画像設定"), TrLater(L"壁紙画像")};

}  // namespace

LayoutControls::LayoutControls(ui::Component* owner)
    : panel_(L"Panel_Control", owner),
      styleLabel_(L"Label_SelStyle", owner),
      originLabel_(L"Label_SelOrigin", owner),
      positionLabel_(L"Label_SelPos", owner),
      colorLabel_(L"Label_SelColor", owner),
      applyLabel_(L"Label_SelMonitor", owner),
      style_(L"ComboBox_SelStyle", owner),
      origin_(L"ComboBox_SelOrigin", owner),
      position_(L"ComboBox_SelPos", owner),
      color_(L"ColorBox_SelColor", owner),
      apply_(L"ComboBox_SelMonitor", owner),
      setWallpaper_(L"Button_SetWallpaper", owner),
      saveWallpaper_(L"Button_SaveWallpaperAs", owner) {}

bool LayoutControls::Create(HWND body) {
    // Only the width is set here, the scaled design width (4*2 + 8 + 146 = 162 pixels at 96 DPI).
    // The height stays 0 for the body to give, and Layout corrects the width once the texts are
    // measured.
    if (!panel_.Create(body, RECT{0, 0, panel_.Scale(kEdge * 2 + kInset + kListColumn), 0}))
        return false;
    const HWND parent = panel_.Handle();
    const RECT none{};
    // Children start with empty rectangles because Layout places them all at the end. The && chain
    // stops at the first control that fails, and Create then returns false.
    const bool created = styleLabel_.Create(parent, Tr(L"ｽﾀｲﾙ"), none) &&
                         style_.Create(parent, none, ui::ComboKind::DropDown) &&
                         originLabel_.Create(parent, Tr(L"基準"), none) &&
                         origin_.Create(parent, none, ui::ComboKind::DropDown) &&
                         positionLabel_.Create(parent, Tr(L"位置"), none) &&
                         position_.Create(parent, none, ui::ComboKind::DropDown) &&
                         colorLabel_.Create(parent, Tr(L"背景色"), none) &&
                         color_.Create(parent, none) &&
                         applyLabel_.Create(parent, Tr(L"適用"), none) &&
                         apply_.Create(parent, none, ui::ComboKind::DropDownList) &&
                         setWallpaper_.Create(parent, Tr(L"壁紙に設定"), none) &&
                         saveWallpaper_.Create(parent, Tr(L"壁紙用に保存"), none);
    if (!created) return false;
    // The handlers are hooked only after every child exists, so no paint or resize reaches
    // PaintGroups or Layout while a control is still missing.
    panel_.onPaint = [this](HDC dc, RECT) { PaintGroups(dc); };
    panel_.onResize = [this] { Layout(); };
    for (std::wstring_view label : kDisplayStyleLabels) style_.Add(Tr(label));
    for (std::wstring_view label : kImagePositionLabels) position_.Add(Tr(label));
    position_.SetVisibleRows(kPositionRows);
    color_.InsertDesktopEntry(kDesktopEntry);
    color_.SetSelectedIndex(kDesktopEntry);
    position_.SetSelectedIndex(0);
    // The origin list starts disabled; LayoutGroup::ComboBox_SelStyleSelect enables it only while
    // the style tiles.
    origin_.SetEnabled(false);
    // Layout runs last, once the lists hold their entries, since Measure reads each list's ideal
    // width.
    Layout();
    return true;
}

// The panel is as wide as its widest text needs, at least its design width; when that
// changes, the body gives it the new width. The group of the buttons sits below the lists,
// or beside them when the panel is too short for that and the body wide enough.
void LayoutControls::Layout() {
    geometry_ = Measure(false);
    // The stacked arrangement is kept whenever the panel is tall enough for it. Side by side is
    // tried only when it is not, and is used only if it leaves the image its least width.
    if (panel_.ClientSize().height < geometry_.neededHeight) {
        const Geometry beside = Measure(true);
        if (LeavesRoomBeside(beside)) geometry_ = beside;
    }
    const Geometry& g = geometry_;
    const std::pair<ui::Label*, ui::Control*> rows[] = {{&styleLabel_, &style_},
                                                        {&originLabel_, &origin_},
                                                        {&positionLabel_, &position_},
                                                        {&colorLabel_, &color_},
                                                        {&applyLabel_, &apply_}};
    // Rows each list drops, in the order of rows. The position list gets kPositionRows + 1.
    const int droppedRows[] = {kDroppedRows, kDroppedRows, kPositionRows + 1, kColorRows,
                               kDroppedRows};
    for (int row = 0; row < static_cast<int>(std::size(rows)); ++row) {
        const int top = g.firstRowTop + row * g.rowPitch;
        const auto [label, list] = rows[row];
        // Centres the label on the closed list: a 23-pixel list and a 15-pixel label give labelTop
        // = top + 4.
        const int labelTop = top + (g.listHeight - g.labelHeight) / 2;
        label->SetBounds({g.left, labelTop, g.listLeft, labelTop + g.labelHeight});
        const int itemHeight =
            static_cast<int>(SendMessageW(list->Handle(), CB_GETITEMHEIGHT, 0, 0));
        // The rectangle includes the drop-down: a 23-pixel closed height, 8 rows and 15-pixel
        // items give 23 + 120 = 143 pixels.
        list->SetBounds(
            {g.listLeft, top, g.right, top + g.listHeight + droppedRows[row] * itemHeight});
    }
    setWallpaper_.SetBounds(win::FromWinRect(g.buttons[0]));
    saveWallpaper_.SetBounds(win::FromWinRect(g.buttons[1]));
    const Size size = panel_.ClientSize();
    // Only a change of width is pushed to the window; the height is kept, and the panel's parent
    // is arranged again for the new width.
    if (size.width != g.panelWidth) {
        SetWindowPos(panel_.Handle(), nullptr, 0, 0, g.panelWidth, size.height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ui::ArrangeParentOf(panel_.Handle());
    }
    // The whole panel is repainted because the frames that PaintGroups draws move with the
    // geometry.
    InvalidateRect(panel_.Handle(), nullptr, TRUE);
}

int LayoutControls::LeastHeight() const {
    const Geometry beside = Measure(true);
    // Makes the same choice as Layout: the side-by-side height when the body leaves room for it,
    // otherwise the stacked height.
    return LeavesRoomBeside(beside) ? beside.neededHeight : Measure(false).neededHeight;
}

// The groups side by side leave the wallpaper image beside them large enough to see.
bool LayoutControls::LeavesRoomBeside(const Geometry& beside) const {
    RECT body{};
    GetClientRect(GetParent(panel_.Handle()), &body);
    // At 96 DPI, an 800-pixel body and a 314-pixel panel leave 486 pixels. That is at least 200,
    // so side by side is allowed.
    return body.right - beside.panelWidth >= panel_.Scale(kLeastImageWidth);
}

LayoutControls::Geometry LayoutControls::Measure(bool sideBySide) const {
    const auto s = [this](int pixels) { return panel_.Scale(pixels); };
    Geometry g;
    g.captionHeight = styleLabel_.TextExtent(Tr(kGroupCaptions[0])).cy;
    g.labelHeight = g.captionHeight;
    g.listHeight = style_.Bounds().Height();
    // A row is at least the design pitch and at least a list plus the least gap. At 96 DPI a
    // 23-pixel list gives max(28, 23 + 6) = 29.
    g.rowPitch = std::max(s(kRowPitch), g.listHeight + s(kRowGap));
    // The first row clears the first caption: a 15-pixel caption gives max(22, 2 + 15 + 6) = 23.
    g.firstRowTop = std::max<int>(s(kFirstRowTop), s(kCaptionTop) + g.captionHeight + s(kRowGap));
    // Bottom of the first frame: five row pitches below the first row, one for each list.
    const int layoutBottom = g.firstRowTop + 5 * g.rowPitch;
    const int buttonHeight =
        std::max<int>(s(kButtonHeight), setWallpaper_.TextExtent(L"壁").cy + s(kInset));
    const int buttonWidth =
        std::max({s(kButtonWidth), setWallpaper_.IdealWidth(), saveWallpaper_.IdealWidth()});
    const int buttonsWidth = 2 * buttonWidth + s(kButtonGap);
    int labelColumn = s(kLabelColumn);
    for (const ui::Label* label :
         {&styleLabel_, &originLabel_, &positionLabel_, &colorLabel_, &applyLabel_})
        labelColumn = std::max(labelColumn, label->IdealWidth());
    int listColumn = s(kListColumn);
    for (const ui::Control* list :
         std::initializer_list<const ui::Control*>{&style_, &origin_, &position_, &color_, &apply_})
        listColumn = std::max(listColumn, list->IdealWidth());
    const int firstCaption = styleLabel_.TextExtent(Tr(kGroupCaptions[0])).cx + s(kInset);
    const int secondCaption = styleLabel_.TextExtent(Tr(kGroupCaptions[1])).cx + s(kInset);
    // The content covers a label, the gap and a list, and also the first caption. Stacked, it also
    // covers both buttons and the second caption, because the two frames then share this width. At
    // 96 DPI with short texts, max(36 + 2 + 146, 184) = 184, so right = 12 + 184 = 196 and the
    // first frame ends at 202.
    int content = std::max(labelColumn + s(kColumnGap) + listColumn, firstCaption);
    if (!sideBySide) content = std::max({content, buttonsWidth, secondCaption});
    g.left = s(kEdge + kInset);
    g.listLeft = g.left + labelColumn + s(kColumnGap);
    g.right = g.left + content;
    const int edge = s(kEdge);
    g.frames[0] = {edge, s(kCaptionTop), g.right + s(kRightInset), layoutBottom};
    const int groupGap = s(kGroupGap);
    const int belowCaption = std::max(s(kButtonsBelowCaption), g.captionHeight + s(kRowGap));
    // Below the lists the buttons stand side by side; beside them, one above the other.
    const int secondTop = sideBySide ? s(kCaptionTop) : layoutBottom + groupGap;
    const int secondLeft = sideBySide ? g.frames[0].right + edge : edge;
    const int buttonsLeft = secondLeft + s(kInset);
    const int buttonsTop = secondTop + belowCaption;
    // Beside the lists, the second frame is as wide as one button or its caption, plus insets (214
    // + 90 + 6 = 310 in the example). Below them, it ends where the first frame does.
    const int secondRight =
        sideBySide ? buttonsLeft + std::max(buttonWidth, secondCaption) + s(kRightInset)
                   : g.frames[0].right;
    // Stacked, the second button is right-aligned to the lists' right edge. Beside the lists, it
    // sits one button height and one gap below the first.
    const POINT second = sideBySide ? POINT{buttonsLeft, buttonsTop + buttonHeight + s(kButtonGap)}
                                    : POINT{g.right - buttonWidth, buttonsTop};
    g.buttons[0] = {buttonsLeft, buttonsTop, buttonsLeft + buttonWidth, buttonsTop + buttonHeight};
    g.buttons[1] = {second.x, second.y, second.x + buttonWidth, second.y + buttonHeight};
    g.frames[1] = {secondLeft, secondTop, secondRight, g.buttons[1].bottom + groupGap};
    // The panel ends one edge past the second frame: 206 pixels stacked in the example, 314 side
    // by side.
    g.panelWidth = g.frames[1].right + edge;
    g.neededHeight = std::max(g.frames[0].bottom, g.frames[1].bottom) + edge;
    return g;
}

// Etched frames with their captions on the panel's own background, in the lists' font.
void LayoutControls::PaintGroups(HDC dc) const {
    const HFONT font = styleLabel_.Font();
    // Falls back to the stock GUI font when the label reports no font.
    const win::ScopedSelect select(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    // The caption is drawn opaque in the button-face colour, so it blanks the part of the frame
    // line that runs behind it.
    SetBkMode(dc, OPAQUE);
    const Geometry& g = geometry_;
    for (std::size_t i = 0; i < std::size(kGroupCaptions); ++i) {
        RECT frame = g.frames[i];
        // The etched line starts half a caption down, so it runs through the middle of the
        // caption's text.
        frame.top += g.captionHeight / 2;
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        RECT text{g.frames[i].left + panel_.Scale(kInset - 2), g.frames[i].top, g.frames[i].right,
                  g.frames[i].top + g.captionHeight};
        const std::wstring caption = Tr(kGroupCaptions[i]);
        // The first call only measures and shrinks text to the caption's extent. The opaque second
        // call then blanks only the caption's width of the frame line, not the whole top edge.
        DrawTextW(dc, caption.c_str(), -1, &text, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
        DrawTextW(dc, caption.c_str(), -1, &text, DT_SINGLELINE | DT_NOPREFIX);
    }
}

void LayoutControls::FillOriginList(int monitorCount) {
    origin_.Clear();
    origin_.Add(Tr(kTileOriginDefaultLabel));
    // The entry for every monitor comes only with two or more monitors, so the numbered entries
    // start at index 2 or at index 1.
    if (monitorCount >= 2) origin_.Add(Tr(kTileOriginEachMonitorLabel));
    for (int k = 1; k <= monitorCount; ++k) origin_.Add(Tr(L"モニター%1", k));
    origin_.SetSelectedIndex(0);
    // Lays out again, since Measure reads the lists' ideal widths and the new entries can change
    // them.
    Layout();
}

void LayoutControls::FillApplyList(const std::vector<std::wstring>& captions) {
    apply_.Clear();
    for (const std::wstring& caption : captions) apply_.Add(caption);
    apply_.SetSelectedIndex(0);
    Layout();
}

void LayoutControls::Reset() {
    // The style list's index is the DisplayStyle value itself, so casting Cover selects its entry.
    style_.SetSelectedIndex(static_cast<int>(DisplayStyle::Cover));
    origin_.SetSelectedIndex(0);
    position_.SetSelectedIndex(0);
    color_.SetSelectedIndex(kDesktopEntry);
    apply_.SetSelectedIndex(0);
}

}  // namespace tessera::app
