#pragma once
// Applying the selection page's current image as the wallpaper.
#include <string>

#include "core/color.h"
#include "core/placement.h"
#include "win/sets/publish.h"

namespace tessera::app {

// Registering the picture in the style and colour; a picture that is not a BMP is converted
// to one first (win::WallpaperBmpOf) beside the list file, named after it.
win::PictureTarget WallpaperTargetOf(const std::wstring& image, DisplayStyle style, Color color,
                                     const std::wstring& listFileName);

// What the user is told when the picture was not applied; empty when there is nothing to
// tell.
std::wstring ApplyFailureText(const std::wstring& image, const win::PublishResult& result);

}  // namespace tessera::app
