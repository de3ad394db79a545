/*
 * Checks the PNG decoder and encoder against small fixture files. A shared Pattern gives each
 * pixel's reference colour, and Expected composes that colour onto kBackground the way each
 * fixture's transparency requires. Decode passes the default limits and kBackground to DecodeWith.
 * The size test instead calls DecodePng directly with an allocation callback, so it can tell
 * whether a picture was refused before any pixels were requested. Damaged input must come back as
 * Unreadable. A written file must decode to exactly the pixels that went in.
 */
#include "core/codecs/png_codec.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <optional>

#include "core/image_fixtures.h"

namespace tessera::codecs {
namespace {

using testing::Over;
using testing::Pattern;
using testing::PixelAt;
using testing::ReadImageFixture;

// Each channel of this colour is passed to Over below (200, 100, 50), so the composed results can
// be worked out per channel.
constexpr Color kBackground = MakeRgb(200, 100, 50);

// What each fixture shows at (x, y) once its transparency is composed onto kBackground.
enum class Kind { Opaque, Graded, Binary, Grey, GreyGraded };

// Opaque and Grey fixtures carry no alpha and compare directly. Graded ones blend each channel by
// the pattern's alpha over the matching background channel. Binary is the palette fixture, whose
// only transparent entry sits at (0, 0) and so shows the bare background.
Color Expected(Kind kind, int x, int y) {
    const auto p = Pattern(x, y);
    switch (kind) {
        case Kind::Opaque: return MakeRgb(p.red, p.green, p.blue);
        case Kind::Graded:
            return MakeRgb(Over(p.red, p.alpha, 200), Over(p.green, p.alpha, 100),
                           Over(p.blue, p.alpha, 50));
        case Kind::Binary: return x == 0 && y == 0 ? kBackground : MakeRgb(p.red, p.green, p.blue);
        case Kind::Grey: return MakeRgb(p.grey, p.grey, p.grey);
        case Kind::GreyGraded:
            return MakeRgb(Over(p.grey, p.alpha, 200), Over(p.grey, p.alpha, 100),
                           Over(p.grey, p.alpha, 50));
    }
    // Only reached for a value outside the enum; it keeps every path returning a colour.
    return 0;
}

testing::DecodedPicture Decode(const std::vector<std::uint8_t>& file,
                               const DecodeLimits& limits = {}) {
    return testing::DecodeWith(DecodePng, file, {limits, kBackground});
}

TEST(PngCodec, DecodesEveryColourTypeAndDepthWithTheReferencePixels) {
    struct Case {
        const char* file;
        int width, height;
        Kind kind;
    };
    const Case cases[] = {
        {"rgb8.png", 5, 3, Kind::Opaque},
        {"rgb16.png", 5, 3, Kind::Opaque},
        {"rgba8.png", 5, 3, Kind::Graded},
        {"rgba16.png", 5, 3, Kind::Graded},
        {"palette-trns.png", 5, 3, Kind::Binary},
        {"gray8.png", 5, 3, Kind::Grey},
        {"gray-alpha.png", 5, 3, Kind::GreyGraded},
        {"interlaced.png", 9, 9, Kind::Opaque},
        {"interlaced-alpha.png", 9, 9, Kind::Graded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const testing::DecodedPicture decoded = Decode(ReadImageFixture(c.file));
        ASSERT_EQ(decoded.status, DecodeStatus::Decoded);
        ASSERT_EQ(decoded.image->Width(), c.width);
        ASSERT_EQ(decoded.image->Height(), c.height);
        // The decoder reports composing only for fixtures that carry transparency, which are every
        // kind except Opaque and Grey.
        EXPECT_EQ(decoded.details.composedAlpha, c.kind != Kind::Opaque && c.kind != Kind::Grey);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(PixelAt(decoded.image->View(), x, y), Expected(c.kind, x, y))
                    << x << "," << y;
        }
    }
}

// The header's size decides before anything is allocated: a 65,535 x 65,535 header, and a
// small file that would inflate to far more than the limit allows, are refused unread.
TEST(PngCodec, RefusesPicturesBeyondTheLimitsBeforeAllocating) {
    // The PNG signature is 8 bytes and IHDR's length takes 4 more, so the chunk type starts at 12
    // and its data at 16. The file must reach the CRC's last byte at 32.
    std::vector<std::uint8_t> huge = ReadImageFixture("rgb8.png");
    ASSERT_GT(huge.size(), 33u);
    for (int at : {16, 20}) {  // width and height of the IHDR chunk, big-endian
        huge[at] = 0, huge[at + 1] = 0, huge[at + 2] = 0xFF, huge[at + 3] = 0xFF;
    }
    // The chunk CRC covers the 4-byte type plus the 13 data bytes, which is 17 bytes from offset
    // 12. It is written big-endian at 29 to 32. Without it the decoder would answer Unreadable,
    // not TooLarge.
    const uLong crc = crc32(0, huge.data() + 12, 17);
    for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));

