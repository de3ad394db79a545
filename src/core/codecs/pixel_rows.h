#pragma once
// Row conversions the decoders share: straight alpha composed onto a background colour,
// and red and blue exchanged.
#include <cstdint>

#include "core/color.h"

namespace tessera::codecs {

// Each channel becomes (c * a + background * (255 - a)) / 255, rounded.
void ComposeRgbaRow(const std::uint8_t* rgba, std::uint8_t* bgr, std::int32_t width,
                    Color background);
void ComposeBgraRow(const std::uint8_t* bgra, std::uint8_t* bgr, std::int32_t width,
                    Color background);

// RGB to BGR (or back) in place.
void SwapRedBlue(std::uint8_t* row, std::int32_t width);

}  // namespace tessera::codecs
