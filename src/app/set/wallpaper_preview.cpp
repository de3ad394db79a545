#include "app/set/wallpaper_preview.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "core/codecs/jpeg_scale.h"
#include "core/zoom.h"
#include "win/desktop/monitors.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/imaging/icons.h"
#include "win/imaging/image_files.h"

namespace tessera::app {

WallpaperPreview::WallpaperPreview(ui::Component* owner, const TMyScreen& screen)
    : screen_(screen), pane_(L"Wallpaper", owner) {}

bool WallpaperPreview::Create(HWND parent, int bottomSpace) {
    if (!pane_.Create(parent, L"ICON_WALLPAPER", L"[ 壁紙画像 ]", bottomSpace)) return false;
    Grid().SetBitmap(&composed_);
    return true;
}

win::LoadResult WallpaperPreview::Load(const std::wstring& path, Color background) {
    if (IsWindowVisible(Grid().Handle()) && ShowStandIn(path, rendered_.Style, background))
        UpdateWindow(Grid().Handle());
    const win::LoadResult read = win::ReadImageFile(loaded_, path, background);
    // On failure transparentPath_ and loadedOnto_ still describe the previous picture.
    if (!read) return read;
    // Cleared for an opaque picture, so that Render never reads it again.
    transparentPath_ = read.composedAlpha ? path : std::wstring();
    loadedOnto_ = background;
    return read;
}

WallpaperParams WallpaperPreview::Layout(DisplayStyle style, Color color) const {
    WallpaperParams params;
    params.Style = style;
    params.BackgroundColor = color;
    params.Position = ImagePosition::Default;
    params.Origin = win::MonitorIndexFromPoint({0, 0});
    params.OutsideColor = color;
    return params;
}

void WallpaperPreview::Render(DisplayStyle style, Color color) {
    // A successful re-read sets loadedOnto_ to `color`, so the next Render with that colour skips
    // it. A failed re-read leaves loadedOnto_ unchanged, so every later Render tries again.
    if (!transparentPath_.empty() && color != loadedOnto_) Load(transparentPath_, color);
    const WallpaperParams params = Layout(style, color);
    win::ComposeWallpaper(composed_, loaded_, params, screen_);
    rendered_ = params;
    Grid().Refresh();
}

// The stand-in is composed at the size the desktop is shown at fitted in the grid, from
// the smallest reduced decode that still has that many pixels.
bool WallpaperPreview::ShowStandIn(const std::wstring& path, DisplayStyle style, Color color) {
    const Size desktop{screen_.DesktopWidth(), screen_.DesktopHeight()};
    const Size shown = FitSizeOf(desktop, Grid().Area());
    // Applies only to a JPEG, and only when the fitted desktop is at least one pixel each way.
    if (shown.width < 1 || shown.height < 1 || win::FormatOfFile(path) != codecs::ImageFormat::Jpeg)
        return false;
    // A 3840-wide desktop shown 960 wide gives a scale of 0.25. When the grid is wider than the
    // desktop, the scale is capped at 1.
    const double scale = std::min(1.0, static_cast<double>(shown.width) / desktop.width);
    win::Bitmap reduced;
    Size fullSize;
    // Receives the picture's full size and lets JpegScaleFor pick the reduction that still covers
    // `shown`.
    const auto pick = [shown](std::int32_t width, std::int32_t height) {
        return codecs::JpegScaleFor({width, height}, shown);
    };
    if (!win::LoadJpegScaledToBitmap(reduced, path, pick, fullSize)) return false;
    Grid().ShowStandIn(win::ComposeStandIn(reduced, fullSize, Layout(style, color), screen_, scale),
                       desktop);
    return true;
}

WallpaperDocument WallpaperPreview::Document(const std::wstring& path) const {
    WallpaperDocument document;
    // The document's background is the colour rendered last, not the one passed to Load.
    document.Reset(screen_, rendered_.BackgroundColor);
    document.Show(-1, {.source = PictureSource::File(path), .params = rendered_});
    return document;
}

void WallpaperPreview::Renew() {
    wchar_t caption[96];
    std::swprintf(caption, std::size(caption), L"壁紙画像/元画像 (%dx%d/%dx%d)", composed_.Width(),
                  composed_.Height(), loaded_.Width(), loaded_.Height());
    pane_.Caption().SetText(caption);
    // Called after Render or Load, so the caption reports the sizes of the bitmaps held at that
    // moment.
    Grid().SettlePosition();
}

bool WallpaperPreview::CanZoom() const {
    return !composed_.Empty();
}

// Index 0 is Center, 2 is Stretch, and 1 or any other index gives Tile.
DisplayStyle SelectionPageStyle(int index) {
    switch (index) {
        case 0: return DisplayStyle::Center;
        case 2: return DisplayStyle::Stretch;
        default: return DisplayStyle::Tile;
    }
}

}  // namespace tessera::app
