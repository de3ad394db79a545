/*
 * Tests composing a wallpaper image that spans a desktop of two monitors. ComposeWallpaper draws a
 * source bitmap in a display style into a destination the size of the desktop's bounding box, 96 x
 * 48 here, in which the desktop's x = -32 lies at column 0; ComposeWallpaperFromFile and
 * ComposeWallpaperFromSource take the source from a file instead. MakeWallpaperFileImage
 * rearranges a composed image for a wallpaper file, and SaveWallpaperFileImage writes the same
 * result row by row. Pixels are always read through ColorAt, which flushes GDI before touching the
 * bits.
 */
#include "win/desktop/wallpaper_compose.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/compose.h"
#include "support/desktop_settings_guard.h"
#include "support/windows_helpers.h"
#include "win/desktop/system_wallpaper.h"
#include "win/imaging/bitmap_operations.h"
#include "win/imaging/image_files.h"

namespace tessera::win {
namespace {

constexpr Color kBackground = MakeRgb(10, 20, 30);
constexpr Color kOutside = MakeRgb(250, 240, 230);
constexpr Color kInk = MakeRgb(40, 160, 220);

// A primary 64 x 48 and a 32 x 40 monitor on its left: the strip below the left monitor
// is outside every monitor.
const TMyScreen kScreen({{0, 0, 64, 48}, {-32, 0, 0, 40}});

Color ColorAt(const Bitmap& image, int x, int y) {
    // GDI may batch drawing, so GdiFlush runs before the bits are read directly; the bytes are
    // stored blue, green, red, hence the reversed order.
    GdiFlush();
    const std::uint8_t* p = image.Pixels().At(x, y);
    return MakeRgb(p[2], p[1], p[0]);
}

Bitmap Uniform(int width, int height, Color color, PixelFormat format = PixelFormat::Bgr24) {
    Bitmap bitmap(width, height, format);
    // GdiFlush again, so that a freshly filled bitmap can be read or copied at once.
    FillBitmap(bitmap, color, false);
    GdiFlush();
    return bitmap;
}

std::wstring TempPath(const std::wstring& name) {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

// Each channel separately may differ by at most tolerance, which lets lossy JPEG output match.
bool Near(Color a, Color b, int tolerance) {
    return std::abs(RedOf(a) - RedOf(b)) <= tolerance &&
           std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
           std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
}

const WallpaperParams kStretch{
    .Style = DisplayStyle::Stretch, .BackgroundColor = kBackground, .OutsideColor = kOutside};

// What the two monitors show: the primary's and the left monitor's centre pixels.
struct Shown {
    Color primary, left, outside;
};
Shown ShownBy(const Bitmap& composed) {
    // The composed image's column 0 is desktop x = -32: (64, 24) is the primary's centre (32, 24),
    // (16, 20) the left monitor's centre (-16, 20), and (5, 45) lies below the left monitor, which
    // ends at y = 40.
    return {ColorAt(composed, 32 + 32, 24), ColorAt(composed, 16, 20), ColorAt(composed, 5, 45)};
}

TEST(ComposeWallpaperFromFile, ReadsEveryPictureAndShowsTheBackgroundForAnythingElse) {
    const std::wstring bmp = TempPath(L"tessera_compose_source.bmp");
    const std::wstring jpeg = TempPath(L"tessera_compose_source.jpeg");
    const std::wstring gif = TempPath(L"tessera_compose_source.gif");
    const std::wstring text = TempPath(L"tessera_compose_text.bmp");
    const Bitmap picture = Uniform(30, 20, kInk);
    ASSERT_TRUE(SaveImageFile(picture, bmp));
    ASSERT_TRUE(SaveImageFile(picture, jpeg));
    ASSERT_TRUE(SaveImageFile(picture, gif));
    // A file named .bmp that holds text must be treated like a missing file, not as a picture.
    const char garbage[] = "not a bitmap";
    HANDLE file = CreateFileW(text.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, garbage, sizeof garbage, &written, nullptr);
    CloseHandle(file);

    Bitmap composed;
    ComposeWallpaperFromFile(composed, bmp, kStretch, kScreen);
    EXPECT_EQ(ShownBy(composed).primary, kInk);
    EXPECT_EQ(ShownBy(composed).left, kInk);
    EXPECT_EQ(ShownBy(composed).outside, kOutside);
    // The brush keeps the background colour even where the picture covers every monitor.
    EXPECT_EQ(composed.BrushColor(), kBackground);

    ComposeWallpaperFromFile(composed, jpeg, kStretch, kScreen);
    EXPECT_TRUE(Near(ShownBy(composed).primary, kInk, 4));
    ComposeWallpaperFromFile(composed, gif, kStretch, kScreen);
    EXPECT_EQ(ShownBy(composed).left, kInk);

    for (const std::wstring& plain : {text, TempPath(L"tessera_no_such_file.jpg")}) {
        ComposeWallpaperFromFile(composed, plain, kStretch, kScreen);
        EXPECT_EQ(ShownBy(composed).primary, kBackground);
        EXPECT_EQ(ShownBy(composed).left, kBackground);
        EXPECT_EQ(ShownBy(composed).outside, kOutside);
    }
    for (const std::wstring& path : {bmp, jpeg, gif, text}) DeleteFileW(path.c_str());
}

TEST(ComposeWallpaperFromFile, EmptyNameComposesTheCurrentWallpaper) {
    // The guard puts the desktop settings back after ApplyWallpaper changes them.
    testing::DesktopSettingsGuard guard;
    const std::wstring bmp = TempPath(L"tessera_current_wallpaper.bmp");
    ASSERT_TRUE(SaveImageFile(Uniform(8, 8, kInk), bmp));
    ASSERT_TRUE(ApplyWallpaper(bmp, DisplayStyle::Tile, kDesktopBackgroundRef, 0, 0));
    Bitmap composed;
    // An empty name makes the composition read the wallpaper just applied.
    ComposeWallpaperFromFile(composed, L"", kStretch, kScreen);
    EXPECT_EQ(ShownBy(composed).primary, kInk);
    DeleteFileW(bmp.c_str());
}

TEST(ComposeWallpaper, SourceMayBeTheDestinationOrThirtyTwoBit) {
    Bitmap picture = Uniform(30, 20, kInk, PixelFormat::Bgrx32);
    // Source and destination are the same object here, and the result must still show the picture.
    ComposeWallpaper(picture, picture, kStretch, kScreen);
    ASSERT_EQ(picture.Width(), 96);
    ASSERT_EQ(picture.Height(), 48);
    // The 32-bit source does not carry over: the result is 24-bit.
    EXPECT_EQ(picture.Format(), PixelFormat::Bgr24);
    EXPECT_EQ(ShownBy(picture).primary, kInk);
    EXPECT_EQ(ShownBy(picture).outside, kOutside);
}

// A destination that already has the desktop's size is drawn over completely: nothing of
// an earlier composition shows through.
TEST(ComposeWallpaper, ComposingAgainLeavesNothingOfTheEarlierImage) {
    Bitmap composed;
    // Stretch covers both monitors with ink, so any pixel the second composition failed to draw
    // would still be ink and differ from the fresh image.
    ComposeWallpaper(composed, Uniform(30, 20, kInk), kStretch, kScreen);
    WallpaperParams centre = kStretch;
    centre.Style = DisplayStyle::Center;
    ComposeWallpaper(composed, Uniform(6, 4, kOutside), centre, kScreen);
    Bitmap fresh;
    ComposeWallpaper(fresh, Uniform(6, 4, kOutside), centre, kScreen);
    GdiFlush();
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 96; ++x) ASSERT_EQ(ColorAt(composed, x, y), ColorAt(fresh, x, y));
    }
    // Composed (32, 0) is the desktop's (0, 0), the primary's corner, which a small centred
    // picture leaves in the background colour.
    EXPECT_EQ(ColorAt(composed, 32, 0), kBackground);  // the primary's corner
}

// The brush colour and the colours may be system-colour references; they are drawn as
// the system colour and the reference stays in the brush.
TEST(ComposeWallpaper, SystemColourReferencesAreDrawnAsTheirColour) {
    WallpaperParams params = kStretch;
    params.BackgroundColor = kDesktopBackgroundRef;
    Bitmap composed;
    ComposeWallpaper(composed, Bitmap(), params, kScreen);
    // Only the low 24 bits of the system colour are compared.
    EXPECT_EQ(ShownBy(composed).primary, GetSysColor(COLOR_BACKGROUND) & 0xFFFFFF);
    // The reference itself, not the colour it resolved to, stays in the brush.
    EXPECT_EQ(composed.BrushColor(), kDesktopBackgroundRef);
}

TEST(MakeWallpaperFileImage, FillsWithTheResolvedColourAndKeepsTheReferenceInTheBrush) {
    Bitmap composed;
    ComposeWallpaper(composed, Uniform(5, 5, kInk), kStretch, kScreen);
    Bitmap file;
    // The file image keeps the composed image's width of 96 but moves the primary to x = 0.
    MakeWallpaperFileImage(file, composed, kDesktopBackgroundRef, kScreen, TileAnchor::Primary);
    ASSERT_EQ(file.Width(), 96);
    EXPECT_EQ(file.BrushColor(), kDesktopBackgroundRef);
    EXPECT_EQ(ColorAt(file, 0, 0), kInk);   // the primary at (0, 0)
    EXPECT_EQ(ColorAt(file, 64, 0), kInk);  // the left monitor after it
    // The left monitor is only 40 high, so (64, 45) lies in neither monitor and gets the resolved
    // background colour.
    EXPECT_EQ(ColorAt(file, 64, 45), GetSysColor(COLOR_BACKGROUND) & 0xFFFFFF);  // neither
}

// Neighbouring pixels differ, so that a row or column out of place shows.
Bitmap Patterned(int width, int height) {
    Bitmap bitmap(width, height);
    const Bgr24View pixels = bitmap.Pixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = pixels.At(x, y);
            // Blue follows x, green y times 5, and red the high bits of x XOR y; for example (3,
            // 2) gives blue 3, green 10, red 0.
            p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y * 5);
            p[2] = static_cast<std::uint8_t>((x ^ y) & 0xF0);
        }
    }
    return bitmap;
}

