/*
 * Maps desk millimetres to canvas pixels and back, paints each monitor's frame, screen, picture
 * and number, and turns mouse and keys into moves and choices on the shared DeskEditor. A drag
 * runs in a fixed order: button down picks the monitor, stores the current view with the grab
 * point and takes the capture; each move places the monitor from those stored values; button up
 * releases the capture, and the WM_CAPTURECHANGED that follows clears the drag. While a drag is
 * stored, View returns its view, so the scale does not refit while the desk's bounds change. After
 * each change the canvas repaints and calls onMove or onSelect.
 */
#include "app/physical/desk_canvas.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/panel.h"
#include "win/desktop/dpi.h"
#include "win/system/handles.h"
#include "win/system/keys.h"

namespace tessera::app {
namespace {

// Design pixels, turned into device pixels by Scale before Fit uses them.
constexpr int kMargin = 16;  // design pixels around the desk
// Dragged positions land on a 0.1 mm grid; the arrow keys move by whole millimetres.
constexpr double kDragStepMm = 0.1;
constexpr COLORREF kDeskColor = RGB(72, 76, 82);
constexpr COLORREF kFrameColor = RGB(24, 24, 26);
constexpr COLORREF kEmptyScreenColor = RGB(40, 70, 110);

double Snap(double mm) {
    return std::round(mm / kDragStepMm) * kDragStepMm;
}

// The monitor's desk position is the top-left of its screen, so the frame reaches out from it by
// each bezel width.
MmRect FrameOf(const PhysicalMonitor& m) {
    return {m.desk.x - m.bezel.left, m.desk.y - m.bezel.top,
            m.desk.x + m.screen.width + m.bezel.right, m.desk.y + m.screen.height + m.bezel.bottom};
}

MmRect ScreenOf(const PhysicalMonitor& m) {
    return {m.desk.x, m.desk.y, m.desk.x + m.screen.width, m.desk.y + m.screen.height};
}

// Paints with the stock DC brush recoloured, so no brush has to be created and freed for each
// fill.
void Fill(HDC dc, const RECT& r, COLORREF color) {
    SetDCBrushColor(dc, color);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}  // namespace

// The smaller of the two axis scales keeps the whole box inside the area. For example, a box 1000
// x 500 mm in a 532 x 282 pixel area with margin 16 leaves 500 x 250 pixels, so 0.5 px/mm, and
// left = (532 - 500) / 2 - 0 = 16. The clamps to 1 keep an empty box or a tiny area from dividing
// by zero.
DeskView DeskView::Fit(const MmRect& box, Size area, int margin) {
    const double width = std::max(box.right - box.left, 1.0);
    const double height = std::max(box.bottom - box.top, 1.0);
    const double usableWidth = std::max(area.width - 2 * margin, 1);
    const double usableHeight = std::max(area.height - 2 * margin, 1);
    DeskView view;
    view.pixelsPerMm = std::min(usableWidth / width, usableHeight / height);
    view.left = (area.width - width * view.pixelsPerMm) / 2 - box.left * view.pixelsPerMm;
    view.top = (area.height - height * view.pixelsPerMm) / 2 - box.top * view.pixelsPerMm;
    return view;
}

Point DeskView::ToCanvas(MmPoint mm) const {
    return {static_cast<std::int32_t>(std::lround(left + mm.x * pixelsPerMm)),
            static_cast<std::int32_t>(std::lround(top + mm.y * pixelsPerMm))};
}

// The inverse of ToCanvas, without rounding; pixelsPerMm is never zero in a view from Fit.
MmPoint DeskView::ToDesk(Point canvas) const {
    return {(canvas.x - left) / pixelsPerMm, (canvas.y - top) / pixelsPerMm};
}

// Rounds the two corners on their own, so rectangles that share an edge in millimetres share it in
// pixels too.
RECT DeskView::ToCanvas(const MmRect& mm) const {
    const Point topLeft = ToCanvas(MmPoint{mm.left, mm.top});
    const Point bottomRight = ToCanvas(MmPoint{mm.right, mm.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

bool DeskCanvas::Create(HWND parent) {
    // Created with an empty rectangle; the dialog's layout sets its bounds later.
    return CreateWindowOfClass(L"TApp_DeskCanvas", L"",
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0, RECT{},
                               parent);
}

void DeskCanvas::SetPicture(const win::Bitmap* picture,
                            std::function<std::optional<MmRect>()> onDesk) {
    picture_ = picture;
    pictureOnDesk_ = std::move(onDesk);
    Repaint();
}

// Outside a drag the view is refitted to the desk's current bounds on every call.
DeskView DeskCanvas::View() const {
    if (drag_) return drag_->view;
    return DeskView::Fit(DeskBounds(editor_.Desk()), ClientSize(), Scale(kMargin));
}

void DeskCanvas::Repaint() {
    // Background erase is not asked for; the paint fills the whole client itself.
    InvalidateRect(Handle(), nullptr, FALSE);
}

LRESULT DeskCanvas::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Meaningful only for the mouse messages below.
    const Point at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_PAINT: OnPaint(); return 0;
        // Nothing to erase: the buffered paint covers every pixel.
        case WM_ERASEBKGND: return 1;
        case WM_SIZE: Repaint(); return 0;
        case WM_LBUTTONDOWN: OnButtonDown(at); return 0;
        case WM_MOUSEMOVE: OnMouseMove(at); return 0;
        case WM_LBUTTONUP: OnButtonUp(); return 0;
        // Fires on any loss of capture, including the release in OnButtonUp, so every drag ends
        // here.
        case WM_CAPTURECHANGED: OnCaptureLost(); return 0;
        case WM_KEYDOWN:
            // Keys OnKey does not use go on to the default handling.
            if (OnKey(static_cast<UINT>(wParam))) return 0;
            break;
        case WM_SETFOCUS:
        // Repaints to draw or remove the focus rectangle.
        case WM_KILLFOCUS: Repaint(); return 0;
        // Keeps the arrow keys for the canvas instead of letting dialog navigation move the focus.
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        default: break;
    }
    return DefaultHandling(message, wParam, lParam);
}

// The frames first, then the chosen monitor again on top, so that it is whole even where
// it overlaps another.
void DeskCanvas::OnPaint() {
    ui::PaintBuffered(Handle(), [this](HDC dc, RECT client) {
        Fill(dc, client, kDeskColor);
        const DeskView view = View();
        for (int i = 0; i < editor_.Count(); ++i) {
            if (i != editor_.Selected()) PaintMonitor(dc, view, i);
        }
        PaintMonitor(dc, view, editor_.Selected());
        if (GetFocus() == Handle()) {
            RECT inner = client;
            InflateRect(&inner, -2, -2);
            DrawFocusRect(dc, &inner);
        }
    });
}

void DeskCanvas::PaintMonitor(HDC dc, const DeskView& view, int index) const {
    const PhysicalMonitor& m = editor_.Desk()[static_cast<std::size_t>(index)];
    const RECT frame = view.ToCanvas(FrameOf(m));
    const RECT screen = view.ToCanvas(ScreenOf(m));
    if (index == editor_.Selected()) {
        RECT outline = frame;
        InflateRect(&outline, Scale(3), Scale(3));
        Fill(dc, outline, GetSysColor(COLOR_HIGHLIGHT));
    }
    Fill(dc, frame, kFrameColor);
    Fill(dc, screen, kEmptyScreenColor);
    PaintPicture(dc, view, screen);
    const std::wstring number = std::to_wstring(index + 1);
    // A third of the screen's pixel height, kept between 8 pixels and 48 design pixels; a screen
    // 150 px tall at 96 DPI gives 50, clamped to 48.
    const int height = std::clamp(static_cast<int>(screen.bottom - screen.top) / 3, 8, Scale(48));
    // The pixel height is turned back into 96-DPI units before the font is made for the window's
    // DPI.
    const win::UniqueFont font(win::CreateDesignFont(
        L"Segoe UI", height * 96 / static_cast<int>(Dpi()), Dpi(), DEFAULT_CHARSET, FW_BOLD));
    const win::ScopedSelect select(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    // A black copy one pixel down and right keeps the white number readable over a light picture.
    RECT shadow = screen;
    OffsetRect(&shadow, 1, 1);
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextW(dc, number.c_str(), -1, &shadow, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetTextColor(dc, RGB(255, 255, 255));
    RECT text = screen;
    DrawTextW(dc, number.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Only the part behind the screen shows: what lies behind the frames is seen nowhere.
void DeskCanvas::PaintPicture(HDC dc, const DeskView& view, const RECT& screen) const {
    // Without a picture or a placement the screen stays in kEmptyScreenColor.
    if (!picture_ || picture_->Empty() || !pictureOnDesk_) return;
    const std::optional<MmRect> onDesk = pictureOnDesk_();
    if (!onDesk) return;
    const RECT target = view.ToCanvas(*onDesk);
    // Saving the DC lets RestoreDC drop the clip again before the next monitor is painted.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, screen.left, screen.top, screen.right, screen.bottom);
    SetStretchBltMode(dc, COLORONCOLOR);
    // The whole bitmap is stretched into the picture's full place on the desk; the clip then cuts
    // it down to this screen.
    StretchBlt(dc, target.left, target.top, target.right - target.left, target.bottom - target.top,
               picture_->Dc(), 0, 0, picture_->Width(), picture_->Height(), SRCCOPY);
    RestoreDC(dc, saved);
}

void DeskCanvas::OnButtonDown(Point at) {
    // Clicking focuses the canvas so that the arrow and digit keys reach it next.
    SetFocus(Handle());
    const DeskView view = View();
    const int monitor = editor_.MonitorAt(view.ToDesk(at));
    // A click on empty desk chooses nothing and starts no drag.
    if (monitor < 0) return;
    Choose(monitor);
    // The view is fixed here, so the same mouse movement keeps the same length in millimetres for
    // the whole drag.
    drag_ = Drag{view, view.ToDesk(at), editor_.Desk()[static_cast<std::size_t>(monitor)].desk};
    SetCapture(Handle());
}

void DeskCanvas::OnMouseMove(Point at) {
    // Moves without a drag, or after the capture was lost, change nothing.
    if (!drag_ || GetCapture() != Handle()) return;
    const MmPoint now = drag_->view.ToDesk(at);
    // The new place is the start place plus the mouse's travel in millimetres, snapped on each
    // axis.
    editor_.MoveSelectedTo({Snap(drag_->place.x + now.x - drag_->grabbed.x),
                            Snap(drag_->place.y + now.y - drag_->grabbed.y)});
    Repaint();
    if (onMove) onMove();
}

// Releasing the capture ends the drag (WM_CAPTURECHANGED) and fits the view again.
void DeskCanvas::OnButtonUp() {
    if (GetCapture() == Handle()) ReleaseCapture();
}

void DeskCanvas::OnCaptureLost() {
    drag_.reset();
    Repaint();
}

bool DeskCanvas::OnKey(UINT key) {
    // The digits 1 to 9 choose monitors 0 to 8; Choose ignores a digit past the last monitor.
    if (key >= '1' && key <= '9') {
        Choose(static_cast<int>(key - '1'));
        return true;
    }
    // Holding Shift moves by 10 mm instead of 1 mm.
    const double step = win::KeysDown({VK_SHIFT}) ? 10 : 1;
    switch (key) {
        case VK_LEFT: editor_.MoveSelectedBy(-step, 0); break;
        case VK_RIGHT: editor_.MoveSelectedBy(step, 0); break;
        case VK_UP: editor_.MoveSelectedBy(0, -step); break;
        case VK_DOWN: editor_.MoveSelectedBy(0, step); break;
        default: return false;
    }
    Repaint();
    if (onMove) onMove();
    return true;
}

void DeskCanvas::Choose(int monitor) {
    // Choosing the monitor already chosen, or one past the end, neither repaints nor calls
    // onSelect.
    if (monitor >= editor_.Count() || monitor == editor_.Selected()) return;
    editor_.Select(monitor);
    Repaint();
    if (onSelect) onSelect();
}

}  // namespace tessera::app
