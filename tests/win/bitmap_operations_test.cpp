/*
 * Tests the bitmap turning, flipping, filling, sizing, fitting and clipboard-pasting operations
 * against a painted pattern from which each pixel's source coordinates can be read back. Paint
 * writes each pixel's x, y and their high bits into its three colour bytes, and Pixel packs those
 * bytes into one number, so comparing Pixel at a predicted target with Pixel at the source checks
 * where that pixel moved. The paste tests clear the clipboard before and after each test and put
 * their own data there. They then call PasteBitmap on a small target filled with a marker colour,
 * so a failed paste shows up as an unchanged target.
 */
#include "win/imaging/bitmap_operations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "win/imaging/clipboard.h"

namespace tessera::win {
namespace {

// A pattern in which every pixel differs from its mirror images.
void Paint(Bitmap& bitmap) {
    // Rows are found through Stride, not width times pixel size, because a row may end in padding;
    // a pixel takes 3 bytes in Bgr24 and 4 in any other format.
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
        for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
            std::uint8_t* p = bitmap.Bits() + y * bitmap.Stride() +
                              x * (bitmap.Format() == PixelFormat::Bgr24 ? 3 : 4);
            // Byte 0 holds the low 8 bits of x and byte 1 the low 8 bits of y; byte 2 holds x's
            // high bits in its low nibble and y's high bits in the next three bits, with bit 7
            // always set. For example, (299, 199) paints 43, 199, 0x81. Pixels stay distinct while
            // width is under 4096 and height under 2048.
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>((x >> 8) | ((y >> 8) << 4) | 0x80);
        }
    }
}

// Packs bytes 0 to 2 with byte 0 lowest and ignores any fourth byte, so a Bgrx32 pixel and a Bgr24
// pixel painted alike give the same number.
std::uint32_t Pixel(const Bitmap& bitmap, std::int32_t x, std::int32_t y) {
    const std::uint8_t* p =
        bitmap.Bits() + y * bitmap.Stride() + x * (bitmap.Format() == PixelFormat::Bgr24 ? 3 : 4);
    return p[0] | (p[1] << 8) | (p[2] << 16);
}

// One operation under test, whether it swaps width and height, and the destination it should give
// each source pixel.
struct TurnCase {
    const char* name;
    std::function<bool(Bitmap&)> turn;
    bool exchanges;
    // Where the source pixel (x, y) of a w x h bitmap lands.
    std::function<std::pair<int, int>(int x, int y, int w, int h)> target;
};

// For example, Rotate90 on 300 x 200 sends (0, 0) to (h - 1 - 0, 0) = (199, 0), and Rotate270
// sends it to (0, w - 1 - 0) = (0, 299).
const TurnCase kTurns[] = {
    {"Rotate90", Rotate90, true, [](int x, int y, int, int h) { return std::pair(h - 1 - y, x); }},
    {"Rotate270", Rotate270, true,
     [](int x, int y, int w, int) { return std::pair(y, w - 1 - x); }},
    {"Rotate180", Rotate180, false,
     [](int x, int y, int w, int h) { return std::pair(w - 1 - x, h - 1 - y); }},
    {"FlipHorizontal", FlipHorizontal, false,
     [](int x, int y, int w, int) { return std::pair(w - 1 - x, y); }},
    {"FlipVertical", FlipVertical, false,
     [](int x, int y, int, int h) { return std::pair(x, h - 1 - y); }},
};