// Written row by row, the file image is byte for byte the BMP of the image made whole;
// a target that cannot be written is reported and left alone.
TEST(SaveWallpaperFileImage, WritesTheBmpOfTheWholeFileImage) {
    const Bitmap composed = Patterned(96, 48);
    const testing::TempFolder folder;
    for (const TileAnchor anchor : {TileAnchor::Primary, TileAnchor::Desktop}) {
        Bitmap whole;
        MakeWallpaperFileImage(whole, composed, kBackground, kScreen, anchor);
        // The image made in memory is saved the usual way as the reference for the row-by-row
        // writer.
        ASSERT_TRUE(SaveBitmapToFile(whole, folder.File(L"whole.bmp")));
        ASSERT_TRUE(SaveWallpaperFileImage(composed, kBackground, kScreen, anchor,
                                           folder.File(L"rows.bmp")));
        EXPECT_EQ(testing::ReadFileBytes(folder.File(L"rows.bmp")),
                  testing::ReadFileBytes(folder.File(L"whole.bmp")));
    }
    ASSERT_TRUE(CreateDirectoryW(folder.File(L"in the way").c_str(), nullptr));
    EXPECT_FALSE(SaveWallpaperFileImage(composed, kBackground, kScreen, TileAnchor::Primary,
                                        folder.File(L"in the way")));
    // The failed save must leave the folder in its place still a folder.
    EXPECT_NE(GetFileAttributesW(folder.File(L"in the way").c_str()) & FILE_ATTRIBUTE_DIRECTORY,
              0u);
    RemoveDirectoryW(folder.File(L"in the way").c_str());
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    GdiFlush();
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y) {
        // Only Width * 3 bytes per row are compared, so any bytes past the last pixel of a row do
        // not count.
        if (std::memcmp(a.Pixels().Row(y), b.Pixels().Row(y),
                        static_cast<std::size_t>(a.Width()) * 3))
            return false;
    }
    return true;
}

