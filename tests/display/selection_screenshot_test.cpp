// The selection page with a short list of sample pictures, as the display shows it: the
// picture is saved beside the test program as selection.png (scripts/screenshots.sh
// copies it to docs/).
#include <windows.h>

#include <gtest/gtest.h>

#include "app/set_page_fixture.h"
#include "support/layouts.h"
#include "support/screen_capture.h"
#include "support/windows_helpers.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/image_files.h"

namespace tessera::testing {
namespace {

// A sunset of horizontal bands with a sun, so that the preview shows a picture.
std::wstring Sample(const std::wstring& path, Color sky, Color sea) {
    constexpr int kWidth = 960, kHeight = 600, kHorizon = 360, kSun = 90;
    win::Bitmap bitmap(kWidth, kHeight);
    const Bgr24View pixels = bitmap.Pixels();
    for (int y = 0; y < kHeight; ++y) {
        const Color band = y < kHorizon ? sky : sea;
        const int shade = kHeight - y / 2;
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = pixels.Row(y) + 3 * x;
            const int dx = x - kWidth / 2, dy = y - kHorizon;
            const bool sun = dx * dx + dy * dy < kSun * kSun && y < kHorizon;
            p[0] = sun ? 0x40 : static_cast<std::uint8_t>(BlueOf(band) * shade / kHeight);
            p[1] = sun ? 0xD0 : static_cast<std::uint8_t>(GreenOf(band) * shade / kHeight);
            p[2] = sun ? 0xFF : RedOf(band);
        }
    }
    EXPECT_TRUE(win::SaveBitmapAsBmp(bitmap, path));
    return path;
}

TEST_F(SetPageTest, TheSelectionPageShowsItsListAndPreview) {
    if (CurrentLayout().name != "three") GTEST_SKIP() << "runs on the three-monitor layout";
    // A folder of fixed name, so that the picture shows the same paths on every run (the
    // fixture removes it afterwards), and a taller preview than the page's default.
    work_ = L"C:\\壁紙";
    ASSERT_TRUE(CreateDirectoryW(work_.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    WriteFileBytes(settings_, "[WALLPAPERSET_Bounds]\r\nInnerHeight=330\r\n");
    const std::vector<std::wstring> files = {
        Sample(PathOf(L"夕焼け 1.bmp"), 0xFF8040, 0x804000),
        Sample(PathOf(L"夕焼け 2.bmp"), 0xC060A0, 0x603000),
        Sample(PathOf(L"海 10.bmp"), 0xF0C080, 0xA06000),
        Sample(PathOf(L"朝焼け.bmp"), 0x80C0FF, 0x906010),
    };
    WriteListFile(files);
    app::TApp_TOOLWallpaperSet& page = StartPage();
    MoveWindow(window_->Handle(), 40, 40, 800, 640, TRUE);
    page.ListBox_BmpList().SetCaret(1);
    page.ListBox_BmpListClick();
    page.ListBox_BmpList().Select(1);
    UpdateWindow(window_->Handle());
    PumpMessages();
    RedrawWindow(window_->Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages();

    const Rect bounds = WindowRect(window_->Handle());
    const win::Bitmap shot = CaptureWindow(window_->Handle());
    EXPECT_TRUE(SavePng(shot, BesideTheProgram(L"selection.png")));

    // The preview shows the picture: its grid has more than one colour.
    RECT grid{};
    GetWindowRect(page.Preview().Grid().Handle(), &grid);
    OffsetRect(&grid, -bounds.left, -bounds.top);
    const Bgr24View pixels = shot.Pixels();
    const std::uint8_t* corner = pixels.Row(grid.top + 2) + 3 * (grid.left + 2);
    int differing = 0;
    for (LONG y = grid.top + 2; y < grid.bottom - 2; y += 3) {
        for (LONG x = grid.left + 2; x < grid.right - 2; x += 3) {
            const std::uint8_t* p = pixels.Row(y) + 3 * x;
            if (p[0] != corner[0] || p[1] != corner[1] || p[2] != corner[2]) ++differing;
        }
    }
    EXPECT_GT(differing, 100) << "the preview is blank";
}

}  // namespace
}  // namespace tessera::testing
