// Decodes arbitrary bytes as a JPEG file, at full size and at the reduced scale the input's
// length picks: nothing may crash or read outside the input, a reduced image has the size
// the scale gives the full one, and a decoded image is encoded again.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "core/codecs/jpeg_codec.h"

namespace {

constexpr tessera::codecs::DecodeLimits kLimits{4096, std::size_t{16} << 20};

// The library rounds a reduced side up.
std::int32_t ScaledSide(std::int32_t side, int eighths) {
    return (side * eighths + 7) / 8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessera::codecs;
    const std::span file(data, size);
    std::optional<tessera::PixelImage> image;
    const bool decoded = DecodeJpeg(file, AllocateInto(image), kLimits);
    if (decoded && !image) std::abort();

    const int eighths = 1 + static_cast<int>(size % 7);
    std::optional<tessera::PixelImage> reduced;
    const bool decodedReduced = DecodeJpegScaled(
        file, [eighths](std::int32_t, std::int32_t) { return eighths; }, AllocateInto(reduced),
        kLimits);
    if (decodedReduced && !reduced) std::abort();
    if (decoded && decodedReduced &&
        (reduced->Width() != ScaledSide(image->Width(), eighths) ||
         reduced->Height() != ScaledSide(image->Height(), eighths)))
        std::abort();

    if (decoded && image->Width() * image->Height() <= 4096) {
        if (!EncodeJpeg(image->View(), static_cast<int>(size % 120))) std::abort();
    }
    return 0;
}
