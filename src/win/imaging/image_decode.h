#pragma once
// The bytes of an image file decoded into a bitmap, whatever their format: the codec
// table's decoders first, icons through the system's icon support, anything else through
// the system's imaging codecs.
#include <cstdint>
#include <span>
#include <string>

#include "core/codecs/decode_target.h"
#include "core/color.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/load_result.h"

namespace tessera::win {

// Decoded rows go straight into the bitmap, which becomes 24-bit of the decoded size.
codecs::PixelAllocator BitmapAllocator(Bitmap& bitmap);

// `bitmap` changes only on success and keeps its brush colour; it takes a GIF's
// transparent colour. `path` is where the bytes came from (icons are read from it).
LoadResult DecodeImageBytes(Bitmap& bitmap, std::span<const std::uint8_t> bytes,
                            const std::wstring& path, Color background);

}  // namespace tessera::win
