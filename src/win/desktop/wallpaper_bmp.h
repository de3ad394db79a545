#pragma once
// The wallpaper the system is given is always a BMP: a picture of another format is first
// converted, so that centring, tiling and stretching show its pixels exactly and the
// system does not compress it again.
#include <optional>
#include <string>

#include "core/color.h"

namespace tessera::win {

// Beside the settings file and named after it: "tessera.wallpaper.bmp"; beside the
// program for one without settings.
std::wstring ConvertedWallpaperFileName();

// The file that makes `path` the wallpaper: `path` itself when it holds a BMP, otherwise
// the picture written to `converted` as a 24-bit BMP (replacing it only once it is whole),
// transparency composed onto `background`. nullopt with the reason in `failure` when the
// picture cannot be read or the BMP cannot be written.
std::optional<std::wstring> WallpaperBmpOf(const std::wstring& path, Color background,
                                           const std::wstring& converted, std::wstring& failure);

}  // namespace tessera::win
