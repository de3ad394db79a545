#pragma once
// The selection page's preview: the current image composed over the whole desktop in the
// chosen style and colour, in the framed preview pane with its caption
// "壁紙画像/元画像 (%dx%d/%dx%d)".
#include <windows.h>

#include <string>

#include "core/color.h"
#include "core/placement.h"
#include "core/screen.h"
#include "core/wallpaper_document.h"
#include "ui/preview_pane.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/load_result.h"

namespace tessera::app {

class WallpaperPreview {
public:
    // The screen is the page's: the monitors the preview lays the image out on.
    WallpaperPreview(ui::Component* owner, const TMyScreen& screen);
    // bottomSpace: design pixels below the caption.
    bool Create(HWND parent, int bottomSpace);

    ui::PreviewPane& Pane() { return pane_; }
    ui::PreviewGrid& Grid() { return pane_.Grid(); }
    // Loads a picture as the image to compose, transparency composed onto `background`;
    // on failure the old image stays. A JPEG shows its stand-in first (ShowStandIn, in the
    // style rendered last), painted at once, so that a click answers before the whole
    // picture is read.
    win::LoadResult Load(const std::wstring& path, Color background);
    // Shows in the grid, until the next Render, a stand-in of the picture at `path` laid out
    // as Render lays it out, drawn from the JPEG decoded at a reduced scale. False, and
    // nothing shown, for a picture that is no JPEG or cannot be read.
    bool ShowStandIn(const std::wstring& path, DisplayStyle style, Color color);
    // Composes the loaded image on every monitor, the tiles starting from the monitor at
    // the desktop's point (0, 0). A transparent picture is read again onto a new colour.
    void Render(DisplayStyle style, Color color);
    // The caption with both sizes; the image is settled in its area.
    void Renew();
    // Whether zooming has something to show.
    bool CanZoom() const;

    // The document of the preview: every monitor shows `path` laid out as rendered last.
    WallpaperDocument Document(const std::wstring& path) const;

    const win::Bitmap& Loaded() const { return loaded_; }
    const win::Bitmap& Composed() const { return composed_; }

private:
    WallpaperParams Layout(DisplayStyle style, Color color) const;

    const TMyScreen& screen_;
    ui::PreviewPane pane_;
    win::Bitmap loaded_;
    win::Bitmap composed_;
    std::wstring transparentPath_;  // the loaded picture, when it has transparency
    Color loadedOnto_ = 0;          // the colour its transparency was composed onto
    WallpaperParams rendered_;      // the layout of the composed image
};

// The style combo's entries and the style each stands for.
DisplayStyle SelectionPageStyle(int index);

}  // namespace tessera::app
