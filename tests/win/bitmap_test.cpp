/*
 * Checks that a Bitmap is a 24-bit top-down DIB section selected into its own memory DC, so GDI
 * calls on Dc() and writes through Pixels() see the same bytes. Also covers how moves hand over
 * and free the section, cloning and ConvertTo24, empty and invalid sizes, and how system colour
 * references resolve.
 */
#include "win/imaging/bitmap.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tessera::win {
namespace {

TEST(BitmapTest, IsATopDownDibSectionSelectedIntoItsCanvas) {
    Bitmap bitmap(5, 3);
    ASSERT_EQ(bitmap.Width(), 5);
    ASSERT_EQ(bitmap.Height(), 3);
    DIBSECTION section{};
    ASSERT_EQ(GetObjectW(bitmap.Handle(), sizeof section, &section),
              static_cast<int>(sizeof section));
    EXPECT_EQ(section.dsBmih.biBitCount, 24);
    EXPECT_EQ(GetCurrentObject(bitmap.Dc(), OBJ_BITMAP), bitmap.Handle());
    // A row of width 5 holds 5 * 3 = 15 bytes, rounded up to the 4-byte multiple 16.
    EXPECT_EQ(bitmap.Pixels().stride, 16);
    EXPECT_EQ(bitmap.BrushColor(), kWhite);

    // GDI drawing and the pixel view see the same memory: the view is top-down BGR.
    SetPixelV(bitmap.Dc(), 4, 0, RGB(10, 20, 30));
    // The view is in blue, green, red order, so RGB(10, 20, 30) reads back as 30, 20, 10.
    const std::uint8_t* p = bitmap.Pixels().At(4, 0);
    EXPECT_EQ(p[0], 30);
    EXPECT_EQ(p[1], 20);
    EXPECT_EQ(p[2], 10);
    // Row 2 is the bottom row, and GDI sees it at y = 2, which shows the view is top-down.
    bitmap.Pixels().At(0, 2)[2] = 200;
    EXPECT_EQ(GetPixel(bitmap.Dc(), 0, 2), RGB(200, 0, 0));
}

TEST(BitmapTest, MovesHandOverTheCanvasAndFreeTheSectionOnce) {
    Bitmap first(4, 4);
    first.SetBrushColor(MakeRgb(1, 2, 3));
    first.SetTransparent(true, MakeRgb(9, 9, 9));
    const HBITMAP section = first.Handle();
    Bitmap second(std::move(first));
    EXPECT_TRUE(first.Empty());
    EXPECT_EQ(second.Handle(), section);
    EXPECT_EQ(second.BrushColor(), MakeRgb(1, 2, 3));
    EXPECT_TRUE(second.Transparent());
    second = Bitmap(2, 2);
    // GetObjectType returning 0 shows that the handle no longer names a GDI object.
    EXPECT_EQ(GetObjectType(section), 0u);  // the old section was deleted
    first.Reset(3, 1);                      // a moved-from bitmap is usable again
    EXPECT_EQ(first.Pixels().width, 3);
}

TEST(BitmapTest, ClonesAndConvertsFormats) {
    Bitmap wide(3, 2, PixelFormat::Bgrx32);
    // Pixels() gives a 24-bit view only, so a Bgrx32 bitmap throws.
    EXPECT_THROW(wide.Pixels(), std::logic_error);
    // 4 * 2 + Stride() is byte 0 of pixel (2, 1), its blue byte.
    wide.Bits()[4 * 2 + wide.Stride()] = 77;  // blue of (2, 1)
    wide.SetBrushColor(MakeRgb(5, 6, 7));
    Bitmap copy = wide.Clone();
    EXPECT_NE(copy.Handle(), wide.Handle());
    EXPECT_EQ(copy.Format(), PixelFormat::Bgrx32);
    copy.ConvertTo24();
    EXPECT_EQ(copy.Format(), PixelFormat::Bgr24);
    EXPECT_EQ(copy.Pixels().At(2, 1)[0], 77);
    EXPECT_EQ(copy.BrushColor(), MakeRgb(5, 6, 7));
}

TEST(BitmapTest, EmptyAndInvalidSizes) {
    Bitmap empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_TRUE(empty.Pixels().Empty());
    // Even an empty bitmap has a device context.
    EXPECT_NE(empty.Dc(), nullptr);
    // A zero width keeps the height of 7 but still counts as Empty.
    empty.Reset(0, 7);
    EXPECT_EQ(empty.Height(), 7);
    EXPECT_TRUE(empty.Empty());
    EXPECT_THROW(empty.Reset(-1, 1), std::range_error);
    EXPECT_THROW(empty.Reset(0x7FFFFFFF, 0x7FFFFFFF), std::overflow_error);
}

TEST(BitmapTest, ResolvesSystemColourReferences) {
    EXPECT_EQ(ResolveColor(MakeRgb(1, 2, 3)), MakeRgb(1, 2, 3));
    EXPECT_EQ(ResolveColor(kDesktopBackgroundRef), GetSysColor(COLOR_BACKGROUND));
}

}  // namespace
}  // namespace tessera::win
