#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "support/layouts.h"
#include "support/screen_capture.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/image_files.h"
#include "win/text/interface_texts.h"

namespace tessera::testing {
namespace {

int InkIn(const win::Bitmap& shot, RECT area, COLORREF background) {
    const Bgr24View pixels = shot.Pixels();
    int ink = 0;
    for (LONG y = std::max(area.top, 0L); y < std::min<LONG>(area.bottom, shot.Height()); ++y) {
        for (LONG x = std::max(area.left, 0L); x < std::min<LONG>(area.right, shot.Width()); ++x) {
            const std::uint8_t* p = pixels.At(x, y);
            if (RGB(p[2], p[1], p[0]) != background) ++ink;
        }
    }
    return ink;
}

RECT InWindow(HWND control, int index, const Rect& window) {
    RECT tab{};
    SendMessageW(control, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&tab));
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&tab), 2);
    OffsetRect(&tab, -window.left, -window.top);
    return tab;
}

// The picture of the README: three pictures opened in three tabs through the page's own
// open command, each applied to one monitor of the wallpaper image. Saved beside the test
// program (scripts/screenshots.sh copies it to docs/).
class ReadmeScreenshotTest : public MainWindowTest {
protected:
    void ShootThreeTabs(const std::wstring& picture);
};

void ReadmeScreenshotTest::ShootThreeTabs(const std::wstring& picture) {
    const std::wstring evening = folder_.File(L"夕焼け.jpeg");
    const std::wstring day = folder_.File(L"草原.jpeg");
    const std::wstring dusk = folder_.File(L"黄昏.jpeg");
    WriteLandscape(evening, 1600, 1000, 0.0);
    WriteLandscape(day, 1200, 900, 1.0);
    WriteLandscape(dusk, 1024, 768, 0.5);
    app::TApp_TOOLWallpaper& window = Start();
    MoveWindow(window.Handle(), 40, 40, 960, 700, TRUE);
    app::TApp_TOOLWallpaperCreate& page = *window.CreatePage();
    AnswerOpenFiles(dialogs_, {evening, day, dusk});
    RunCommand(page, app::CreateCommand::FileOpenBmp);
    EXPECT_TRUE(prompter_.Shown().empty());
    ASSERT_EQ(page.Tabs().Count(), 3);
    page.ApplyMonitorImage(2);  // the dusk on the monitor above
    SelectTab(page, 1);
    page.ApplyMonitorImage(0);  // the day on the primary monitor
    SelectTab(page, 0);
    page.ApplyMonitorImage(1);  // the evening on the left one
    UpdateWindow(window.Handle());
    PumpMessages();

    const Rect bounds = WindowRect(window.Handle());
    const win::Bitmap shot = CaptureWindow(window.Handle());
    EXPECT_TRUE(SavePng(shot, BesideTheProgram(picture)));

    // The tabs of the main window and of the page draw their captions.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (HWND tabs : {window.PageControl1(), page.Tabs().PageControl().Handle()}) {
        RECT tab = InWindow(tabs, 0, bounds);
        InflateRect(&tab, -4, -2);
        EXPECT_GT(InkIn(shot, tab, face), 30) << "a tab caption is blank";
    }
    // The monitor image shows the picture.
    RECT monitor{};
    GetWindowRect(page.ActiveImagePage()->MonitorGrid().Handle(), &monitor);
    OffsetRect(&monitor, -bounds.left, -bounds.top);
    EXPECT_GT(InkIn(shot, monitor, GetSysColor(COLOR_WINDOW)), 1000);
}

TEST_F(ReadmeScreenshotTest, TheMainWindowShowsThreeImageTabsAndTheLayoutGroup) {
    if (CurrentLayout().name != "three") GTEST_SKIP() << "runs on the three-monitor layout";
    ShootThreeTabs(L"screenshot.png");
}

// The same window in English, for the README.
TEST_F(ReadmeScreenshotTest, TheMainWindowInEnglish) {
    if (CurrentLayout().name != "three") GTEST_SKIP() << "runs on the three-monitor layout";
    const win::InterfaceTexts english(InterfaceLanguage::English);
    ShootThreeTabs(L"screenshot-en.png");
}

}  // namespace
}  // namespace tessera::testing
