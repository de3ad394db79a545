#pragma once
// A bitmap at another size, for previews that paint a small copy again and again.
#include "core/geometry.h"
#include "win/imaging/bitmap.h"

namespace tessera::win {

// 24-bit pixels through the engine's resampler; other formats (a pasted 32-bit image)
// through GDI's halftone stretch. An empty bitmap or size gives an empty copy.
Bitmap ScaledCopy(const Bitmap& bitmap, Size size);

// A copy no larger than `bounds`, its aspect kept (one that fits is copied as it is): what
// stand-ins of a large picture are drawn from.
Bitmap ReducedCopy(const Bitmap& bitmap, Size bounds);

}  // namespace tessera::win
