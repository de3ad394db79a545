// EDID base blocks of real monitors, and the ways a block goes wrong: every bad block is
// refused whole, and sizes that carry no size fall back to what the block does say.
#include "core/desk/edid.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "support/recorded_edids.h"

namespace tessera {
namespace {

using testing::EdidBlock;

std::vector<std::uint8_t> Bytes(const EdidBlock& block) {
    return {block.begin(), block.end()};
}

// A changed block made valid again: the last byte balances the sum.
std::vector<std::uint8_t> WithChecksum(std::vector<std::uint8_t> bytes) {
    const unsigned sum = std::accumulate(bytes.begin(), bytes.begin() + 127, 0u);
    bytes[127] = static_cast<std::uint8_t>((256 - sum % 256) % 256);
    return bytes;
}

TEST(ParseEdid, ReadsMakerModelSerialsAndTheTimingsImageSize) {
    const auto dell = ParseEdid(Bytes(testing::kDellP2415Q));
    ASSERT_TRUE(dell);
    EXPECT_EQ(dell->manufacturer, L"DEL");
    EXPECT_EQ(dell->productCode, 0xA0BE);
    EXPECT_EQ(dell->serialNumber, 0x304C4C42u);
    EXPECT_EQ(dell->serialText, L"G3D7F68O0LLB");
    EXPECT_EQ(dell->name, L"DELL P2415Q");
    EXPECT_EQ(dell->screenSize, (MmSize{527, 296}));  // the basic size says 53 x 30 cm

    const auto asus = ParseEdid(Bytes(testing::kAsusVw246));
    ASSERT_TRUE(asus);
    EXPECT_EQ(asus->manufacturer, L"ACI");
    EXPECT_EQ(asus->serialText, L"92LMQS002302");
    EXPECT_EQ(asus->name, L"VW246");
    EXPECT_EQ(asus->screenSize, (MmSize{531, 299}));

    const auto kogan = ParseEdid(Bytes(testing::kKoganKaled24));
    ASSERT_TRUE(kogan);
    EXPECT_EQ(kogan->serialNumber, 0u);
    EXPECT_TRUE(kogan->serialText.empty());
    EXPECT_EQ(kogan->screenSize, (MmSize{477, 268}));
}

TEST(ParseEdid, SizesThatAreNoSizesFallBackToTheBasicSizeOrToNone) {
    // The timing's "4 x 3 mm" and "160 x 90 mm" are aspect ratios: the basic size counts.
    EXPECT_EQ(ParseEdid(Bytes(testing::kKdsVs555))->screenSize, (MmSize{280, 210}));
    EXPECT_EQ(ParseEdid(Bytes(testing::kSamsungUe40))->screenSize, (MmSize{890, 500}));
    // Zero everywhere: the block is good, the size unknown.
    const auto sharp = ParseEdid(Bytes(testing::kSharpLc70Vga));
    ASSERT_TRUE(sharp);
    EXPECT_EQ(sharp->name, L"SHARP LCD");
    EXPECT_FALSE(sharp->screenSize);

    // EDID 1.4 without a size: one basic byte zero makes the other an aspect ratio.
    std::vector<std::uint8_t> ratioOnly = Bytes(testing::kDellP2415Q);
    ratioOnly[21] = 79;  // landscape 1.78 : 1
    ratioOnly[22] = 0;
    ratioOnly[54 + 12] = ratioOnly[54 + 13] = ratioOnly[54 + 14] = 0;  // no timing size
    const auto ratio = ParseEdid(WithChecksum(ratioOnly));
    ASSERT_TRUE(ratio);
    EXPECT_FALSE(ratio->screenSize);
    EXPECT_EQ(ratio->serialText, L"G3D7F68O0LLB");

    // With the timing's size gone, the basic size in centimetres stands in.
    std::vector<std::uint8_t> basicOnly = Bytes(testing::kDellP2415Q);
    basicOnly[54 + 12] = basicOnly[54 + 13] = basicOnly[54 + 14] = 0;
    EXPECT_EQ(ParseEdid(WithChecksum(basicOnly))->screenSize, (MmSize{530, 300}));
}

TEST(ParseEdid, RefusesTruncatedCorruptedAndForeignBlocks) {
    const std::vector<std::uint8_t> good = Bytes(testing::kDellP2415Q);
    EXPECT_FALSE(ParseEdid({}));
    EXPECT_FALSE(ParseEdid(std::vector<std::uint8_t>(good.begin(), good.begin() + 127)));
    std::vector<std::uint8_t> flipped = good;
    flipped[70] ^= 0x01;  // one bit of the serial text
    EXPECT_FALSE(ParseEdid(flipped));
    std::vector<std::uint8_t> header = good;
    header[0] = 0x01;
    EXPECT_FALSE(ParseEdid(WithChecksum(header)));
    // Extension blocks after the base block are no reason to refuse it.
    std::vector<std::uint8_t> extended = good;
    extended.resize(256, 0x5A);
    EXPECT_TRUE(ParseEdid(extended));
}

}  // namespace
}  // namespace tessera