// Drawn while it is decoded, a JPEG gives exactly the pixels of decoding it first, in
// every style; a file that cannot be read is reported.
TEST(ComposeWallpaperFromSource, GivesThePixelsOfDecodingFirst) {
    const Bitmap photo = Patterned(300, 200);
    const testing::TempFolder folder;
    const std::wstring jpeg = folder.File(L"photo.jpeg");
    ASSERT_TRUE(SaveBitmapAsJpeg(photo, jpeg, 90));
    for (int style = 0; style <= 5; ++style) {
        const WallpaperParams params{.Style = static_cast<DisplayStyle>(style),
                                     .BackgroundColor = kBackground,
                                     .OutsideColor = kOutside};
        // The expected image comes from the decoded source with the same parameters and screen;
        // the drawn one must match it exactly, with no tolerance.
        const std::optional<WallpaperSource> source = LoadWallpaperSource(jpeg, params, kScreen);
        ASSERT_TRUE(source);
        Bitmap expected, drawn;
        ComposeWallpaper(expected, *source, params, kScreen);
        ASSERT_TRUE(ComposeWallpaperFromSource(drawn, jpeg, params, kScreen));
        EXPECT_TRUE(SamePixels(drawn, expected)) << "style " << style;
    }
    const std::wstring broken = folder.File(L"broken.jpeg");
    // Keeping only the first 300 bytes gives a file whose start is a valid JPEG but whose data
    // ends early.
    testing::WriteFileBytes(broken, testing::ReadFileBytes(jpeg).substr(0, 300));
    Bitmap drawn;
    EXPECT_FALSE(ComposeWallpaperFromSource(drawn, broken, kStretch, kScreen));
    EXPECT_FALSE(
        ComposeWallpaperFromSource(drawn, folder.File(L"missing.jpeg"), kStretch, kScreen));
}

