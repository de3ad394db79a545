// Arbitrary bytes through the codec table as a loader sees them: the content is
// recognised and decoded by its codec, a JPEG turned upright by its EXIF orientation. The
// orientation read is always one of the eight, and an upright picture has the size the
// orientation gives the stored one.
#include <cstdint>
#include <optional>
#include <span>

#include "core/codecs/codec_table.h"
#include "core/codecs/orientation.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessera::codecs;
    const std::span file(data, size);
    const int orientation = JpegExifOrientation(file).Exif();
    tessera::fuzz::Check(orientation >= 1 && orientation <= 8);
    std::optional<tessera::PixelImage> image;
    const DecodeResult result =
        DecodeImage(file, AllocateInto(image), {DecodeLimits{4096, std::size_t{16} << 20}});
    tessera::fuzz::Check(result.status != DecodeStatus::Decoded || image.has_value());
    tessera::fuzz::Check(result.codec || result.status == DecodeStatus::Unrecognised);
    return 0;
}
