#pragma once
// What the three previews of the creation page share: the page's zoom commands follow the
// preview that has the focus, the wheel and the icon zoom it, and its caption tells the
// bitmap's size and the zoom.
#include <functional>
#include <string>
#include <string_view>

#include "ui/preview_pane.h"

namespace tessera::app {

// The creation page's side of its previews.
class PreviewCommands {
public:
    // One zoom step of this preview, as the zoom commands do it (the wheel).
    virtual void ZoomPreview(ui::PreviewGrid& grid, int step) = 0;
    // Actual size when the preview shows its image fitted, else fitted.
    virtual void TogglePreviewZoom(ui::PreviewGrid& grid) = 0;
    virtual void PreviewFocusChanged(bool focused) = 0;

protected:
    ~PreviewCommands() = default;
};

// "<title> (<width>x<height>) [<zoom>]" of the grid's bitmap.
std::wstring PreviewCaption(std::wstring_view title, const ui::PreviewGrid& grid);
// The caption a pane shows until its first rewrite: "[ <title> ]".
std::wstring PreviewDesignCaption(std::wstring_view title);

// Runs `then` after the panel's own resize handling.
void AfterResize(ui::Panel& panel, std::function<void()> then);

// The wheel, the focus and the icon's double-click of a pane go to the page's commands.
void ConnectPreview(ui::PreviewPane& pane, PreviewCommands& commands);

}  // namespace tessera::app
