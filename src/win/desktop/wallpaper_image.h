#pragma once
// The wallpaper image with its document: one desktop-sized image in wallpaper-image
// coordinates and, for every monitor, the recipe its part was made from. The creation page
// assembles it monitor by monitor from the monitor images of any tabs; tessera-cli from the
// pictures of its command line. It starts as the current system wallpaper or one colour.
#include "core/color.h"
#include "core/screen.h"
#include "core/wallpaper_document.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/load_result.h"

namespace tessera::win {

class WallpaperImage {
public:
    win::Bitmap& Bitmap() { return image_; }
    const win::Bitmap& Bitmap() const { return image_; }
    const WallpaperDocument& Document() const { return document_; }

    // The current system wallpaper as the system shows it; without a wallpaper file a
    // white image of the virtual screen's size.
    void LoadSystemWallpaper(const TMyScreen& screen);
    // A desktop-sized image: every monitor in `color` (which stays the brush colour), the
    // rest in `outside`.
    void Reset(const TMyScreen& screen, Color color);
    void Reset(const TMyScreen& screen, Color color, Color outside);
    // Monitor `index` (every monitor for a negative index) shows `recipe`, whose picture on
    // the whole desktop is `composed`: its part is copied into the same place. Parts the
    // composed image lacks take the image's brush colour.
    void Show(int index, const MonitorRecipe& recipe, const win::Bitmap& composed,
              const TMyScreen& screen);
    // The same for a recipe composed here from its source; fails (showing nothing) when
    // the source cannot be read.
    LoadResult Compose(int index, const MonitorRecipe& recipe, const TMyScreen& screen);
    // Paints what lies in no monitor in the desktop colour; the monitors keep their parts.
    void PaintOutsideMonitors(const TMyScreen& screen);

private:
    win::Bitmap image_;
    WallpaperDocument document_;
};

}  // namespace tessera::win
