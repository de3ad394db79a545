/*
 * Checks how image formats follow file names. LowerExtension takes the last dot of the last
 * component and folds only ASCII letters. FormatOfPath maps the known extensions to a format and
 * anything else to Unknown. Each writer's file-name helper adds its own extension unless that
 * extension is already there in any case.
 */
#include "core/codecs/image_format.h"

#include <gtest/gtest.h>

namespace tessera::codecs {
namespace {

TEST(ImageFormatTest, ExtensionIsTheLastDotOfTheFileName) {
    EXPECT_EQ(LowerExtension(L"C:\\pics\\Photo.JPG"), L".jpg");
    EXPECT_EQ(LowerExtension(L"C:\\pics.d\\photo"), L"");
    // The dot sits in a folder before "/", so there is no extension.
    EXPECT_EQ(LowerExtension(L"a.b/photo"), L"");
    EXPECT_EQ(LowerExtension(L"C:photo"), L"");
    EXPECT_EQ(LowerExtension(L"archive.tar.GZ"), L".gz");
    EXPECT_EQ(LowerExtension(L"写真.ＢＭＰ"), L".ＢＭＰ");  // only ASCII letters are folded
}

TEST(ImageFormatTest, FormatOfAPathFollowsItsExtension) {
    EXPECT_EQ(FormatOfPath(L"x.bmp"), ImageFormat::Bmp);
    EXPECT_EQ(FormatOfPath(L"x.JPEG"), ImageFormat::Jpeg);
    EXPECT_EQ(FormatOfPath(L"x.jpg"), ImageFormat::Jpeg);
    EXPECT_EQ(FormatOfPath(L"x.Gif"), ImageFormat::Gif);
    EXPECT_EQ(FormatOfPath(L"x.ico"), ImageFormat::Icon);
    EXPECT_EQ(FormatOfPath(L"x.tiff"), ImageFormat::Tiff);
    // ".jpe" is not recognised, and in "a.png\\x" the last component has no extension.
    for (const wchar_t* other : {L"x", L"x.bmp.txt", L"x.jpe", L"a.png\\x"}) {
        EXPECT_EQ(FormatOfPath(other), ImageFormat::Unknown) << other;
    }
}

TEST(ImageFormatTest, WritersNameTheirFiles) {
    EXPECT_EQ(BmpFileName(L"pic"), L"pic.bmp");
    EXPECT_EQ(BmpFileName(L"pic.png"), L"pic.png.bmp");
    EXPECT_EQ(BmpFileName(L"PIC.BMP"), L"PIC.BMP");
    EXPECT_EQ(GifFileName(L"a.b\\pic"), L"a.b\\pic.gif");
    EXPECT_EQ(GifFileName(L"pic.GIF"), L"pic.GIF");
    // ".jpg" counts as the same format, so its dot is replaced by ".jpeg". Any other extension
    // keeps its place and gets ".jpeg" appended.
    EXPECT_EQ(JpegFileName(L"pic.jpg"), L"pic.jpeg");
    EXPECT_EQ(JpegFileName(L"pic.JPG"), L"pic.jpeg");
    EXPECT_EQ(JpegFileName(L"PIC.JPEG"), L"PIC.JPEG");
    EXPECT_EQ(JpegFileName(L"pic.bmp"), L"pic.bmp.jpeg");
    EXPECT_EQ(JpegFileName(L"pic"), L"pic.jpeg");
}

}  // namespace
}  // namespace tessera::codecs
