#pragma once
// Applying the selection page's current image as the wallpaper.
#include <string>

#include "core/color.h"
#include "core/placement.h"

namespace tessera::app {

// Registers the picture in the style and colour; a picture that is not a BMP is converted
// to one first (win::WallpaperBmpOf) beside the list file, named after it. A picture that
// cannot be converted is not applied, and the user is told why. Whether the system took it.
bool ApplyImageAsWallpaper(const std::wstring& image, DisplayStyle style, Color color,
                           const std::wstring& listFileName);

}  // namespace tessera::app
