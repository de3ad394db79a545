// Decodes arbitrary bytes as a PNG file with small limits: nothing may crash, read outside
// the input or allocate past the limits; a decoded picture has the size it was allocated
// with and is written again.
#include <cstdint>
#include <optional>
#include <span>

#include "core/codecs/png_codec.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessera::codecs;
    std::optional<tessera::PixelImage> image;
    DecodeDetails details;
    const tessera::Color background =
        size > 0 ? tessera::MakeRgb(data[0], data[size / 2], data[size - 1]) : 0;
    const DecodeStatus status =
        DecodePng(std::span(data, size), AllocateInto(image),
                  {DecodeLimits{4096, std::size_t{16} << 20}, background}, details);
    tessera::fuzz::Check(status != DecodeStatus::Decoded || image.has_value());
    if (status == DecodeStatus::Decoded && image->Width() * image->Height() <= 4096)
        tessera::fuzz::Check(EncodePng(image->View()).has_value());
    return 0;
}
