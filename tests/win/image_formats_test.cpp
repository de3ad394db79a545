/*
 * Checks that pictures of each supported kind load through ReadImageFile with the expected pixels
 * and format name. It also checks the lists of readable and writable formats and their file-dialog
 * filter, the failure reason for a format the system cannot decode, and the conversion of
 * wallpaper pictures to BMP. ExpectPattern compares every pixel of a loaded bitmap with the shared
 * fixture pattern composited over kBackground, which is also the background passed to the reader.
 */
#include "win/imaging/image_formats.h"

#include <gtest/gtest.h>

#include "core/codecs/format_filters.h"
#include "core/image_fixtures.h"
#include "support/windows_helpers.h"
#include "win/desktop/wallpaper_bmp.h"
#include "win/imaging/image_files.h"

namespace tessera::win {
namespace {

using testing::Over;
using testing::Pattern;
using testing::PixelAt;
using testing::TempFolder;

// The components 30, 60 and 90 are repeated literally in ExpectPattern, so changing this colour
// requires changing those literals too.
constexpr Color kBackground = MakeRgb(30, 60, 90);

void ExpectPattern(const Bitmap& bitmap, int width, int height, bool graded) {
    ASSERT_EQ(bitmap.Width(), width);
    ASSERT_EQ(bitmap.Height(), height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto p = Pattern(x, y);
            // Fixtures without graded alpha are compared with alpha forced to 255, while graded
            // ones use the pattern's own alpha.
            const int a = graded ? p.alpha : 255;
            ASSERT_EQ(PixelAt(bitmap.Pixels(), x, y),
                      MakeRgb(Over(p.red, a, 30), Over(p.green, a, 60), Over(p.blue, a, 90)))
                << x << "," << y;
        }
    }
}

// PNG and WebP through the table's decoders, TIFF through the system's codecs (Wine's
// imaging component reads it), a PNG named .jpg by its content.
TEST(ImageFormats, EveryKindOfPictureLoadsWithTheReferencePixels) {
    struct Case {
        const char* file;
        int width, height;
        bool graded;
        const wchar_t* format;
    };
    const Case cases[] = {
        {"rgb16.png", 5, 3, false, L"PNG"},      {"interlaced-alpha.png", 9, 9, true, L"PNG"},
        {"png-named.jpg", 5, 3, false, L"PNG"},  {"lossless-alpha.webp", 5, 3, true, L"WebP"},
        {"animated.webp", 5, 3, false, L"WebP"}, {"rgb8.tif", 5, 3, false, L"TIFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Bitmap bitmap;
        const LoadResult read =
            ReadImageFile(bitmap, testing::ImageFixtureWidePath(c.file), kBackground);
        // The result converts to true on success. On failure the message shows the reason text.
        ASSERT_TRUE(read) << LoadFailureReason(read);
        // For png-named.jpg the format must be PNG, which shows that detection follows the content
        // rather than the name.
        EXPECT_EQ(read.format, c.format);
        ExpectPattern(bitmap, c.width, c.height, c.graded);
    }
}

TEST(ImageFormats, TheSystemsFormatsJoinTheTables) {
    const std::wstring names = codecs::JoinNames(ReadableImageFormats(), L",");
    // The fixed formats lead the list in this order, and formats added from the system come after
    // them.
    EXPECT_TRUE(names.starts_with(L"BMP,GIF,JPEG,PNG,TIFF,WebP,ICO")) << names;
    EXPECT_TRUE(IsReadableImageName(L"C:\\スキャン\\page.TIFF"));
    EXPECT_TRUE(IsReadableImageName(L"shot.WebP"));
    EXPECT_FALSE(IsReadableImageName(L"notes.txt"));
    EXPECT_TRUE(IsWritableImageName(L"x.PNG"));
    EXPECT_FALSE(IsWritableImageName(L"x.webp"));
    const auto entries = codecs::OpenFilterEntries(ReadableImageFormats());
    EXPECT_EQ(entries.front().name, codecs::kAllImagesName);
    // Both TIFF extensions must appear in the first, all-images filter entry.
    EXPECT_NE(entries.front().patterns.find(L"*.tif;*.tiff"), std::wstring::npos);
}

// A format that this system has no codec for is named in the reason.
TEST(ImageFormats, AFormatWithoutACodecIsNamed) {
    // When the system can decode HEIF, the no-decoder path cannot be reached, so the test is
    // skipped.
    if (codecs::HasExtensionOf(ReadableImageFormats(), L"x.heic"))
        GTEST_SKIP() << "this system decodes HEIF";
    TempFolder folder;
    // The explicit length of 24 keeps the embedded zero bytes. The literal is split because 'f' is
    // a hex digit and would otherwise extend the \x18 escape.
    const std::string heif(
        "\0\0\0\x18"
        "ftypheic\0\0\0\0mif1heic",
        24);
    testing::WriteFileBytes(folder.File(L"phone.heic"), heif + std::string(64, '\0'));
    Bitmap bitmap;
    const LoadResult read = ReadImageFile(bitmap, folder.File(L"phone.heic"));
    EXPECT_EQ(read.status, LoadStatus::NoDecoder);
    EXPECT_EQ(LoadFailureReason(read),
              L"HEIF の画像です。Windows にこの形式のデコーダーがないため読み込めません");
    // A failed read leaves the bitmap empty.
    EXPECT_TRUE(bitmap.Empty());
}

// A BMP is registered as it is; another picture becomes a 24-bit BMP, which a picture
// that cannot be read leaves as it was.
TEST(WallpaperBmp, PicturesOfOtherFormatsAreConvertedOnce) {
    TempFolder folder;
    const std::wstring converted = folder.File(L"tessera.wallpaper.bmp");
    std::wstring failure;
    const std::wstring png = testing::ImageFixtureWidePath("rgba8.png");
    // A PNG is converted and the path of the converted file is returned.
    EXPECT_EQ(WallpaperBmpOf(png, kBackground, converted, failure), converted);
    EXPECT_EQ(FormatOfFile(converted), codecs::ImageFormat::Bmp);
    Bitmap written;
    ASSERT_TRUE(LoadImageFile(written, converted));
    ExpectPattern(written, 5, 3, true);
    // A file that is already a BMP is returned as it is, and the other output path is not used.
    EXPECT_EQ(WallpaperBmpOf(converted, kWhite, folder.File(L"other.bmp"), failure), converted);

    // Only the PNG signature is written, so decoding fails after detection.
    testing::WriteFileBytes(folder.File(L"broken.png"), "\x89PNG\r\n\x1A\n");
    EXPECT_FALSE(WallpaperBmpOf(folder.File(L"broken.png"), kWhite, converted, failure));
    EXPECT_EQ(failure, L"PNG の画像が壊れているか、途中で切れています");
    // The failed conversion did not overwrite the earlier converted file.
    ASSERT_TRUE(LoadImageFile(written, converted));
    ExpectPattern(written, 5, 3, true);
}

}  // namespace
}  // namespace tessera::win
