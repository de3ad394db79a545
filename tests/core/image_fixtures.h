#pragma once
// The pictures of tests/data/images (made by its make-images.sh with another encoder than
// ours) and the pattern they hold, for the codec tests of every suite.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/codecs/codec_table.h"
#include "core/color.h"
#include "core/pixels.h"

namespace tessera::testing {

using ImageBytes = std::vector<std::uint8_t>;

// Wine maps the Linux root to drive Z:.
inline std::string ImageFixturePath(const std::string& name) {
#ifdef _WIN32
    return "Z:" TESSERA_IMAGE_FIXTURES "/" + name;
#else
    return TESSERA_IMAGE_FIXTURES "/" + name;
#endif
}

inline std::wstring ImageFixtureWidePath(const std::string& name) {
    const std::string path = ImageFixturePath(name);
    return std::wstring(path.begin(), path.end());
}

inline ImageBytes ReadImageFixture(const std::string& name) {
    std::ifstream file(ImageFixturePath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct PatternPixel {
    int red, green, blue, alpha, grey;
};

inline PatternPixel Pattern(int x, int y) {
    return {(x * 37 + 10) % 256, (y * 53 + 20) % 256, ((x + y) * 29 + 30) % 256,
            (x * 60 + y * 20) % 256, (x * 37 + y * 53 + 10) % 256};
}

// A channel of straight alpha composed onto a background channel, rounded.
inline int Over(int channel, int alpha, int background) {
    return (channel * alpha + background * (255 - alpha) + 127) / 255;
}

// The BGR bytes of a pixel of a 24-bit view, as (red, green, blue).
inline Color PixelAt(const Bgr24View& view, int x, int y) {
    const std::uint8_t* p = view.At(x, y);
    return MakeRgb(p[2], p[1], p[0]);
}

// What one of the table's decoders gave for a file.
struct DecodedPicture {
    codecs::DecodeStatus status;
    std::optional<PixelImage> image;
    codecs::DecodeDetails details;
};

inline DecodedPicture DecodeWith(codecs::DecodeFunction decode, const ImageBytes& file,
                                 const codecs::DecodeOptions& options) {
    DecodedPicture result{};
    result.status = decode(file, codecs::AllocateInto(result.image), options, result.details);
    return result;
}

}  // namespace tessera::testing
