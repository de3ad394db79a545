// tessera-cli as a script would use it, on the two monitors of the `left` layout: two
// pictures composed onto the two monitors and set as the wallpaper must give the file, the
// registry values and the pixels the creation page's "壁紙に設定" gives.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/compose.h"
#include "core/image_fixtures.h"
#include "support/desktop_settings_guard.h"
#include "support/layouts.h"
#include "support/program_runs.h"
#include "win/desktop/monitors.h"
#include "win/desktop/system_wallpaper.h"
#include "win/desktop/tile_anchor.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/image_files.h"

namespace tessera {
namespace {

using win::Bitmap;

// GetTempPathW ends the folder with a backslash, so file names are appended directly.
std::wstring TempFolder() {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return folder;
}

// Runs the built command-line program with one argument string and collects its exit code,
// standard output and standard error.
testing::ProgramRun RunCli(const std::wstring& arguments) {
    return testing::RunProgram(testing::BuiltProgram(L"src\\cli\\tessera-cli.exe"), arguments);
}

constexpr Color kTopLeft = MakeRgb(200, 0, 0), kTopRight = MakeRgb(0, 200, 0);
constexpr Color kBottomLeft = MakeRgb(0, 0, 200), kBottomRight = MakeRgb(200, 200, 0);

// Four coloured quadrants, each ORed with shade, so the placement and scaling of a picture can be
// read back from single pixels.
Bitmap QuadrantPicture(int width, int height, Color shade) {
    Bitmap picture(width, height);
    const Bgr24View view = picture.Pixels();
    FillPixels(view, {0, 0, width / 2, height / 2}, kTopLeft | shade);
    FillPixels(view, {width / 2, 0, width, height / 2}, kTopRight | shade);
    FillPixels(view, {0, height / 2, width / 2, height}, kBottomLeft | shade);
    FillPixels(view, {width / 2, height / 2, width, height}, kBottomRight | shade);
    return picture;
}

// Bitmap pixels are stored blue, green, red, so the bytes are reordered into a Color.
Color ColorAt(const Bitmap& image, int x, int y) {
    const std::uint8_t* p = image.Pixels().At(x, y);
    return MakeRgb(p[2], p[1], p[0]);
}

class CliOnLeftLayout : public ::testing::Test {
protected:
    void SetUp() override {
        // The sizes expected below come from this layout: a 1920 x 1080 primary with a 1280 x 1024
        // monitor to its left, 3200 x 1080 in all.
        if (testing::CurrentLayout().name != "left") GTEST_SKIP() << "runs on the left layout";
        folder_ = TempFolder();
    }
    std::wstring folder_;
};

TEST_F(CliOnLeftLayout, ComposesTwoPicturesAndSetsThemAsTheCreationPageDoes) {
    // The guard puts the desktop settings back. The origin values are reset first so that finding
    // them missing afterwards shows the program did not write them.
    testing::DesktopSettingsGuard guard;
    testing::WriteRaw(testing::kDesktopKeyPath, L"WallpaperOriginX", {});
    testing::WriteRaw(testing::kDesktopKeyPath, L"WallpaperOriginY", {});
    const std::wstring first = folder_ + L"tessera e2e first.bmp";
    const std::wstring second = folder_ + L"tessera e2e second.bmp";
    const std::wstring target = folder_ + L"tessera_e2e_wallpaper";  // the writer adds .bmp
    ASSERT_TRUE(win::SaveImageFile(QuadrantPicture(400, 300, 0), first));
    ASSERT_TRUE(win::SaveImageFile(QuadrantPicture(200, 150, MakeRgb(0, 0, 55)), second));

    // As the expected image below shows, --style and --background apply to the picture named after
    // them. fill becomes Cover on monitor 1, and center on 10,20,30 applies on monitor 2.
    const testing::ProgramRun run =
        RunCli(L"compose --style fill --monitor 1 \"" + first +
               L"\" --style center --background 10,20,30 --monitor=2 \"" + second + L"\" --set \"" +
               target + L"\"");
    ASSERT_EQ(run.exitCode, 0u) << testing::Utf8(run.error);
    const std::wstring written = target + L".bmp";
    EXPECT_EQ(run.out, L"壁紙に設定しました: " + written + L"\r\n");

    // Registered as a tiled wallpaper from (0, 0); the origin values stay missing. (The
    // registry, not SPI_GETDESKWALLPAPER: Wine keeps that per process.)
    EXPECT_EQ(testing::ReadRawText(testing::kDesktopKeyPath, L"Wallpaper"), written);
    EXPECT_EQ(testing::ReadRawText(testing::kDesktopKeyPath, L"TileWallpaper"), L"1");
    EXPECT_EQ(testing::ReadRawText(testing::kDesktopKeyPath, L"WallpaperStyle"), L"1");
    EXPECT_FALSE(testing::ReadRaw(testing::kDesktopKeyPath, L"WallpaperOriginX").type);

    Bitmap file;
    ASSERT_TRUE(win::LoadImageFile(file, written));
    ASSERT_EQ(file.Width(), 3200);
    ASSERT_EQ(file.Height(), 1080);

    // The creation page: each picture's monitor image applied to its monitor, rearranged
    // for the system's tiling with the desktop colour as fill.
    const TMyScreen screen(win::EnumerateMonitors);
    // Each ComposeWallpaper call fills the whole desktop, and only the picture's own monitor is
    // copied out. Monitor 1 starts at desktop x 1280 because monitor 2 reaches 1280 pixels to its
    // left.
    Bitmap wallpaper(3200, 1080), composed;
    win::ComposeWallpaper(composed, QuadrantPicture(400, 300, 0),
                          {.Style = DisplayStyle::Cover,
                           .BackgroundColor = kDesktopBackgroundRef,
                           .OutsideColor = kWhite},
                          screen);
    CopyPixels(wallpaper.Pixels(), {1280, 0}, composed.Pixels(), {1280, 0, 3200, 1080});
    win::ComposeWallpaper(composed, QuadrantPicture(200, 150, MakeRgb(0, 0, 55)),
                          {.Style = DisplayStyle::Center,
                           .BackgroundColor = MakeRgb(10, 20, 30),
                           .OutsideColor = kWhite},
                          screen);
    CopyPixels(wallpaper.Pixels(), {0, 0}, composed.Pixels(), {0, 0, 1280, 1024});
    // The anchor decides where the primary's part lies in the file: at x 0 for Primary, otherwise
    // at 1280 as on the desktop.
    const TileAnchor anchor = win::ChooseTileAnchor(L"");
    Bitmap expected;
    win::MakeWallpaperFileImage(expected, wallpaper, kDesktopBackgroundRef, screen, anchor);
    // Compares every row byte for byte, at 3 bytes per pixel.
    for (int y = 0; y < 1080; ++y) {
        ASSERT_EQ(std::memcmp(file.Pixels().Row(y), expected.Pixels().Row(y), 3200 * 3), 0)
            << "row " << y;
    }

    // Where the parts are, read directly: primary part at its place for the anchor, the
    // centred second picture on the left monitor, the desktop colour in the gap.
    const Point primary = anchor == TileAnchor::Primary ? Point{0, 0} : Point{1280, 0};
    const Point left = anchor == TileAnchor::Primary ? Point{1920, 0} : Point{0, 0};
    const Color desktop = win::GetBackgroundColor();
    // The 400 x 300 picture covers the 1920 x 1080 monitor, so pixels near its corners show the
    // top-left and bottom-right quadrants.
    EXPECT_EQ(ColorAt(file, primary.x + 3, primary.y + 3), kTopLeft);
    EXPECT_EQ(ColorAt(file, primary.x + 1916, primary.y + 1076), kBottomRight);
    // The 200 x 150 picture is centred on 1280 x 1024. Its left edge is (1280 - 200) / 2 = 540 and
    // its top (1024 - 150) / 2 = 437, so x 540 is inside it and x 539 is the background colour.
    EXPECT_EQ(ColorAt(file, left.x + 540, left.y + 437), kTopLeft | MakeRgb(0, 0, 55));
    EXPECT_EQ(ColorAt(file, left.x + 539, left.y + 437), MakeRgb(10, 20, 30));
    // The left monitor ends at y 1024, so y 1050 lies in the gap filled with the desktop colour.
    EXPECT_EQ(ColorAt(file, left.x + 5, left.y + 1050), desktop);
    for (const std::wstring& path : {first, second, written}) DeleteFileW(path.c_str());
}

// Pictures of the formats beyond BMP, JPEG and GIF compose as they load in the program,
// transparency on the --background colour, and --output .png writes a real PNG.
TEST_F(CliOnLeftLayout, ComposesPngWebPAndTiffAndWritesPng) {
    // A PNG fixture on monitor 1 and a TIFF on monitor 2, both centred on black.
    const std::wstring png = testing::ImageFixtureWidePath("rgba8.png");
    const std::wstring tiff = testing::ImageFixtureWidePath("rgb8.tif");
    const std::wstring out = folder_ + L"tessera_e2e_formats.png";
    const testing::ProgramRun run =
        RunCli(L"compose --style center --background 0,0,0 --monitor 1 \"" + png +
               L"\" --monitor 2 \"" + tiff + L"\" --output \"" + out + L"\"");
    ASSERT_EQ(run.exitCode, 0u) << testing::Utf8(run.error);
    EXPECT_EQ(run.out, L"壁紙画像を保存しました: " + out + L"\r\n");
    EXPECT_EQ(win::FormatOfFile(out), codecs::ImageFormat::Png);
    Bitmap file;
    ASSERT_TRUE(win::LoadImageFile(file, out));
    ASSERT_EQ(file.Width(), 3200);

    const TMyScreen screen(win::EnumerateMonitors);
    // Each picture composed alone over the whole desktop must match the written file within its
    // own monitor's rectangle.
    for (const auto& [path, part] :
         {std::pair{png, Rect{1280, 0, 3200, 1080}}, std::pair{tiff, Rect{0, 0, 1280, 1024}}}) {
        Bitmap expected;
        ASSERT_TRUE(win::ComposeWallpaperFromSource(
            expected, path,
            {.Style = DisplayStyle::Center, .BackgroundColor = 0, .OutsideColor = kWhite}, screen));
        for (int y = part.top; y < part.bottom; ++y) {
            ASSERT_EQ(
                std::memcmp(file.Pixels().At(part.left, y), expected.Pixels().At(part.left, y),
                            static_cast<std::size_t>(part.Width()) * 3),
                0)
                << testing::Utf8(path) << " row " << y;
        }
    }
    DeleteFileW(out.c_str());
}

TEST_F(CliOnLeftLayout, ListsTheMonitorsInUtf8) {
    const testing::ProgramRun run = RunCli(L"monitors");
    ASSERT_EQ(run.exitCode, 0u);
    // Each monitor line gives the rectangle, the size and, for the primary, a marker. A last line
    // gives the whole desktop.
    EXPECT_NE(run.out.find(L"モニター 1: (0, 0)-(1920, 1080)  1920 x 1080  プライマリ\r\n"),
              std::wstring::npos)
        << testing::Utf8(run.out);
    EXPECT_NE(run.out.find(L"モニター 2: (-1280, 0)-(0, 1024)  1280 x 1024\r\n"),
              std::wstring::npos);
    EXPECT_NE(run.out.find(L"デスクトップ: (-1280, 0)-(1920, 1080)  3200 x 1080\r\n"),
              std::wstring::npos);
    // The manifest makes the process per-monitor aware: the rectangles are physical pixels.
    EXPECT_NE(run.out.find(L"DPI 対応: モニターごと"), std::wstring::npos)
        << testing::Utf8(run.out);
}

TEST_F(CliOnLeftLayout, BadInputGivesAMessageAndANonZeroExitCode) {
    // A .bmp file holding only the four bytes "text", to reach the cannot-read message.
    const std::wstring text = folder_ + L"tessera_e2e_text.bmp";
    HANDLE file = CreateFileW(text.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, "text", 4, &written, nullptr);
    CloseHandle(file);
    const std::wstring out = L" --output \"" + folder_ + L"tessera_e2e_out.bmp\"";
    // Exit code 2 marks errors in the arguments and 1 a failure on a named file. Each message goes
    // to standard error and nothing to standard output.
    struct Case {
        std::wstring arguments;
        DWORD exitCode;
        const wchar_t* message;
    } const cases[] = {
        {L"", 2, L"使い方"},
        {L"frobnicate", 2, L"不明なコマンドです: frobnicate"},
        {L"compose --bogus 1 a.bmp" + out, 2, L"不明なオプションです: --bogus"},
        {L"compose --background #12345 a.bmp" + out, 2, L"--background の値が正しくありません"},
        {L"compose --background 256,0,0 a.bmp" + out, 2, L"--background の値が正しくありません"},
        {L"compose --style 6 a.bmp" + out, 2, L"--style の値が正しくありません"},
        {L"compose --monitor 3 \"" + text + L"\"" + out, 2, L"モニター 3 はありません"},
        {L"compose a.bmp", 2, L"出力先"},
        {L"compose \"" + folder_ + L"no such picture.jpg\"" + out, 1, L"ファイルが見つかりません"},
        {L"compose \"" + text + L"\"" + out, 1,
         L"読み込めませんでした: 画像ファイルではないか、読み込めない形式です"},
        {L"compose a.bmp --output x.webp", 2, L"書き出せるのは .bmp、.gif、.jpeg、.jpg、.png"},
        {L"set \"" + folder_ + L"no such picture.bmp\"", 1, L"ファイルが見つかりません"},
        {L"compose --offset", 2, L"値がありません"},
    };
    for (const Case& c : cases) {
        const testing::ProgramRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << testing::Utf8(c.arguments);
        EXPECT_NE(run.error.find(c.message), std::wstring::npos) << testing::Utf8(c.arguments);
        EXPECT_EQ(run.out, L"");
    }
    // No failing case may leave the output file behind.
    EXPECT_EQ(GetFileAttributesW((folder_ + L"tessera_e2e_out.bmp").c_str()),
              INVALID_FILE_ATTRIBUTES);
    DeleteFileW(text.c_str());
}

}  // namespace
}  // namespace tessera
