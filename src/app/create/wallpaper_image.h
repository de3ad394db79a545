#pragma once
// The wallpaper image of the creation page (the bitmap of Image_Wallpaper): one
// desktop-sized image in wallpaper-image coordinates, assembled monitor by monitor from
// the monitor images of any tabs. It starts as the current system wallpaper.
#include "core/color.h"
#include "core/screen.h"
#include "win/imaging/bitmap.h"

namespace tessera::app {

class WallpaperImage {
public:
    win::Bitmap& Bitmap() { return image_; }
    const win::Bitmap& Bitmap() const { return image_; }

    // The current system wallpaper as the system shows it; without a wallpaper file a
    // white image of the virtual screen's size.
    void LoadSystemWallpaper(const TMyScreen& screen);
    // A desktop-sized image all in one colour, which stays its brush colour.
    void Reset(const TMyScreen& screen, Color color);
    // Copies the monitor's part of a monitor image into the same place; every monitor for
    // a negative index. Parts the monitor image lacks take the image's brush colour.
    void ApplyMonitorImage(const win::Bitmap& monitorImage, int index, const TMyScreen& screen);
    // Paints what lies in no monitor in the desktop colour; the monitors keep their parts.
    void PaintOutsideMonitors(const TMyScreen& screen);

private:
    win::Bitmap image_;
};

}  // namespace tessera::app
