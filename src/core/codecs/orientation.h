#pragma once
// The eight ways a picture can be turned and mirrored: how a file's stored pixels turn to
// stand upright, and how the creation page's flips and rotations have turned a source.
// Files keep an orientation as its EXIF number (1 to 8); code passes this type.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "core/codecs/decode_target.h"
#include "core/geometry.h"

namespace tessera::codecs {

class Orientation {
public:
    constexpr Orientation() = default;  // upright
    static constexpr Orientation Upright() { return Orientation(1); }
    static constexpr Orientation FlippedHorizontally() { return Orientation(2); }
    static constexpr Orientation Turned180() { return Orientation(3); }
    static constexpr Orientation FlippedVertically() { return Orientation(4); }
    static constexpr Orientation Transposed() { return Orientation(5); }  // about x = y
    static constexpr Orientation TurnedRight() { return Orientation(6); }
    static constexpr Orientation Transversed() { return Orientation(7); }  // about x = -y
    static constexpr Orientation TurnedLeft() { return Orientation(8); }

    // The orientation of an EXIF number; none for a number outside 1 to 8.
    static constexpr std::optional<Orientation> FromExif(long long number) {
        if (number < 1 || number > 8) return std::nullopt;
        return Orientation(static_cast<int>(number));
    }
    constexpr int Exif() const { return exif_; }

    // A quarter turn exchanges width and height.
    constexpr bool SwapsSides() const { return exif_ >= 5; }
    // This turn followed by `next`, as one orientation.
    Orientation Then(Orientation next) const;

    friend constexpr bool operator==(Orientation, Orientation) = default;

private:
    explicit constexpr Orientation(int exif) : exif_(static_cast<std::uint8_t>(exif)) {}

    std::uint8_t exif_ = 1;
};

// The orientation of the Exif APP1 segment before the first scan of a JPEG file; upright
// when there is none or it is damaged.
Orientation JpegExifOrientation(std::span<const std::uint8_t> file);

Size OrientedSize(Size stored, Orientation orientation);

// `to` (of the oriented size) receives `from` turned by the orientation.
void OrientPixels(const Bgr24View& from, const Bgr24View& to, Orientation orientation);

// Runs `decode` straight into `allocate` for an upright picture; otherwise into a picture
// of its own, which is turned into `allocate`'s pixels afterwards.
bool DecodeUpright(Orientation orientation, const PixelAllocator& allocate,
                   const std::function<bool(const PixelAllocator&)>& decode);

}  // namespace tessera::codecs
