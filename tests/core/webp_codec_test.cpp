/*
 * Decodes WebP fixtures through the shared test decoder with a fixed background colour and checks
 * the pixels against the fixtures' pattern. Lossless files and the first frame of an animation
 * must match exactly, and transparent pixels must be composed over the background. Lossy files
 * must stay within a per-channel tolerance. Cut, empty and oversized input must be refused with a
 * status.
 */
#include "core/codecs/webp_codec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "core/image_fixtures.h"

namespace tessera::codecs {
namespace {

using testing::Over;
using testing::Pattern;
using testing::PixelAt;
using testing::ReadImageFixture;

// Every channel differs, so composing onto the wrong value in any channel shows up.
constexpr Color kBackground = MakeRgb(10, 250, 90);

testing::DecodedPicture Decode(const std::vector<std::uint8_t>& file,
                               const DecodeLimits& limits = {}) {
    return testing::DecodeWith(DecodeWebP, file, {limits, kBackground});
}

// Drops the pattern's alpha for comparisons with opaque fixtures.
Color PatternColor(int x, int y) {
    const auto p = Pattern(x, y);
    return MakeRgb(p.red, p.green, p.blue);
}

TEST(WebPCodec, LosslessFilesAndTheFirstFrameOfAnAnimationGiveThePatternExactly) {
    for (const char* name : {"lossless.webp", "animated.webp"}) {
        SCOPED_TRACE(name);
        const testing::DecodedPicture decoded = Decode(ReadImageFixture(name));
        ASSERT_EQ(decoded.status, DecodeStatus::Decoded);
        ASSERT_EQ(decoded.image->Width(), 5);
        ASSERT_EQ(decoded.image->Height(), 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(PixelAt(decoded.image->View(), x, y), PatternColor(x, y));
        }
    }
}

TEST(WebPCodec, TransparencyIsComposedOntoTheBackground) {
    const testing::DecodedPicture decoded = Decode(ReadImageFixture("lossless-alpha.webp"));
    ASSERT_EQ(decoded.status, DecodeStatus::Decoded);
    EXPECT_TRUE(decoded.details.composedAlpha);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const auto p = Pattern(x, y);
            EXPECT_EQ(PixelAt(decoded.image->View(), x, y),
                      MakeRgb(Over(p.red, p.alpha, 10), Over(p.green, p.alpha, 250),
                              Over(p.blue, p.alpha, 90)));
        }
    }
}

// Lossy coding moves the channels a little; the smooth picture of the fixture
// (red x * 16, green y * 16, blue 128) stays close everywhere.
TEST(WebPCodec, LossyFilesStayCloseToThePattern) {
    const testing::DecodedPicture decoded = Decode(ReadImageFixture("lossy.webp"));
    ASSERT_EQ(decoded.status, DecodeStatus::Decoded);
    ASSERT_EQ(decoded.image->Width(), 16);
    ASSERT_EQ(decoded.image->Height(), 16);
    int worst = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const Color got = PixelAt(decoded.image->View(), x, y);
            worst = std::max({worst, std::abs(RedOf(got) - x * 16), std::abs(GreenOf(got) - y * 16),
                              std::abs(BlueOf(got) - 128)});
        }
    }
    // The worst difference over all 256 pixels and three channels must stay below 24.
    EXPECT_LT(worst, 24);
}

TEST(WebPCodec, RefusesCutFilesAndSizesBeyondTheLimits) {
    const std::vector<std::uint8_t> file = ReadImageFixture("lossy.webp");
    // Half of a valid file and an empty file are both Unreadable, not a partial picture.
    EXPECT_EQ(Decode({file.begin(), file.begin() + file.size() / 2}).status,
              DecodeStatus::Unreadable);
    EXPECT_EQ(Decode({}).status, DecodeStatus::Unreadable);
    // A first limit of 15 is below the 16-pixel size, so the lossy file is TooLarge. The animation
    // is also refused under a second limit of 60.
    EXPECT_EQ(Decode(file, DecodeLimits{15, std::size_t{1} << 20}).status, DecodeStatus::TooLarge);
    EXPECT_EQ(Decode(ReadImageFixture("animated.webp"), DecodeLimits{65535, 60}).status,
              DecodeStatus::TooLarge);
}

}  // namespace
}  // namespace tessera::codecs
