#include "core/codecs/jpeg_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include <jpeglib.h>

namespace tessera::codecs {
namespace {

PixelImage Gradient(int width, int height) {
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.View().At(x, y);
            p[0] = static_cast<std::uint8_t>(x * 255 / (width - 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / (height - 1));
            p[2] = 200;
        }
    }
    return image;
}

TEST(JpegCodecTest, RoundTripKeepsSizeAndColours) {
    const PixelImage source = Gradient(37, 23);  // not a multiple of the 8x8 blocks
    const auto file = EncodeJpeg(source.View(), 95);
    ASSERT_TRUE(file);
    EXPECT_EQ((*file)[0], 0xFF);
    EXPECT_EQ((*file)[1], 0xD8);
    std::optional<PixelImage> image;
    ASSERT_TRUE(DecodeJpeg(*file, AllocateInto(image)));
    ASSERT_EQ(image->Width(), 37);
    ASSERT_EQ(image->Height(), 23);
    int worst = 0;
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 37; ++x) {
            for (int c = 0; c < 3; ++c) {
                worst = std::max(worst,
                                 std::abs(image->View().At(x, y)[c] - source.View().At(x, y)[c]));
            }
        }
    }
    EXPECT_LE(worst, 12);
}

TEST(JpegCodecTest, QualityIsClampedToOneToHundred) {
    EXPECT_EQ(ClampJpegQuality(0), 1);
    EXPECT_EQ(ClampJpegQuality(-7), 1);
    EXPECT_EQ(ClampJpegQuality(150), 100);
    EXPECT_EQ(ClampJpegQuality(55), 55);
    const PixelImage source = Gradient(64, 64);
    EXPECT_EQ(EncodeJpeg(source.View(), 0), EncodeJpeg(source.View(), 1));
    EXPECT_EQ(EncodeJpeg(source.View(), 150), EncodeJpeg(source.View(), 100));
    EXPECT_LT(EncodeJpeg(source.View(), 1)->size(), EncodeJpeg(source.View(), 100)->size());
}

// Makes the frame header (SOF marker `marker`) claim width x height pixels.
void ClaimFrameSize(std::vector<std::uint8_t>& file, std::uint8_t marker, std::uint16_t width,
                    std::uint16_t height) {
    std::size_t sof = 2;
    while (!(file[sof] == 0xFF && file[sof + 1] == marker)) ++sof;
    file[sof + 5] = static_cast<std::uint8_t>(height >> 8);
    file[sof + 6] = static_cast<std::uint8_t>(height);
    file[sof + 7] = static_cast<std::uint8_t>(width >> 8);
    file[sof + 8] = static_cast<std::uint8_t>(width);
}

TEST(JpegCodecTest, RefusesGarbageAndHugeFramesWithoutAllocating) {
    auto file = *EncodeJpeg(Gradient(16, 16).View(), 80);
    // The SOF0 marker holds the height and width; a claimed 65500 x 65500 frame would
    // need 12 GiB.
    ClaimFrameSize(file, 0xC0, 65500, 65500);
    const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'};
    for (const auto& bytes :
         {file, text, std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{0xFF, 0xD8}}) {
        int allocations = 0;
        const PixelAllocator allocate = [&](std::int32_t, std::int32_t) -> Bgr24View {
            ++allocations;
            return {};
        };
        EXPECT_FALSE(DecodeJpeg(bytes, allocate));
        EXPECT_EQ(allocations, 0);
    }
}

