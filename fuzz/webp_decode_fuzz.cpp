// Decodes arbitrary bytes as a WebP file (still or animated) with small limits: nothing
// may crash, read outside the input or allocate past the limits.
#include <cstdint>
#include <optional>
#include <span>

#include "core/codecs/webp_codec.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessera::codecs;
    std::optional<tessera::PixelImage> image;
    DecodeDetails details;
    const DecodeStatus status =
        DecodeWebP(std::span(data, size), AllocateInto(image),
                   {DecodeLimits{4096, std::size_t{16} << 20}, tessera::kWhite}, details);
    tessera::fuzz::Check(status != DecodeStatus::Decoded || image.has_value());
    return 0;
}
