/*
 * Holds the creation page's desktop-sized wallpaper bitmap. LoadSystemWallpaper or Reset sets its
 * size and content, ApplyMonitorImage copies monitor parts into it, and PaintOutsideMonitors fills
 * the gaps between monitors. The bitmap's brush colour is state these methods share:
 * ApplyMonitorImage fills with it, and PaintOutsideMonitors sets it.
 */
#include "app/create/wallpaper_image.h"

#include <windows.h>

#include "core/compose.h"
#include "win/desktop/monitors.h"
#include "win/desktop/system_wallpaper.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/imaging/bitmap_operations.h"

namespace tessera::app {
namespace {

// An empty path is refused even though it is still queried; a directory does not count as a file.
bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return !path.empty() && attributes != INVALID_FILE_ATTRIBUTES &&
           !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

void WallpaperImage::LoadSystemWallpaper(const TMyScreen& screen) {
    const std::wstring file = win::GetWallpaperFileName();
    if (FileExists(file)) {
        const Point origin = win::GetWallpaperOrigin();
        const WallpaperParams params{.Style = win::GetWallpaperStyle(),
                                     .BackgroundColor = win::GetBackgroundColor(),
                                     .Position = ImagePosition::Default,
                                     .Origin = win::MonitorIndexFromPoint({0, 0}),
                                     .OffsetX = origin.x,
                                     .OffsetY = origin.y,
                                     .OutsideColor = kWhite};
        win::ComposeWallpaperFromFile(image_, file, params, screen);
        return;
    }
    // With no wallpaper file, the image takes the virtual screen's size. Only the primary
    // monitor's work area, which is what SPI_GETWORKAREA reports, is painted white after
    // conversion to image coordinates.
    win::SetBitmapSize(image_, GetSystemMetrics(SM_CXVIRTUALSCREEN),
                       GetSystemMetrics(SM_CYVIRTUALSCREEN));
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    win::FillRectColor(image_, ScreenToWallpaperImage(win::FromWinRect(workArea), screen), kWhite,
                       false);
}

void WallpaperImage::Reset(const TMyScreen& screen, Color color) {
    win::SetBitmapSize(image_, screen.DesktopWidth(), screen.DesktopHeight());
    win::FillBitmap(image_, color, false);
}

void WallpaperImage::ApplyMonitorImage(const win::Bitmap& monitorImage, int index,
                                       const TMyScreen& screen) {
    if (index < 0) {
        // Each monitor from 0 up to MonitorCount-1 is applied in turn; with no monitors nothing
        // changes.
        for (int i = 0; i < screen.MonitorCount(); ++i) ApplyMonitorImage(monitorImage, i, screen);
        return;
    }
    const Rect part = ScreenToWallpaperImage(screen.Monitors(index).BoundsRect(), screen);
    // Pending GDI drawing must reach the bitmap before its pixels are written directly.
    GdiFlush();
    const Bgr24View pixels = image_.Pixels();
    // The part is filled first, so the pixels CopyPixels does not cover keep the brush colour.
    FillPixels(pixels, part, win::ResolveColor(image_.BrushColor()));
    CopyPixels(pixels, part.TopLeft(), monitorImage.Pixels(), part);
}

void WallpaperImage::PaintOutsideMonitors(const TMyScreen& screen) {
    GdiFlush();
    FillOutsideMonitors(image_.Pixels(), screen, win::ResolveColor(kDesktopBackgroundRef));
    // Later applies fill uncovered parts in the desktop colour too.
    image_.SetBrushColor(kDesktopBackgroundRef);
}

}  // namespace tessera::app
