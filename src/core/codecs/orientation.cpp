#include "core/codecs/orientation.h"

#include <algorithm>
#include <optional>

namespace tessera::codecs {
namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;

// Reads numbers of the Exif block in its byte order, every access checked against its end.
class ExifReader {
public:
    ExifReader(std::span<const std::uint8_t> tiff, bool bigEndian)
        : tiff_(tiff), bigEndian_(bigEndian) {}

    std::optional<std::uint32_t> Read(std::size_t at, int bytes) const {
        if (at > tiff_.size() || tiff_.size() - at < static_cast<std::size_t>(bytes))
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            const std::uint8_t byte = tiff_[at + (bigEndian_ ? i : bytes - 1 - i)];
            value = value << 8 | byte;
        }
        return value;
    }

private:
    std::span<const std::uint8_t> tiff_;
    bool bigEndian_;
};

// The orientation entry of the first image file directory of a TIFF-structured block.
int OrientationOfTiff(std::span<const std::uint8_t> tiff) {
    if (tiff.size() < 8) return kUprightOrientation;
    const bool bigEndian = tiff[0] == 'M' && tiff[1] == 'M';
    if (!bigEndian && !(tiff[0] == 'I' && tiff[1] == 'I')) return kUprightOrientation;
    const ExifReader read(tiff, bigEndian);
    if (read.Read(2, 2) != 42u) return kUprightOrientation;
    const std::optional<std::uint32_t> directory = read.Read(4, 4);
    const std::optional<std::uint32_t> count = directory ? read.Read(*directory, 2) : std::nullopt;
    if (!count) return kUprightOrientation;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::size_t entry = std::size_t{*directory} + 2 + std::size_t{i} * 12;
        const std::optional<std::uint32_t> tag = read.Read(entry, 2);
        if (!tag) break;
        if (*tag != kOrientationTag) continue;
        const std::optional<std::uint32_t> value = read.Read(entry + 8, 2);
        if (read.Read(entry + 2, 2) != kShortType || !value || *value < 1 || *value > 8) break;
        return static_cast<int>(*value);
    }
    return kUprightOrientation;
}

// The source pixel shown at (x, y) of the upright picture.
Point SourceOf(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
               int orientation) {
    switch (orientation) {
        case 2: return {width - 1 - x, y};
        case 3: return {width - 1 - x, height - 1 - y};
        case 4: return {x, height - 1 - y};
        case 5: return {y, x};
        case 6: return {y, height - 1 - x};
        case 7: return {width - 1 - y, height - 1 - x};
        case 8: return {width - 1 - y, x};
        default: return {x, y};
    }
}

}  // namespace

// Segments are walked from the start of image to the first scan; each says its length.
int JpegExifOrientation(std::span<const std::uint8_t> file) {
    if (file.size() < 4 || file[0] != 0xFF || file[1] != 0xD8) return kUprightOrientation;
    std::size_t at = 2;
    while (at + 4 <= file.size() && file[at] == 0xFF) {
        const std::uint8_t marker = file[at + 1];
        if (marker == 0xD8 || marker == 0xFF) {  // fill bytes
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) break;  // first scan, end of image
        const std::size_t length = std::size_t{file[at + 2]} << 8 | file[at + 3];
        if (length < 2 || file.size() - at - 2 < length) break;
        const std::span<const std::uint8_t> body = file.subspan(at + 4, length - 2);
        static constexpr std::uint8_t kExif[] = {'E', 'x', 'i', 'f', 0, 0};
        if (marker == 0xE1 && body.size() >= 6 && std::equal(kExif, kExif + 6, body.begin()))
            return OrientationOfTiff(body.subspan(6));
        at += 2 + length;
    }
    return kUprightOrientation;
}

bool SwapsSides(int orientation) {
    return orientation >= 5 && orientation <= 8;
}

Size OrientedSize(Size stored, int orientation) {
    return SwapsSides(orientation) ? Size{stored.height, stored.width} : stored;
}

void OrientPixels(const Bgr24View& from, const Bgr24View& to, int orientation) {
    for (std::int32_t y = 0; y < to.height; ++y) {
        std::uint8_t* out = to.Row(y);
        for (std::int32_t x = 0; x < to.width; ++x, out += 3) {
            const Point source = SourceOf(x, y, from.width, from.height, orientation);
            const std::uint8_t* in = from.At(source.x, source.y);
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
}

bool DecodeUpright(int orientation, const PixelAllocator& allocate,
                   const std::function<bool(const PixelAllocator&)>& decode) {
    if (orientation == kUprightOrientation) return decode(allocate);
    std::optional<PixelImage> stored;
    if (!decode(AllocateInto(stored)) || !stored) return false;
    const Size upright = OrientedSize({stored->Width(), stored->Height()}, orientation);
    OrientPixels(stored->View(), allocate(upright.width, upright.height), orientation);
    return true;
}

}  // namespace tessera::codecs