// Each case gets a freshly painted 300 x 200 bitmap, because every operation changes the bitmap in
// place.
TEST(BitmapOperationsTest, TurnsMovePixelsWhereTheNameSays) {
    for (const TurnCase& c : kTurns) {
        Bitmap bitmap(300, 200);
        Paint(bitmap);
        // A Clone is kept because the turn overwrites the bitmap, and every source pixel is read
        // from the copy.
        const Bitmap before = bitmap.Clone();
        ASSERT_TRUE(c.turn(bitmap)) << c.name;
        EXPECT_EQ(bitmap.Width(), c.exchanges ? 200 : 300) << c.name;
        EXPECT_EQ(bitmap.Height(), c.exchanges ? 300 : 200) << c.name;
        // A bitmap made without a format is 24-bit, and these operations must leave it that way.
        EXPECT_EQ(bitmap.Format(), PixelFormat::Bgr24) << c.name;
        // Mismatches are counted, so a wrong mapping gives one failure per case rather than one
        // per pixel.
        int wrong = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 300; ++x) {
                const auto [tx, ty] = c.target(x, y, 300, 200);
                if (Pixel(bitmap, tx, ty) != Pixel(before, x, y)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

// Every orientation turns a bitmap as it turns the pixels of a decoded picture, so that a
// page's turned source and the same file turned again when read agree.
TEST(BitmapOperationsTest, TurningByAnOrientationMatchesTheOrientedPixels) {
    // The loop covers EXIF values 1 to 8, and the dereference requires FromExif to give an
    // orientation for each of them.
    for (int exif = 1; exif <= 8; ++exif) {
        SCOPED_TRACE(exif);
        const codecs::Orientation turn = *codecs::Orientation::FromExif(exif);
        Bitmap bitmap(30, 20);
        Paint(bitmap);
        const Size size = codecs::OrientedSize({30, 20}, turn);
        Bitmap expected(size.width, size.height);
        // OrientPixels writes the reference result into expected, sized by OrientedSize, and
        // TurnBitmap must then match it row by row.
        codecs::OrientPixels(bitmap.Pixels(), expected.Pixels(), turn);
        ASSERT_TRUE(TurnBitmap(bitmap, turn));
        ASSERT_EQ(bitmap.Width(), size.width);
        ASSERT_EQ(bitmap.Height(), size.height);
        for (int y = 0; y < size.height; ++y) {
            // Only width * 3 bytes are compared per row so that padding is ignored: a 30-wide row
            // holds 90 pixel bytes in a 92-byte stride.
            EXPECT_EQ(0, std::memcmp(bitmap.Pixels().Row(y), expected.Pixels().Row(y),
                                     static_cast<std::size_t>(size.width) * 3));
        }
    }
}

TEST(BitmapOperationsTest, QuarterTurnsPutTheTopLeftPixelInTheRightCorner) {
    Bitmap bitmap(300, 200);
    Paint(bitmap);
    const std::uint32_t topLeft = Pixel(bitmap, 0, 0);
    ASSERT_TRUE(Rotate90(bitmap));
    // After the turn the bitmap is 200 x 300, so x = 199 is its last column.
    EXPECT_EQ(Pixel(bitmap, 199, 0), topLeft);  // top-right corner
    Bitmap other(300, 200);
    Paint(other);
    ASSERT_TRUE(Rotate270(other));
    EXPECT_EQ(Pixel(other, 0, 299), topLeft);  // bottom-left corner
}

TEST(BitmapOperationsTest, HalfTurnKeepsTheFormatAndQuarterTurnGives24Bits) {
    // The bitmap starts as Bgrx32 to show which turns keep a 32-bit format and which return 24
    // bits.
    Bitmap bitmap(30, 20, PixelFormat::Bgrx32);
    Paint(bitmap);
    const std::uint32_t topLeft = Pixel(bitmap, 0, 0);
    ASSERT_TRUE(Rotate180(bitmap));
    EXPECT_EQ(bitmap.Format(), PixelFormat::Bgrx32);
    EXPECT_EQ(bitmap.Width(), 30);
    // (29, 19) is (w - 1, h - 1), where a half turn puts the top-left pixel.
    EXPECT_EQ(Pixel(bitmap, 29, 19), topLeft);
    ASSERT_TRUE(Rotate90(bitmap));
    EXPECT_EQ(bitmap.Format(), PixelFormat::Bgr24);
    EXPECT_EQ(bitmap.Width(), 20);
}

TEST(BitmapOperationsTest, FlippingTwiceGivesBackTheStartingPixels) {
    // 33 * 3 = 99 bytes per row, so each row carries one padding byte that the flip must skip and
    // the memcmp leaves out.
    Bitmap bitmap(33, 17);  // rows with padding
    Paint(bitmap);
    const Bitmap before = bitmap.Clone();
    ASSERT_TRUE(FlipHorizontal(bitmap));
    // After one flip, (0, 0) holds the old (32, 0), whose x byte differs.
    EXPECT_NE(Pixel(bitmap, 0, 0), Pixel(before, 0, 0));
    ASSERT_TRUE(FlipHorizontal(bitmap));
    for (int y = 0; y < 17; ++y)
        EXPECT_EQ(0, std::memcmp(bitmap.Pixels().Row(y), before.Pixels().Row(y), 33 * 3));
}

// Turning an empty bitmap fails, and RotateFlipBitmap rejects the value 8 even on a non-empty 2 x
// 2 bitmap.
TEST(BitmapOperationsTest, TurningAnEmptyBitmapFails) {
    Bitmap empty;
    EXPECT_FALSE(Rotate90(empty));
    EXPECT_FALSE(RotateFlipBitmap(empty, 2));
    Bitmap bitmap(2, 2);
    EXPECT_FALSE(RotateFlipBitmap(bitmap, 8));
}

// When the last argument is false, FillBitmap leaves its fill colour as the brush colour; when it
// is true, the previous brush colour is restored afterwards.
TEST(BitmapOperationsTest, FillKeepsOrRestoresTheBrushColour) {
    Bitmap bitmap(4, 3);
    bitmap.SetBrushColor(MakeRgb(1, 1, 1));
    FillBitmap(bitmap, MakeRgb(200, 100, 50), false);
    EXPECT_EQ(bitmap.BrushColor(), MakeRgb(200, 100, 50));
    // (3, 2) is the last pixel of the 4 x 3 bitmap, so the fill reached the whole bitmap.
    EXPECT_EQ(GetPixel(bitmap.Dc(), 3, 2), RGB(200, 100, 50));
    FillBitmap(bitmap, MakeRgb(7, 8, 9), true);
    EXPECT_EQ(bitmap.BrushColor(), MakeRgb(200, 100, 50));
    EXPECT_EQ(GetPixel(bitmap.Dc(), 0, 0), RGB(7, 8, 9));

    // A system-colour reference is kept as the brush colour and drawn as its value.
    FillRectColor(bitmap, Rect{1, 1, 3, 2}, kDesktopBackgroundRef, false);
    EXPECT_EQ(bitmap.BrushColor(), kDesktopBackgroundRef);
    EXPECT_EQ(GetPixel(bitmap.Dc(), 2, 1), GetSysColor(COLOR_BACKGROUND));
    EXPECT_EQ(GetPixel(bitmap.Dc(), 3, 1), RGB(7, 8, 9));  // right edge excluded
}

// SetBitmapSize replaces the pixels with new white ones of the given size and format; with no
// format argument, a 0 x 0 size leaves the bitmap Empty.
TEST(BitmapOperationsTest, SetBitmapSizeGivesFreshWhitePixels) {
    Bitmap bitmap(2, 2);
    SetBitmapSize(bitmap, 5, 4, PixelFormat::Bgr24);
    EXPECT_EQ(bitmap.Width(), 5);
    EXPECT_EQ(bitmap.Height(), 4);
    EXPECT_EQ(GetPixel(bitmap.Dc(), 4, 3), RGB(255, 255, 255));
    SetBitmapSize(bitmap, 6, 1, PixelFormat::Bgrx32);
    EXPECT_EQ(bitmap.Format(), PixelFormat::Bgrx32);
    SetBitmapSize(bitmap, 0, 0);
    EXPECT_TRUE(bitmap.Empty());
}

// FitSize scales a size to fit a box while keeping its aspect ratio: 400 x 100 into 200 x 200
// scales by 200 / 400 to give 200 x 50, and a zero or negative side gives 0 x 0.
TEST(BitmapOperationsTest, FitSizeAndFitInside) {
    EXPECT_EQ(FitSize(0, 100, 200, 200), (Size{0, 0}));
    EXPECT_EQ(FitSize(100, -1, 200, 200), (Size{0, 0}));
    EXPECT_EQ(FitSize(400, 100, 200, 200), (Size{200, 50}));
    EXPECT_EQ(FitSize(Size{100, 400}, Rect{10, 10, 210, 210}), (Size{50, 200}));
    Bitmap bitmap(400, 100);
    // The rect is 200 wide (from -100 to 100) and 200 high, so only its size counts, not its
    // position.
    EXPECT_EQ(FitSize(bitmap, Rect{-100, 0, 100, 200}), (Size{200, 50}));
    EXPECT_EQ(FitSize(bitmap, 200, 200), (Size{200, 50}));
    // FitInside centres the fitted size: (200 - 50) / 2 = 75 from the top, and x is 0 because the
    // width fills the box.
    EXPECT_EQ(FitInside(bitmap, 200, 200), (FitRect{0, 75, 200, 50}));
    // (101 - 50) / 2 is 25.5, and integer division gives 25.
    EXPECT_EQ(FitInside(bitmap, 200, 101), (FitRect{0, 25, 200, 50}));  // div truncates
    Bitmap empty;
    // An empty bitmap, or one with zero width, gives a default FitRect.
    EXPECT_EQ(FitInside(empty, 200, 200), (FitRect{}));
    Bitmap line(0, 5);
    EXPECT_EQ(FitInside(line, 200, 200), (FitRect{}));
}

// The clipboard tests put their image there themselves, as another program would.
class PasteTest : public ::testing::Test {
protected:
    // Clearing before and after each test keeps one test's clipboard data from reaching the next.
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        ClipboardSession session;
        ASSERT_TRUE(session.Opened());
        EmptyClipboard();
    }
    // In Win32, EmptyClipboard must come before SetClipboardData, and once SetClipboardData
    // succeeds the system owns the handle, so callers do not free it.
    static void Put(UINT format, HANDLE data) {
        ClipboardSession session;
        ASSERT_TRUE(session.Opened());
        EmptyClipboard();
        ASSERT_TRUE(SetClipboardData(format, data));
    }
    // A 3 x 3 target of colour (1, 2, 3), with its brush colour restored, lets a test see whether
    // a paste changed it.
    static Bitmap Target() {
        Bitmap target(3, 3);
        FillBitmap(target, MakeRgb(1, 2, 3), true);
        return target;
    }
};

TEST_F(PasteTest, PastesACfBitmap) {
    Bitmap source(7, 5);
    Paint(source);
    HDC screen = GetDC(nullptr);
    // A device-dependent bitmap compatible with the screen, as another program would place as
    // CF_BITMAP.
    HBITMAP ddb = CreateCompatibleBitmap(screen, 7, 5);
    ReleaseDC(nullptr, screen);
    {
        UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
        ScopedSelect select(dc.get(), ddb);
        // The painted source is copied into the device-dependent bitmap through a memory DC, and
        // the memory DC and the selection end with this scope, before the bitmap goes to the
        // clipboard.
        BitBlt(dc.get(), 0, 0, 7, 5, source.Dc(), 0, 0, SRCCOPY);
    }
    // The clipboard now owns ddb, so the test does not delete it.
    Put(CF_BITMAP, ddb);
    Bitmap target = Target();
    ASSERT_TRUE(PasteBitmap(target));
    ASSERT_EQ(target.Width(), 7);
    ASSERT_EQ(target.Height(), 5);
    EXPECT_EQ(Pixel(target, 6, 4), Pixel(source, 6, 4));
    EXPECT_EQ(Pixel(target, 3, 0), Pixel(source, 3, 0));
}

TEST_F(PasteTest, PastesACfDibWithAPalette) {
    // A bottom-up 2 x 2 DIB at 8 bits per pixel: indices 1 2 / 0 1 from the top.
    const std::size_t size = sizeof(BITMAPINFOHEADER) + 3 * 4 + 2 * 4;
    // Zero-filled, so palette entry 0 stays black and the reserved and padding bytes are 0.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* bytes = static_cast<std::uint8_t*>(GlobalLock(memory));
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(bytes);
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = 2;
    header->biHeight = 2;
    header->biPlanes = 1;
    header->biBitCount = 8;
    // Three palette entries follow the header, each of 4 bytes in blue, green, red, reserved
    // order; this is why offset + 2 is red and + 1 is green.
    header->biClrUsed = 3;
    std::uint8_t* palette = bytes + sizeof(BITMAPINFOHEADER);
    palette[4 + 2] = 255;  // entry 1 red
    palette[8 + 1] = 255;  // entry 2 green
    // Pixel rows start after the 12 palette bytes; each 2-byte row is padded to 4 bytes, which
    // accounts for the 2 * 4 in the size.
    std::uint8_t* rows = palette + 12;
    // A positive biHeight means bottom-up, so the first row in memory is the bottom row of the
    // picture.
    rows[0] = 0, rows[1] = 1;  // bottom row
    rows[4] = 1, rows[5] = 2;  // top row
    GlobalUnlock(memory);
    Put(CF_DIB, memory);
    Bitmap target = Target();
    ASSERT_TRUE(PasteBitmap(target));
    ASSERT_EQ(target.Width(), 2);
    // The top row holds indices 1 and 2, which should paste as red and green; (0, 1) is the
    // bottom-left pixel with index 0, which is black.
    EXPECT_EQ(GetPixel(target.Dc(), 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(target.Dc(), 1, 0), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(target.Dc(), 0, 1), RGB(0, 0, 0));
}

TEST_F(PasteTest, LeavesTheTargetAloneWithoutAReadableImage) {
    Bitmap target = Target();
    EXPECT_FALSE(PasteBitmap(target));  // empty clipboard

    // Text only: the clipboard offers no image format.
    const wchar_t text[] = L"壁紙";
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    std::memcpy(GlobalLock(memory), text, sizeof text);
    GlobalUnlock(memory);
    Put(CF_UNICODETEXT, memory);
    EXPECT_FALSE(PasteBitmap(target));

    // A header with biSize set and every other field zero, so width and bit count are 0 and no
    // pixels follow.
    HGLOBAL broken = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(BITMAPINFOHEADER));
    static_cast<BITMAPINFOHEADER*>(GlobalLock(broken))->biSize = sizeof(BITMAPINFOHEADER);
    GlobalUnlock(broken);  // width 0, no pixels
    Put(CF_DIB, broken);
    EXPECT_FALSE(PasteBitmap(target));

    // After all three failures the target keeps its 3 x 3 size and its marker colour.
    EXPECT_EQ(target.Width(), 3);
    EXPECT_EQ(GetPixel(target.Dc(), 2, 2), RGB(1, 2, 3));
}

TEST_F(PasteTest, CopiedBitmapsPasteBack) {
    Bitmap source(9, 4);
    Paint(source);
    // PutBitmapOnClipboard must place CF_BITMAP for the source bitmap.
    ASSERT_TRUE(PutBitmapOnClipboard(source));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    Bitmap target;
    target.SetTransparent(true, MakeRgb(1, 1, 1));
    ASSERT_TRUE(PasteBitmap(target));
    // A paste clears the target's transparent setting.
    EXPECT_FALSE(target.Transparent());
    EXPECT_EQ(target.Width(), 9);
    EXPECT_EQ(Pixel(target, 8, 3), Pixel(source, 8, 3));
    // An empty bitmap is refused.
    EXPECT_FALSE(PutBitmapOnClipboard(Bitmap()));
}

}  // namespace
}  // namespace tessera::win
