#pragma once
// The wallpaper image of a slideshow step: every monitor's picture composed into its place,
// the monitors side by side on threads of their own, since decoding the pictures is most of
// a step's work.
#include <atomic>
#include <vector>

#include "core/screen.h"
#include "core/wallpaper_document.h"
#include "win/imaging/bitmap.h"

namespace tessera::win {

struct SlideshowImage {
    Bitmap image;                 // desktop-sized; empty when cancelled
    std::vector<int> unreadable;  // monitors whose picture could not be read after all
};

// What lies in no monitor, and a monitor without a picture, is the recipes' background.
SlideshowImage ComposeSlideshowImage(const WallpaperDocument& document, const TMyScreen& screen,
                                     const std::atomic<bool>& cancel);

}  // namespace tessera::win
