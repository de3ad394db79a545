#pragma once
// The wallpaper the system is given is always a BMP: a picture of another format is first
// converted, so that centring, tiling and stretching show its pixels exactly and the
// system does not compress it again.
#include <optional>
#include <string>
#include <string_view>

#include "core/color.h"

namespace tessera::win {

// The converted file beside one of the program's own files and named after it: the list
// file "tessera.list" gives "tessera.wallpaper.bmp".
std::wstring ConvertedWallpaperFileName(std::wstring_view besideFile);

// The file that makes `path` the wallpaper: `path` itself when it holds a BMP, otherwise
// the picture written to `converted` as a 24-bit BMP (replacing it only once it is whole),
// transparency composed onto `background`. nullopt with the reason in `failure` when the
// picture cannot be read or the BMP cannot be written.
std::optional<std::wstring> WallpaperBmpOf(const std::wstring& path, Color background,
                                           const std::wstring& converted, std::wstring& failure);

}  // namespace tessera::win
