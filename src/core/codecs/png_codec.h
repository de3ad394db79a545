#pragma once
// PNG through libspng: every colour type and bit depth (16-bit reduced to 8), palettes
// with transparency, interlaced files; transparency composed onto a background colour.
// Written as 24-bit colour, losslessly.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/codecs/codec_table.h"

namespace tessera::codecs {

DecodeStatus DecodePng(std::span<const std::uint8_t> file, const PixelAllocator& allocate,
                       const DecodeOptions& options, DecodeDetails& details);

// Empty when the image is empty or the library refuses.
std::optional<std::vector<std::uint8_t>> EncodePng(const Bgr24View& pixels);

}  // namespace tessera::codecs