TEST(TileBitmap, CoversTheDestinationAndIgnoresEmptyBitmaps) {
    Bitmap tile(3, 2);
    const Bgr24View view = tile.Pixels();
    FillPixels(view, {0, 0, 3, 2}, kInk);
    FillPixels(view, {0, 0, 1, 1}, kBackground);  // marks the tile's corner
    Bitmap dest = Uniform(10, 7, kOutside, PixelFormat::Bgrx32);
    // The tile's origin is placed at (-1, 1), so its marked corner falls at x = 2, 5, 8 and at odd
    // y; for example (2, 1) is a corner, (3, 1) is not.
    TileBitmap(dest, tile, -1, 1);
    // The 32-bit destination is turned into a 24-bit one.
    ASSERT_EQ(dest.Format(), PixelFormat::Bgr24);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool corner = (x + 1) % 3 == 0 && (y - 1 + 2) % 2 == 0;
            ASSERT_EQ(ColorAt(dest, x, y), corner ? kBackground : kInk) << x << "," << y;
        }
    }
    Bitmap untouched = Uniform(4, 4, kOutside);
    // An empty tile leaves the destination as it was.
    TileBitmap(untouched, Bitmap(), 0, 0);
    EXPECT_EQ(ColorAt(untouched, 3, 3), kOutside);
}

}  // namespace
}  // namespace tessera::win