// Compresses rows with libjpeg itself, for files our encoder does not write.
// `configure` runs after the defaults are set; `row(y)` gives row y's samples.
std::vector<std::uint8_t> CompressWithLibjpeg(
    int width, int height, int components, J_COLOR_SPACE space,
    const std::function<void(jpeg_compress_struct&)>& configure,
    const std::function<const std::uint8_t*(int)>& row) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    configure(info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW samples = const_cast<std::uint8_t*>(row(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &samples, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

std::vector<std::uint8_t> ProgressiveJpeg(const PixelImage& image) {
    return CompressWithLibjpeg(
        image.Width(), image.Height(), 3, JCS_EXT_BGR,
        [](jpeg_compress_struct& info) { jpeg_simple_progression(&info); },
        [&](int y) { return image.View().Row(y); });
}

// A progressive file keeps the coefficients of its whole full-size frame. One that claims
// 8000 x 8000 pixels would need 192 MB of them even when decoded at 1/8 into 3 MB of rows;
// the decoder refuses it within the budget, and real progressive files still decode.
TEST(JpegCodecTest, AProgressiveFileIsRefusedWhenItsBuffersExceedTheBudgetAtAnyScale) {
    const DecodeLimits limits{.maxDimension = 8000, .maxDecodedBytes = std::size_t{16} << 20};
    const auto eighth = [](std::int32_t, std::int32_t) { return 1; };
    const auto real = ProgressiveJpeg(Gradient(64, 48));
    std::optional<PixelImage> image;
    ASSERT_TRUE(DecodeJpegScaled(real, eighth, AllocateInto(image), limits));
    EXPECT_EQ(image->Width(), 8);
    ASSERT_TRUE(DecodeJpeg(real, AllocateInto(image), limits));
    EXPECT_EQ(image->Width(), 64);

    auto huge = real;
    ClaimFrameSize(huge, 0xC2, 8000, 8000);
    std::optional<PixelImage> reduced;
    EXPECT_FALSE(DecodeJpegScaled(huge, eighth, AllocateInto(reduced), limits));
    EXPECT_FALSE(DecodeJpeg(huge, AllocateInto(reduced), limits));
}

// A reader on another thread learns of the allocation, then of every row in order.
TEST(JpegCodecTest, ReportsTheAllocationAndThenEachDecodedRow) {
    const auto file = *EncodeJpeg(Gradient(40, 30).View(), 90);
    std::vector<std::int32_t> reported;
    std::optional<PixelImage> image;
    ASSERT_TRUE(DecodeJpegScaled(
        file, [](std::int32_t, std::int32_t) { return 4; }, AllocateInto(image), {},
        [&](std::int32_t rows) {
            reported.push_back(rows);
            return true;
        }));
    ASSERT_EQ(image->Height(), 15);
    ASSERT_EQ(reported.size(), 16u);
    for (std::size_t i = 0; i < reported.size(); ++i)
        EXPECT_EQ(reported[i], static_cast<std::int32_t>(i));
}

// A reader that has all the rows it wants ends the decode there: it succeeds, the rows it
// has are those of the whole decode, and no more are decoded.
TEST(JpegCodecTest, AReaderThatHasItsRowsEndsTheDecodeEarly) {
    const auto file = *EncodeJpeg(Gradient(64, 48).View(), 90);
    std::optional<PixelImage> whole;
    ASSERT_TRUE(DecodeJpeg(file, AllocateInto(whole)));
    std::optional<PixelImage> part;
    std::int32_t last = -1;
    ASSERT_TRUE(DecodeJpegScaled(
        file, [](std::int32_t, std::int32_t) { return 8; }, AllocateInto(part), {},
        [&](std::int32_t rows) {
            last = rows;
            return rows < 20;
        }));
    EXPECT_EQ(last, 20);
    for (int y = 0; y < 20; ++y)
        EXPECT_EQ(0, std::memcmp(part->View().Row(y), whole->View().Row(y), 64 * 3)) << y;
    EXPECT_EQ(part->View().Row(20)[2], 0);  // as allocated: black, where the picture is red
    EXPECT_GT(whole->View().Row(20)[2], 150);
}

// Adobe CMYK files (stored inverted) decode to their RGB colour.
std::vector<std::uint8_t> CmykJpeg(const std::uint8_t cmyk[4]) {
    std::vector<std::uint8_t> row;
    for (int i = 0; i < 8; ++i) row.insert(row.end(), cmyk, cmyk + 4);
    return CompressWithLibjpeg(
        8, 8, 4, JCS_CMYK, [](jpeg_compress_struct& info) { jpeg_set_quality(&info, 100, TRUE); },
        [&](int) { return row.data(); });
}

TEST(JpegCodecTest, DecodesAdobeCmyk) {
    const std::uint8_t magenta[4] = {255, 0, 255,
                                     255};  // inverted: no cyan, full magenta, no yellow, no black
    std::optional<PixelImage> image;
    ASSERT_TRUE(DecodeJpeg(CmykJpeg(magenta), AllocateInto(image)));
    const std::uint8_t* p = image->View().At(3, 3);
    EXPECT_NEAR(p[2], 255, 3);
    EXPECT_NEAR(p[1], 0, 3);
    EXPECT_NEAR(p[0], 255, 3);
}

}  // namespace
}  // namespace tessera::codecs
