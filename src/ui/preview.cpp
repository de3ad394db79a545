#include "ui/preview.h"

#include <windowsx.h>

#include "win/imaging/scaled_copy.h"
#include "win/system/keys.h"

namespace tessera::ui {
namespace {

constexpr int kFrame = 3;

}  // namespace

// One anchor for the program: each zoom, actual size or settle clears it, so a drag never
// continues from bounds that changed under it.
DragAnchor& ProgramDragAnchor() {
    static DragAnchor anchor;
    return anchor;
}

bool PreviewGrid::Create(HWND parent) {
    return CreateWindowOfClass(L"TMyDrawGrid", L"",
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0,
                               RECT{0, 0, 0, 0}, parent);
}

void PreviewGrid::SetBitmap(const win::Bitmap* bitmap) {
    bitmap_ = bitmap;
    Refresh();
}

Size PreviewGrid::BitmapSize() const {
    if (ShowsStandIn()) return standInFullSize_;
    return bitmap_ ? Size{bitmap_->Width(), bitmap_->Height()} : Size{};
}

void PreviewGrid::Refresh() {
    reduced_ = win::Bitmap();
    standIn_ = win::Bitmap();
    Repaint();
}

void PreviewGrid::ShowStandIn(win::Bitmap standIn, Size fullSize) {
    reduced_ = win::Bitmap();
    standIn_ = std::move(standIn);
    standInFullSize_ = fullSize;
    Repaint();
}

void PreviewGrid::Repaint() {
    InvalidateRect(Handle(), nullptr, FALSE);
}

void PreviewGrid::SetFitMode(bool fit) {
    fit_ = fit;
    // Turning fit on snaps the bounds to the area at once; turning it off keeps the fitted bounds
    // as the start for zooming.
    if (fit_) SetImageBounds(image_);
}

// In fit mode the image is aligned to the whole area, whatever bounds were asked for.
void PreviewGrid::SetImageBounds(const ImageBounds& bounds) {
    const Size area = Area();
    image_ = fit_ ? ImageBounds{0, 0, area.width, area.height} : bounds;
    Repaint();
}

Point PreviewGrid::CursorInArea() const {
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(Handle(), &p);
    return {p.x, p.y};
}

void PreviewGrid::ZoomStep(int step) {
    ProgramDragAnchor().Clear();
    // Whether Shift is held is passed to the step calculation; an empty result leaves the bounds
    // as they are.
    const auto bounds = ZoomStepBounds(Area(), BitmapSize(), image_, step, CursorInArea(),
                                       win::KeysDown({VK_SHIFT}));
    if (bounds) SetImageBounds(*bounds);
}

void PreviewGrid::ActualSize() {
    ProgramDragAnchor().Clear();
    const auto bounds = ActualSizeBounds(Area(), BitmapSize(), image_, CursorInArea());
    if (!bounds) return;
    // Fit mode is left first, or SetImageBounds would replace the new bounds by the whole area.
    fit_ = false;
    SetImageBounds(*bounds);
}

void PreviewGrid::SettlePosition() {
    ProgramDragAnchor().Clear();
    SetImageBounds(SettledBounds(Area(), image_));
}

bool PreviewGrid::DragMove(Point imagePoint) {
    // When the anchor yields no bounds the move counts as not handled, and OnMouseMove passes it
    // on to onMouseMove.
    const auto bounds = ProgramDragAnchor().Move(image_, imagePoint);
    if (!bounds) return false;
    SetImageBounds(*bounds);
    return true;
}

int PreviewGrid::MonitorAtPoint(Point imagePoint, const TMyScreen& screen) const {
    std::vector<Rect> monitors;
    for (const TMyMonitor& monitor : screen.MonitorList()) monitors.push_back(monitor.BoundsRect());
    // -1 when the screen lists no monitors; otherwise the monitor rectangles go along with the
    // desktop's top-left corner.
    if (monitors.empty()) return -1;
    return tessera::MonitorAtPoint(BitmapSize(), image_, imagePoint, monitors,
                                   {screen.DesktopLeft(), screen.DesktopTop()});
}

bool PreviewGrid::Contains(Point areaPoint) const {
    return Rect{image_.left, image_.top, image_.left + image_.width, image_.top + image_.height}
        .Contains(areaPoint);
}

LRESULT PreviewGrid::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const Point at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_PAINT: OnPaint(); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_SIZE: OnSize(); return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: OnButtonDown(message, at); return 0;
        case WM_MOUSEMOVE: OnMouseMove(at); return 0;
        case WM_LBUTTONUP:
        // No return here: after the capture is released and the position settled, button-up still
        // reaches default handling.
        case WM_RBUTTONUP: OnButtonUp(); break;
        case WM_LBUTTONDBLCLK:
            if (onDoubleClick) onDoubleClick(ToImage(at));
            return 0;
        case WM_MOUSEWHEEL: OnWheel(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
        case WM_SETFOCUS: OnFocus(true); return 0;
        case WM_KILLFOCUS: OnFocus(false); return 0;
        case WM_CONTEXTMENU:
            if (onContextMenu) onContextMenu(at);
            return 0;
        // Arrow keys reach the grid instead of moving the dialog focus.
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        default: break;
    }
    return DefaultHandling(message, wParam, lParam);
}

