#pragma once
// The desk drawn to scale: every monitor's screen inside its frame, the picture as it
// falls on the screens, the chosen monitor outlined. A monitor is chosen and dragged with
// the mouse, moved with the arrow keys (1 mm, with Shift 10 mm) and chosen with the digit
// keys 1 to 9.
#include <windows.h>

#include <functional>
#include <optional>

#include "core/desk/desk_editor.h"
#include "ui/window.h"
#include "win/imaging/bitmap.h"

namespace tessera::app {

// Desk millimetres to the canvas's pixels: a uniform scale and an offset.
struct DeskView {
    double pixelsPerMm = 1;
    double left = 0;  // the canvas x of desk x = 0
    double top = 0;

    // The view that shows `box` whole and centred in `area`, `margin` pixels from its edges.
    static DeskView Fit(const MmRect& box, Size area, int margin);
    Point ToCanvas(MmPoint mm) const;
    MmPoint ToDesk(Point canvas) const;
    RECT ToCanvas(const MmRect& mm) const;
};

class DeskCanvas : public ui::Window {
public:
    DeskCanvas(std::wstring name, ui::Component* owner, DeskEditor& editor)
        : ui::Window(std::move(name), owner), editor_(editor) {}
    bool Create(HWND parent);

    // The picture's small copy and where it lies on the desk (asked at each paint).
    void SetPicture(const win::Bitmap* picture, std::function<std::optional<MmRect>()> onDesk);
    // The view of the latest paint (the one a drag keeps until it ends).
    DeskView View() const;
    void Repaint();

    std::function<void()> onSelect;  // another monitor was chosen
    std::function<void()> onMove;    // the chosen monitor moved

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnPaint();
    void PaintMonitor(HDC dc, const DeskView& view, int index) const;
    void PaintPicture(HDC dc, const DeskView& view, const RECT& screen) const;
    void OnButtonDown(Point at);
    void OnMouseMove(Point at);
    void OnButtonUp();
    void OnCaptureLost();
    bool OnKey(UINT key);
    void Choose(int monitor);

    struct Drag {
        DeskView view;    // kept while dragging, so that the monitor follows the mouse
        MmPoint grabbed;  // the desk point under the mouse at the start
        MmPoint place;    // the monitor's place at the start
    };

    DeskEditor& editor_;
    const win::Bitmap* picture_ = nullptr;
    std::function<std::optional<MmRect>()> pictureOnDesk_;
    std::optional<Drag> drag_;
};

}  // namespace tessera::app
