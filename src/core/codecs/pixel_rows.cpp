/*
 * Composes four-byte pixels with straight alpha onto a background colour as three-byte BGR rows,
 * and swaps the outer bytes of three-byte pixels in place. One template serves both source orders:
 * red and blue offsets are fixed at compile time, and alpha is byte 3.
 */
#include "core/codecs/pixel_rows.h"

#include <utility>

namespace tessera::codecs {
namespace {

// Adding 127 before dividing rounds to nearest: c 200 and a 128 over a background of 0 give 25727
// / 255 = 100; a 255 returns c exactly, a 0 the background.
std::uint8_t Blend(unsigned c, unsigned a, unsigned background) {
    return static_cast<std::uint8_t>((c * a + background * (255 - a) + 127) / 255);
}

// `red` and `blue` are the offsets of those channels in a four-byte source pixel.
template <int red, int blue>
void ComposeRow(const std::uint8_t* source, std::uint8_t* bgr, std::int32_t width,
                Color background) {
    const unsigned r = RedOf(background), g = GreenOf(background), b = BlueOf(background);
    for (std::int32_t x = 0; x < width; ++x, source += 4, bgr += 3) {
        const unsigned a = source[3];
        bgr[0] = Blend(source[blue], a, b);
        bgr[1] = Blend(source[1], a, g);
        bgr[2] = Blend(source[red], a, r);
    }
}

}  // namespace

void ComposeRgbaRow(const std::uint8_t* rgba, std::uint8_t* bgr, std::int32_t width,
                    Color background) {
    ComposeRow<0, 2>(rgba, bgr, width, background);
}

void ComposeBgraRow(const std::uint8_t* bgra, std::uint8_t* bgr, std::int32_t width,
                    Color background) {
    ComposeRow<2, 0>(bgra, bgr, width, background);
}

void SwapRedBlue(std::uint8_t* row, std::int32_t width) {
    for (std::int32_t x = 0; x < width; ++x, row += 3) std::swap(row[0], row[2]);
}

}  // namespace tessera::codecs