// A reduced bitmap is drawn from its reduced copy; an enlarged one is stretched directly,
// which touches only the visible part of the source.
void PreviewGrid::OnPaint() {
    PaintBuffered(Handle(), [this](HDC dc, RECT client) {
        FillRect(dc, &client, GetSysColorBrush(SystemColorIndex(color_)));
        // The shown image is centred in the bounds: with bounds 200 wide at left 10 and a shown
        // width of 150, left becomes 10 + 25 = 35.
        const Size shown = FitSizeOf(BitmapSize(), {image_.width, image_.height});
        const int left = image_.left + (image_.width - shown.width) / 2;
        const int top = image_.top + (image_.height - shown.height) / 2;
        if (ShowsStandIn()) return PaintStandIn(dc, left, top, shown);
        if (!bitmap_ || bitmap_->Empty() || !bitmap_->Dc()) return;
        if (shown.width <= bitmap_->Width() && shown.height <= bitmap_->Height()) {
            const win::Bitmap& copy = ReducedCopy(shown);
            BitBlt(dc, left, top, shown.width, shown.height, copy.Dc(), 0, 0, SRCCOPY);
            return;
        }
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, left, top, shown.width, shown.height, bitmap_->Dc(), 0, 0, bitmap_->Width(),
                   bitmap_->Height(), SRCCOPY);
    });
}

// A stand-in is small and shown for a moment: it is stretched as it is painted.
void PreviewGrid::PaintStandIn(HDC dc, int left, int top, Size shown) const {
    if (shown.width == standIn_.Width() && shown.height == standIn_.Height()) {
        BitBlt(dc, left, top, shown.width, shown.height, standIn_.Dc(), 0, 0, SRCCOPY);
        return;
    }
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, left, top, shown.width, shown.height, standIn_.Dc(), 0, 0, standIn_.Width(),
               standIn_.Height(), SRCCOPY);
}

const win::Bitmap& PreviewGrid::ReducedCopy(Size shown) {
    // The cached copy is reused while the shown size stays the same, so repaints that only move
    // the image do not scale again.
    if (reduced_.Width() == shown.width && reduced_.Height() == shown.height) return reduced_;
    reduced_ = win::ScaledCopy(*bitmap_, shown);
    return reduced_;
}

// Resizing keeps the mode: a fitted image follows the area, a free one keeps its bounds.
void PreviewGrid::OnSize() {
    if (fit_) SetImageBounds(image_);
}

