/*
 * Keeps the wallpaper image and its per-monitor document in step. Loading and resetting rebuild
 * both. Show copies one monitor's part of a desktop-wide composed picture into the image and
 * records the recipe in the document. Compose first makes that picture from a recipe. A monitor's
 * part is filled with the image's brush colour before the copy, so whatever the composed picture
 * does not cover shows that colour.
 */
#include "win/desktop/wallpaper_image.h"

#include <windows.h>

#include "core/compose.h"
#include "win/desktop/monitors.h"
#include "win/desktop/recipe_compose.h"
#include "win/desktop/system_wallpaper.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/files/file_kind.h"
#include "win/imaging/bitmap_operations.h"

namespace tessera::win {
// What the system shows is only pixels here: the file is most often a wallpaper file made
// for some earlier arrangement, whose recipe is unknown.
void WallpaperImage::LoadSystemWallpaper(const TMyScreen& screen) {
    // The document is reset before either branch, so both leave a document that holds pixels only.
    document_.ResetToPixels(screen);
    const std::wstring file = GetWallpaperFileName();
    if (IsFile(file)) {
        const Point origin = GetWallpaperOrigin();
        // The parameters mirror the system's own settings: its style, background colour and origin
        // offset, placed from the monitor that holds point (0, 0), with white outside the
        // monitors.
        const WallpaperParams params{.Style = GetWallpaperStyle(),
                                     .BackgroundColor = GetBackgroundColor(),
                                     .Position = ImagePosition::Default,
                                     .Origin = MonitorIndexFromPoint({0, 0}),
                                     .OffsetX = origin.x,
                                     .OffsetY = origin.y,
                                     .OutsideColor = kWhite};
        ComposeWallpaperFromFile(image_, file, params, screen);
        return;
    }
    // Without a wallpaper file the size comes from the system's virtual-screen metrics rather than
    // from `screen`.
    SetBitmapSize(image_, GetSystemMetrics(SM_CXVIRTUALSCREEN),
                  GetSystemMetrics(SM_CYVIRTUALSCREEN));
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    // The work area is in screen coordinates and is converted to the image's coordinates before it
    // is filled white.
    FillRectColor(image_, ScreenToWallpaperImage(FromWinRect(workArea), screen), kWhite, false);
}

void WallpaperImage::Reset(const TMyScreen& screen, Color color) {
    SetBitmapSize(image_, screen.DesktopWidth(), screen.DesktopHeight());
    FillBitmap(image_, color, false);
    document_.Reset(screen, color);
}

void WallpaperImage::Reset(const TMyScreen& screen, Color color, Color outside) {
    // An empty source makes ComposeWallpaper draw colours only: every monitor in `color`, the rest
    // in `outside`, and the brush ends as `color`.
    ComposeWallpaper(image_, win::Bitmap(), {.BackgroundColor = color, .OutsideColor = outside},
                     screen);
    document_.Reset(screen, color);
}

void WallpaperImage::Show(int index, const MonitorRecipe& recipe, const win::Bitmap& composed,
                          const TMyScreen& screen) {
    // When the monitor count no longer matches the screen, the document is reset, so that `index`
    // stays within its monitors.
    if (document_.MonitorCount() != screen.MonitorCount()) document_.ResetToPixels(screen);
    if (index < 0) {
        // A negative index repeats the single-monitor path once for each monitor of `screen`.
        for (int i = 0; i < screen.MonitorCount(); ++i) Show(i, recipe, composed, screen);
        return;
    }
    const Rect part = ScreenToWallpaperImage(screen.Monitors(index).BoundsRect(), screen);
    // Pending GDI drawing is finished before the pixels are touched directly.
    GdiFlush();
    const Bgr24View pixels = image_.Pixels();
    // The fill comes first, so pixels the composed image does not cover take the brush colour
    // instead of keeping the previous picture.
    FillPixels(pixels, part, ResolveColor(image_.BrushColor()));
    CopyPixels(pixels, part.TopLeft(), composed.Pixels(), part);
    document_.Show(index, recipe);
}

LoadResult WallpaperImage::Compose(int index, const MonitorRecipe& recipe,
                                   const TMyScreen& screen) {
    win::Bitmap composed;
    // On a failed read nothing is shown, and both the image and the document stay as they were.
    const LoadResult read = ComposeRecipe(composed, recipe, screen);
    if (read) Show(index, recipe, composed, screen);
    return read;
}

void WallpaperImage::PaintOutsideMonitors(const TMyScreen& screen) {
    GdiFlush();
    // The pixels get the resolved desktop colour, while the brush keeps the reference itself.
    FillOutsideMonitors(image_.Pixels(), screen, ResolveColor(kDesktopBackgroundRef));
    image_.SetBrushColor(kDesktopBackgroundRef);
}

}  // namespace tessera::win
