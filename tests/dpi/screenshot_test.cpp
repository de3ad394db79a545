// The README's picture of the creation page at 150 %: a first window (two thirds of the
// primary monitor's work area) with two pictures in tabs, saved as screenshot-150.png
// beside the test program (scripts/screenshots.sh copies it to docs/).
#include <windows.h>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "support/screen_capture.h"
#include "win/desktop/dpi.h"

namespace tessera::testing {
namespace {

TEST_F(MainWindowTest, TheCreationPageAt150Percent) {
    if (win::SystemDpi() != 144) GTEST_SKIP() << "runs at 144 DPI";
    const std::wstring first = folder_.File(L"夕焼け.jpeg");
    const std::wstring second = folder_.File(L"草原.jpeg");
    WriteLandscape(first, 1600, 1000, 0.0);
    WriteLandscape(second, 1200, 900, 1.0);
    app::TApp_TOOLWallpaper& window = Start();
    app::TApp_TOOLWallpaperCreate& page = *window.CreatePage();
    AnswerOpenFiles(dialogs_, {first, second});
    RunCommand(page, app::CreateCommand::FileOpenBmp);
    ASSERT_EQ(page.Tabs().Count(), 2);
    page.ApplyMonitorImage(-1);
    UpdateWindow(window.Handle());
    PumpMessages();
    const win::Bitmap shot = CaptureWindow(window.Handle());
    EXPECT_EQ(shot.Width(), WindowRect(window.Handle()).Width());
    EXPECT_TRUE(SavePng(shot, BesideTheProgram(L"screenshot-150.png")));
}

}  // namespace
}  // namespace tessera::testing