    // A flat picture compresses to under 100,000 bytes, yet at three bytes a pixel it holds
    // 12,000,000 bytes. That is about three times the 4 << 20 = 4,194,304 of the second limit, so
    // only the header's size can refuse it.
    const PixelImage flat(2000, 2000);
    std::optional<std::vector<std::uint8_t>> bomb = EncodePng(flat.View());
    ASSERT_TRUE(bomb);
    ASSERT_LT(bomb->size(), 100'000u);

    for (const std::vector<std::uint8_t>* file : {&huge, &*bomb}) {
        bool allocated = false;
        DecodeDetails details;
        // The callback stands in for allocation: it records being asked and hands back an empty
        // view. Seeing allocated still false proves the refusal came first.
        const DecodeStatus status = DecodePng(
            *file,
            [&](std::int32_t, std::int32_t) {
                allocated = true;
                return Bgr24View{};
            },
            {DecodeLimits{65535, std::size_t{4} << 20}, kBackground}, details);
        EXPECT_EQ(status, DecodeStatus::TooLarge);
        EXPECT_FALSE(allocated);
    }
}

TEST(PngCodec, ACutOrDamagedFileIsUnreadable) {
    const std::vector<std::uint8_t> file = ReadImageFixture("interlaced.png");
    // Half the file ends mid-stream. Flipping bits with 0x55 keeps the length but breaks a
    // checksum. Empty input has no signature at all.
    const std::vector<std::uint8_t> cut(file.begin(), file.begin() + file.size() / 2);
    EXPECT_EQ(Decode(cut).status, DecodeStatus::Unreadable);
    std::vector<std::uint8_t> damaged = file;
    damaged[damaged.size() / 2] ^= 0x55;  // inside the image data: its checksum fails
    EXPECT_EQ(Decode(damaged).status, DecodeStatus::Unreadable);
    EXPECT_EQ(Decode({}).status, DecodeStatus::Unreadable);
}

TEST(PngCodec, WritesLosslessTwentyFourBitFiles) {
    PixelImage picture(7, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            const auto p = Pattern(x, y);
            // PixelImage stores each pixel as blue, green, red, so the pattern's channels are
            // written in reverse order.
            std::uint8_t* pixel = picture.View().At(x, y);
            pixel[0] = static_cast<std::uint8_t>(p.blue);
            pixel[1] = static_cast<std::uint8_t>(p.green);
            pixel[2] = static_cast<std::uint8_t>(p.red);
        }
    }
    const std::optional<std::vector<std::uint8_t>> file = EncodePng(picture.View());
    ASSERT_TRUE(file);
    // Byte 25 is IHDR's colour-type field (16 + 4 width + 4 height + 1 bit depth).
    EXPECT_EQ((*file)[25], 2);  // colour type: truecolour
    const testing::DecodedPicture decoded = Decode(*file);
    ASSERT_EQ(decoded.status, DecodeStatus::Decoded);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(PixelAt(decoded.image->View(), x, y), Expected(Kind::Opaque, x, y));
    }
    // An empty view has nothing to encode, and the encoder answers with no file.
    EXPECT_FALSE(EncodePng(Bgr24View{}));
}

}  // namespace
}  // namespace tessera::codecs