void PreviewGrid::OnButtonDown(UINT message, Point at) {
    if (!Contains(at)) return;
    // Clicking focuses the grid, and OnFocus then redraws the host's frame.
    if (GetFocus() != Handle()) SetFocus(Handle());
    if (message == WM_LBUTTONDOWN) {
        // Only the left button starts a drag and captures the mouse; the right one only takes
        // focus, its menu coming through WM_CONTEXTMENU.
        StartDrag(ToImage(at));
        SetCapture(Handle());
    }
}

void PreviewGrid::OnMouseMove(Point at) {
    if (GetCapture() == Handle() && DragMove(ToImage(at))) return;
    if (onMouseMove) onMouseMove(ToImage(at));
}

void PreviewGrid::OnButtonUp() {
    if (GetCapture() == Handle()) ReleaseCapture();
    // Every button-up settles the position, also a right-button release or one that ends no drag.
    SettlePosition();
}

// A fine-grained wheel or a touchpad reports parts of a notch: one zoom step per whole
// notch, in the direction of the movement.
void PreviewGrid::OnWheel(int delta) {
    // A reversal discards the partial travel: with 90 collected, a delta of -30 starts again from
    // 0 and leaves -30; 90 followed by 60 gives 150, one step up, and keeps 30.
    if ((delta > 0) != (wheelTravel_ > 0)) wheelTravel_ = 0;
    wheelTravel_ += delta;
    while (wheelTravel_ >= WHEEL_DELTA || wheelTravel_ <= -WHEEL_DELTA) {
        const int step = wheelTravel_ > 0 ? +1 : -1;
        wheelTravel_ -= step * WHEEL_DELTA;
        if (onWheel) {
            onWheel(step);
        } else {
            // Without a handler the wheel zooms the grid itself, leaving fit mode first so that
            // the new bounds are kept.
            SetFitMode(false);
            ZoomStep(step);
        }
    }
}

void PreviewGrid::OnFocus(bool focused) {
    // The parent is invalidated because the host's frame colour depends on whether the grid has
    // focus.
    InvalidateRect(GetParent(Handle()), nullptr, FALSE);
    if (onFocusChanged) onFocusChanged(focused);
}

PreviewHost::PreviewHost(std::wstring name, Component* owner, std::wstring gridName)
    : Panel(std::move(name), owner), grid_(std::move(gridName), this) {}

bool PreviewHost::Create(HWND parent) {
    if (!Panel::Create(parent, RECT{0, 0, 0, 0})) return false;
    onPaint = [this](HDC dc, RECT client) {
        const bool focused = GetFocus() == grid_.Handle();
        HBRUSH frame = GetSysColorBrush(focused ? COLOR_BTNSHADOW : COLOR_BTNFACE);
        for (int i = 0; i < kFrame; ++i) {
            RECT r{client.left + i, client.top + i, client.right - i, client.bottom - i};
            FrameRect(dc, &r, frame);
        }
    };
    onResize = [this] {
        const Size size = ClientSize();
        // Clamped at zero so that a host smaller than twice the frame does not give the grid a
        // negative size.
        MoveWindow(grid_.Handle(), kFrame, kFrame, std::max(0, size.width - 2 * kFrame),
                   std::max(0, size.height - 2 * kFrame), TRUE);
    };
    return grid_.Create(Handle());
}

void SetZoomActionsEnabled(const ZoomActions& actions, bool on, const PreviewGrid* target) {
    actions.actualSize.SetEnabled(on);
    // The actual-size action's state is read back rather than using on, so the other three follow
    // whatever SetEnabled left it as.
    const bool enabled = actions.actualSize.Enabled();
    actions.up.SetEnabled(enabled);
    actions.down.SetEnabled(enabled);
    actions.alwaysFit.SetEnabled(enabled);
    // The fit check is set only when a grid is given; without one it keeps its state.
    if (target) actions.alwaysFit.SetChecked(target->FitMode());
}

}  // namespace tessera::ui
