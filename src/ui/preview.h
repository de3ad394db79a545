#pragma once
// The image preview: an area panel with a 3-pixel frame around a draw grid that clips and
// takes the focus, and inside it the image: the bitmap either fitted to the grid (fit
// mode) or at bounds set by zooming and dragging (free mode). Zooming only changes the
// bounds; the bitmap is stretched when it is painted.
#include <windows.h>

#include <functional>
#include <string>

#include "core/screen.h"
#include "core/zoom.h"
#include "ui/action.h"
#include "ui/panel.h"
#include "ui/window.h"
#include "win/imaging/bitmap.h"

namespace tessera::ui {

// The one drag anchor of the program, shared by every preview.
DragAnchor& ProgramDragAnchor();

class PreviewGrid : public Window {
public:
    PreviewGrid(std::wstring name, Component* owner) : Window(std::move(name), owner) {}
    bool Create(HWND parent);

    // The bitmap shown (not owned); call Refresh after changing its pixels or size.
    void SetBitmap(const win::Bitmap* bitmap);
    const win::Bitmap* Bitmap() const { return bitmap_; }
    // The bitmap's size, or while a stand-in is shown the size it stands in for: zooming
    // and the captions go by it.
    Size BitmapSize() const;
    void Refresh();
    // Until the next Refresh, `standIn` is painted in the bitmap's place, stretched to where
    // a `fullSize` bitmap would be shown: a reduced picture of what the bitmap is about to
    // hold, shown while that is being made.
    void ShowStandIn(win::Bitmap standIn, Size fullSize);
    bool ShowsStandIn() const { return !standIn_.Empty(); }

    bool FitMode() const { return fit_; }
    void SetFitMode(bool fit);
    ImageBounds Image() const { return image_; }
    void SetImageBounds(const ImageBounds& bounds);
    Size Area() const { return ClientSize(); }
    // The mouse cursor in the area's coordinates.
    Point CursorInArea() const;

    void ZoomStep(int step);
    void ActualSize();
    void SettlePosition();
    void StartDrag(Point imagePoint) { ProgramDragAnchor().Start(imagePoint); }
    bool DragMove(Point imagePoint);
    int MonitorAtPoint(Point imagePoint, const TMyScreen& screen) const;
    std::wstring ZoomText() const { return tessera::ZoomText(BitmapSize(), image_); }
    bool Contains(Point areaPoint) const;

    // Hooks of the page; without onWheel the wheel zooms directly.
    std::function<void(bool focused)> onFocusChanged;
    std::function<void(int step)> onWheel;
    std::function<void(Point imagePoint)> onDoubleClick;
    // The mouse moved over the grid while no drag is under way.
    std::function<void(Point imagePoint)> onMouseMove;
    std::function<void(Point screenPoint)> onContextMenu;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnPaint();
    void OnSize();
    void OnButtonDown(UINT message, Point at);
    void OnMouseMove(Point at);
    void OnButtonUp();
    void OnWheel(int delta);
    void OnFocus(bool focused);
    void Repaint();
    const win::Bitmap& ReducedCopy(Size shown);
    Point ToImage(Point areaPoint) const {
        return {areaPoint.x - image_.left, areaPoint.y - image_.top};
    }

    void PaintStandIn(HDC dc, int left, int top, Size shown) const;

    const win::Bitmap* bitmap_ = nullptr;
    // The bitmap reduced to the size it is shown at, made once per zoom level, so that
    // painting and dragging never scale a desktop-sized bitmap again.
    win::Bitmap reduced_;
    win::Bitmap standIn_;
    Size standInFullSize_;
    int wheelTravel_ = 0;  // wheel movement not yet turned into zoom steps
    bool fit_ = true;
    ImageBounds image_;
    Color color_ = 0x80000000 | COLOR_WINDOW;
};

// The area panel with its frame: button shadow while the grid has the focus.
class PreviewHost : public Panel {
public:
    PreviewHost(std::wstring name, Component* owner, std::wstring gridName);
    bool Create(HWND parent);
    PreviewGrid& Grid() { return grid_; }

private:
    PreviewGrid grid_;
};

// The four zoom commands of a page that shows previews.
struct ZoomActions {
    Action& up;
    Action& down;
    Action& actualSize;
    Action& alwaysFit;
};

// Enables the zoom actions (actual size decides, the others follow) and checks "always
// fit" when the target shows its image fitted.
void SetZoomActionsEnabled(const ZoomActions& actions, bool on, const PreviewGrid* target);

}  // namespace tessera::ui
