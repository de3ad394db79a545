#pragma once
// Reading a picture for a new tab on a thread of its own: first, for a JPEG, a reduced
// decode that the previews show at once, then the whole picture.
#include <optional>
#include <string>

#include "core/color.h"
#include "core/geometry.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/load_result.h"

namespace tessera::app {

struct ReducedPicture {
    win::Bitmap pixels;
    Size fullSize;
};

struct OpenedPicture {
    win::Bitmap pixels;
    win::Bitmap reduced;  // what stand-ins of it are drawn from
    win::LoadResult read;
};

// A JPEG decoded at the smallest scale that still gives a stand-in its pixels; nothing for
// another format or a file that cannot be read so.
std::optional<ReducedPicture> ReadReducedPicture(const std::wstring& path);
// The picture as the program reads it, transparency composed onto `background`, and its
// reduction for stand-ins.
OpenedPicture ReadWholePicture(const std::wstring& path, Color background);

}  // namespace tessera::app
