#include "core/codecs/orientation.h"

#include <algorithm>
#include <array>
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
Orientation OrientationOfTiff(std::span<const std::uint8_t> tiff) {
    if (tiff.size() < 8) return {};
    const bool bigEndian = tiff[0] == 'M' && tiff[1] == 'M';
    if (!bigEndian && !(tiff[0] == 'I' && tiff[1] == 'I')) return {};
    const ExifReader read(tiff, bigEndian);
    if (read.Read(2, 2) != 42u) return {};
    const std::optional<std::uint32_t> directory = read.Read(4, 4);
    const std::optional<std::uint32_t> count = directory ? read.Read(*directory, 2) : std::nullopt;
    if (!count) return {};
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::size_t entry = std::size_t{*directory} + 2 + std::size_t{i} * 12;
        const std::optional<std::uint32_t> tag = read.Read(entry, 2);
        if (!tag) break;
        if (*tag != kOrientationTag) continue;
        const std::optional<std::uint32_t> value = read.Read(entry + 8, 2);
        if (read.Read(entry + 2, 2) != kShortType || !value) break;
        return Orientation::FromExif(*value).value_or(Orientation());
    }
    return {};
}

// An orientation as "mirror left to right (or not), then turn right `quarters` times".
struct Turn {
    bool mirrored;
    int quarters;
    friend bool operator==(const Turn&, const Turn&) = default;
};

Turn TurnOf(Orientation orientation) {
    static constexpr std::array<Turn, 8> kTurns = {{{false, 0},
                                                    {true, 0},
                                                    {false, 2},
                                                    {true, 2},
                                                    {true, 3},
                                                    {false, 1},
                                                    {true, 1},
                                                    {false, 3}}};
    return kTurns[static_cast<std::size_t>(orientation.Exif() - 1)];
}

// Where the turned picture's pixels come from: its pixel (x, y) is the source's pixel
// origin + x * across + y * down, each a step of whole source pixels in x and y.
struct SourceSteps {
    Point origin;
    Point across;
    Point down;
};

SourceSteps StepsOf(std::int32_t width, std::int32_t height, Orientation orientation) {
    switch (orientation.Exif()) {
        case 2: return {{width - 1, 0}, {-1, 0}, {0, 1}};
        case 3: return {{width - 1, height - 1}, {-1, 0}, {0, -1}};
        case 4: return {{0, height - 1}, {1, 0}, {0, -1}};
        case 5: return {{0, 0}, {0, 1}, {1, 0}};
        case 6: return {{0, height - 1}, {0, -1}, {1, 0}};
        case 7: return {{width - 1, height - 1}, {0, -1}, {-1, 0}};
        case 8: return {{width - 1, 0}, {0, 1}, {-1, 0}};
        default: return {{0, 0}, {1, 0}, {0, 1}};
    }
}

// Bytes from one source pixel to the next along a step.
std::ptrdiff_t ByteStep(const Bgr24View& from, Point step) {
    return step.x * std::ptrdiff_t{3} + step.y * from.stride;
}

// A turn reads the source down its columns: square blocks keep the rows they touch in the
// cache, where whole rows of a large picture would not stay.
constexpr std::int32_t kBlock = 64;

}  // namespace

// Segments are walked from the start of image to the first scan; each says its length.
Orientation JpegExifOrientation(std::span<const std::uint8_t> file) {
    if (file.size() < 4 || file[0] != 0xFF || file[1] != 0xD8) return {};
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
    return {};
}

// A mirror after a turn equals the opposite turn after the mirror, so a mirror done second
// takes the first's mirror away and reverses its turn.
Orientation Orientation::Then(Orientation next) const {
    const Turn first = TurnOf(*this);
    const Turn second = TurnOf(next);
    const int quarters =
        second.mirrored ? second.quarters - first.quarters : second.quarters + first.quarters;
    const Turn both{first.mirrored != second.mirrored, (quarters % 4 + 4) % 4};
    for (int exif = 1; exif <= 8; ++exif) {
        const Orientation candidate(exif);
        if (TurnOf(candidate) == both) return candidate;
    }
    return {};  // not reached: the eight cover every turn
}

Size OrientedSize(Size stored, Orientation orientation) {
    return orientation.SwapsSides() ? Size{stored.height, stored.width} : stored;
}

void OrientPixels(const Bgr24View& from, const Bgr24View& to, Orientation orientation) {
    const SourceSteps steps = StepsOf(from.width, from.height, orientation);
    const std::ptrdiff_t across = ByteStep(from, steps.across);
    const std::ptrdiff_t down = ByteStep(from, steps.down);
    const std::uint8_t* origin = from.At(steps.origin.x, steps.origin.y);
    const std::int32_t block = orientation.SwapsSides() ? kBlock : to.width;
    for (std::int32_t left = 0; left < to.width; left += block) {
        const std::int32_t right = std::min(to.width, left + block);
        for (std::int32_t y = 0; y < to.height; ++y) {
            std::uint8_t* out = to.At(left, y);
            const std::uint8_t* in = origin + y * down + left * across;
            for (std::int32_t x = left; x < right; ++x, out += 3, in += across) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
    }
}

bool DecodeUpright(Orientation orientation, const PixelAllocator& allocate,
                   const std::function<bool(const PixelAllocator&)>& decode) {
    if (orientation == Orientation::Upright()) return decode(allocate);
    std::optional<PixelImage> stored;
    if (!decode(AllocateInto(stored)) || !stored) return false;
    const Size upright = OrientedSize({stored->Width(), stored->Height()}, orientation);
    OrientPixels(stored->View(), allocate(upright.width, upright.height), orientation);
    return true;
}

}  // namespace tessera::codecs
