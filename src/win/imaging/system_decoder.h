#pragma once
// Pictures that the system's imaging codecs read (TIFF, HEIF, AVIF, JPEG XL, JPEG XR and
// whatever codecs are installed): the first frame, turned upright by its EXIF
// orientation, transparency composed onto the background colour.
#include <cstdint>
#include <span>

#include "core/codecs/codec_table.h"

namespace tessera::win {

// NoDecoder when no installed codec recognises the content.
codecs::DecodeStatus DecodeWithSystem(std::span<const std::uint8_t> file,
                                      const codecs::PixelAllocator& allocate,
                                      const codecs::DecodeOptions& options);

}  // namespace tessera::win
