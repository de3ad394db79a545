#pragma once
// How far a JPEG may be reduced while it is decoded when only the composed wallpaper is
// wanted: as far as every monitor still gets at least the pixels it draws.
#include "core/geometry.h"
#include "core/placement.h"
#include "core/screen.h"

namespace tessera::codecs {

// The size libjpeg decodes a `full` image to at eighths/8: each side rounded up.
Size JpegScaledSize(Size full, int eighths);

// The smallest n of 1, 2, 4 and 8 at which a `full`-sized picture decoded at n/8 is at
// least `wanted` wide and high; 8 when no reduced scale is.
int JpegScaleFor(Size full, Size wanted);

// The smallest n of 1, 2, 4 and 8 at which a `full`-sized picture decoded at n/8 is, on
// every monitor, at least as wide and as high as it is drawn there with `params`; drawing
// then never has to enlarge. 8 for the styles that draw the picture at its own size.
int SmallestJpegScale(Size full, const WallpaperParams& params, const TMyScreen& screen);

}  // namespace tessera::codecs
