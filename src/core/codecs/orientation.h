#pragma once
// The EXIF orientation of a picture (1 to 8: how the stored pixels are turned and mirrored
// against the way the picture is meant to be seen) and the transform that undoes it.
#include <cstdint>
#include <functional>
#include <span>

#include "core/codecs/decode_target.h"
#include "core/geometry.h"

namespace tessera::codecs {

constexpr int kUprightOrientation = 1;

// The orientation of the Exif APP1 segment before the first scan of a JPEG file; 1 when
// there is none or it is damaged.
int JpegExifOrientation(std::span<const std::uint8_t> file);

// Orientations 5 to 8 exchange width and height.
bool SwapsSides(int orientation);
Size OrientedSize(Size stored, int orientation);

// `to` (of the oriented size) receives `from` turned upright.
void OrientPixels(const Bgr24View& from, const Bgr24View& to, int orientation);

// Runs `decode` straight into `allocate` for an upright picture; otherwise into a picture
// of its own, which is turned into `allocate`'s pixels afterwards.
bool DecodeUpright(int orientation, const PixelAllocator& allocate,
                   const std::function<bool(const PixelAllocator&)>& decode);

}  // namespace tessera::codecs
