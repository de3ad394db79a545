/*
 * Builds preview captions and wires a pane's wheel, focus and icon double-click to
 * PreviewCommands; AfterResize chains a handler onto a panel's onResize.
 */
#include "app/create/preview_support.h"

#include <cwchar>

namespace tessera::app {

std::wstring PreviewCaption(std::wstring_view title, const ui::PreviewGrid& grid) {
    const Size size = grid.BitmapSize();
    wchar_t text[64];
    std::swprintf(text, std::size(text), L" (%dx%d) [", size.width, size.height);
    return std::wstring(title) + text + grid.ZoomText() + L"]";
}

std::wstring PreviewDesignCaption(std::wstring_view title) {
    return L"[ " + std::wstring(title) + L" ]";
}

void AfterResize(ui::Panel& panel, std::function<void()> then) {
    // The earlier handler runs first; calling this again wraps the wrapper, so handlers run in the
    // order they were added.
    panel.onResize = [first = std::move(panel.onResize), then = std::move(then)] {
        if (first) first();
        then();
    };
}

void ConnectPreview(ui::PreviewPane& pane, PreviewCommands& commands) {
    ui::PreviewGrid& grid = pane.Grid();
    // The handlers keep references to the commands and the grid, so both must outlive the pane's
    // events.
    grid.onWheel = [&commands, &grid](int step) { commands.ZoomPreview(grid, step); };
    grid.onFocusChanged = [&commands](bool focused) { commands.PreviewFocusChanged(focused); };
    pane.Icon().onDoubleClick = [&commands, &grid] {
        commands.TogglePreviewZoom(grid);
        // After the zoom toggles, the grid settles its position for the new zoom.
        grid.SettlePosition();
    };
}

}  // namespace tessera::app
