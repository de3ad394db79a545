#pragma once
// WebP through libwebp: lossy and lossless files, with or without transparency, which is
// composed onto a background colour; an animation gives its first frame on its canvas.
#include <cstdint>
#include <span>

#include "core/codecs/codec_table.h"

namespace tessera::codecs {

DecodeStatus DecodeWebP(std::span<const std::uint8_t> file, const PixelAllocator& allocate,
                        const DecodeOptions& options, DecodeDetails& details);

}  // namespace tessera::codecs
