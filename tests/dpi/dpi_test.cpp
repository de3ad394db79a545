// The program at the DPI of the test prefix: test.sh runs this suite on the two-monitor
// layout with the prefix set to 96, 144 and 192 DPI (100, 150 and 200 %), and TESSERA_DPI
// says which. The images must be the ones drawn for that DPI, no text may be cut, stored
// lengths must keep their meaning, and a first window must take two thirds of the work
// area.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "app/physical/physical_dialog.h"
#include "app/user_guide.h"
#include "app/version_dialog.h"
#include "support/text_fit.h"
#include "win/desktop/dpi.h"
#include "win/desktop/monitors.h"
#include "win/imaging/artwork.h"
#include "win/text/interface_texts.h"

namespace tessera::testing {
namespace {

// The English texts are longer than the Japanese ones.
constexpr InterfaceLanguage kLanguages[] = {InterfaceLanguage::Japanese,
                                            InterfaceLanguage::English};

UINT ExpectedDpi() {
    const char* dpi = std::getenv("TESSERA_DPI");
    return dpi ? static_cast<UINT>(std::atoi(dpi)) : win::kDesignDpi;
}

// The drawn size each tested DPI must use: 100, 150 and 200 % of 16 pixels.
int ExpectedImageSize() {
    switch (ExpectedDpi()) {
        case 144: return 24;
        case 192: return 32;
        default: return 16;
    }
}

class DpiTest : public MainWindowTest {
protected:
    // The window over the whole work area of its monitor: at 200 % a first window is too
    // short for the whole tab area.
    static Rect Enlarge(HWND window) {
        const Rect work = win::MonitorWorkArea(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY));
        MoveWindow(window, work.left, work.top, work.Width(), work.Height(), TRUE);
        PumpMessages();
        return work;
    }

    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_EQ(win::SystemDpi(), ExpectedDpi()) << "the prefix is not at the DPI of the run";
        SetCursorPos(960, 540);  // a first window opens on the primary monitor
    }

    void ExpectTextsFit(HWND root, const char* where) {
        for (const TextMisfit& misfit : MisfitTexts(root)) ADD_FAILURE() << where << ": " << misfit;
    }

    // Both pages, the creation page with an image tab.
    void ExpectPagesFit(app::TApp_TOOLWallpaper& window) {
        RunCommand(*window.CreatePage(), app::CreateCommand::FileNewBackground);
        PumpMessages();
        ExpectTextsFit(window.Handle(), "creation page");
        window.SelectPage(1);
        PumpMessages();
        ExpectTextsFit(window.Handle(), "selection page");
    }
};

TEST_F(DpiTest, TheWindowsRunAtTheDpiOfThePrefix) {
    app::TApp_TOOLWallpaper& window = Start();
    EXPECT_EQ(win::DpiOfWindow(window.Handle()), ExpectedDpi());
    EXPECT_EQ(win::ArtworkSize(ExpectedDpi()), ExpectedImageSize());
}

// At 144 and 192 DPI the buttons are at least 1.5 and 2 times their size at 96 DPI.
TEST_F(DpiTest, ToolBarsShowTheImagesDrawnForTheDpi) {
    app::TApp_TOOLWallpaper& window = Start();
    for (ui::Form* page :
         {static_cast<ui::Form*>(window.CreatePage()), static_cast<ui::Form*>(window.SetPage())}) {
        const HWND bar = page->Tools()->Handle();
        const auto images = reinterpret_cast<HIMAGELIST>(SendMessageW(bar, TB_GETIMAGELIST, 0, 0));
        ASSERT_NE(images, nullptr);
        int width = 0, height = 0;
        ImageList_GetIconSize(images, &width, &height);
        EXPECT_EQ(width, ExpectedImageSize());
        EXPECT_EQ(height, ExpectedImageSize());
        EXPECT_GT(ImageList_GetImageCount(images), 0);
        RECT button{};
        ASSERT_TRUE(SendMessageW(bar, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&button)));
        EXPECT_GE(button.right - button.left, win::ScaleToDpi(23, ExpectedDpi()));
        EXPECT_GE(button.bottom - button.top, win::ScaleToDpi(22, ExpectedDpi()));
        EXPECT_GE(WindowRect(bar).Height(), button.bottom - button.top);
    }
}

TEST_F(DpiTest, TheCloseGlyphOfTheTabsIsDrawnForTheDpi) {
    app::TApp_TOOLWallpaper& window = Start();
    app::TApp_TOOLWallpaperCreate& page = *window.CreatePage();
    RunCommand(page, app::CreateCommand::FileNewBackground);
    EXPECT_EQ(page.Tabs().GlyphSize(), ExpectedImageSize());
    const RECT tab = page.Tabs().PageControl().ItemRect(0);
    EXPECT_GE(tab.bottom - tab.top, ExpectedImageSize());
}

TEST_F(DpiTest, NoTextIsCutOnEitherPage) {
    ExpectPagesFit(Start());
}

TEST_F(DpiTest, NoTextIsCutInTheVersionDialog) {
    Start();
    for (const InterfaceLanguage language : kLanguages) {
        const win::InterfaceTexts texts(language);
        app::THelp_VersionInfo& dialog = app::GetVersionInfoDialog();
        dialog.SetVersionUrl(L"https://example.com/tessera/guide/index.html");
        dialog.SetVersionMemo(app::UserGuideMissing());
        ExpectTextsFit(dialog.Handle(), "version dialog");
        app::ReleaseVersionInfoDialog();
    }
}

TEST_F(DpiTest, NoTextIsCutInThePhysicalLayoutDialog) {
    app::TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
    for (const InterfaceLanguage language : kLanguages) {
        const win::InterfaceTexts texts(language);
        int shown = 0;
        app::TApp_PhysicalLayout::onShown = [&](app::TApp_PhysicalLayout& dialog) {
            ++shown;
            ExpectTextsFit(dialog.Handle(), "physical layout dialog");
            PostMessageW(dialog.Handle(), WM_CLOSE, 0, 0);
        };
        RunCommand(page, app::CreateCommand::WallpaperPhysicalLayout);
        app::TApp_PhysicalLayout::onShown = nullptr;
        EXPECT_EQ(shown, 1);
    }
}

// On the primary monitor (1920 x 1080) two thirds of the work area hold every control at
// any of the tested scales; on the smaller monitor at 200 % the window is larger than that,
// so that no control is cut.
TEST_F(DpiTest, AFirstWindowTakesTwoThirdsOfTheWorkArea) {
    const app::TApp_TOOLWallpaper& window = Start();
    const Rect work = win::MonitorWorkArea(MonitorFromPoint({960, 540}, MONITOR_DEFAULTTOPRIMARY));
    const Rect bounds = WindowRect(window.Handle());
    EXPECT_NEAR(bounds.Width(), work.Width() * 2 / 3, 1);
    EXPECT_NEAR(bounds.Height(), work.Height() * 2 / 3, work.Height() / 20);
    EXPECT_NEAR(bounds.left + bounds.right, work.left + work.right, 1);
    EXPECT_NEAR(bounds.top + bounds.bottom, work.top + work.bottom, 1);
}

TEST_F(DpiTest, AFirstWindowOnTheSmallerMonitorShowsEveryControl) {
    SetCursorPos(-640, 512);
    app::TApp_TOOLWallpaper& window = Start();
    const Rect work = win::MonitorWorkArea(MonitorFromPoint({-640, 512}, MONITOR_DEFAULTTOPRIMARY));
    const Rect bounds = WindowRect(window.Handle());
    EXPECT_EQ(bounds.Intersect(work), bounds);
    EXPECT_GE(bounds.Width(), work.Width() * 2 / 3 - 1);
    ExpectPagesFit(window);
}

// The stored heights are 96-DPI pixels: 100 means 150 pixels at 144 DPI, and what is
// stored again is 100.
TEST_F(DpiTest, StoredSplitterPositionsAreIn96DpiPixels) {
    WriteFileBytes(settings_,
                   "[WALLPAPERCREATE_Bounds]\r\nInnerHeight=100\r\n"
                   "[WALLPAPERSET_Bounds]\r\nInnerHeight=180\r\n");
    app::TApp_TOOLWallpaper& window = Start();
    Enlarge(window.Handle());
    EXPECT_EQ(window.CreatePage()->Tabs().Area().ClientSize().height,
              win::ScaleToDpi(100, ExpectedDpi()));
    const auto* base = dynamic_cast<ui::Panel*>(window.SetPage()->FindInTree(L"Panel_Base"));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->ClientSize().height, win::ScaleToDpi(180, ExpectedDpi()));
    Close();
    const std::string stored = ReadFileBytes(settings_);
    EXPECT_NE(stored.find("[WALLPAPERCREATE_Bounds]\r\nInnerHeight=100"), std::string::npos)
        << stored;
    EXPECT_NE(stored.find("InnerHeight=180"), std::string::npos) << stored;
}

// A short window at a large scale: the tab area gives way, so that the layout group with
// its buttons stays whole; a taller window gives the tab area its height back.
TEST_F(DpiTest, TheTabAreaGivesWayToTheLayoutGroup) {
    app::TApp_TOOLWallpaper& window = Start();
    app::TApp_TOOLWallpaperCreate& page = *window.CreatePage();
    const Rect bounds = Enlarge(window.Handle());
    const int height = page.Tabs().Area().ClientSize().height;
    EXPECT_EQ(height, win::ScaleToDpi(172, ExpectedDpi()));
    MoveWindow(window.Handle(), bounds.left, bounds.top, bounds.Width(),
               win::ScaleToDpi(400, ExpectedDpi()), TRUE);
    PumpMessages();
    ExpectTextsFit(window.Handle(), "short window");
    EXPECT_LT(page.Tabs().Area().ClientSize().height, height);
    MoveWindow(window.Handle(), bounds.left, bounds.top, bounds.Width(), bounds.Height(), TRUE);
    PumpMessages();
    EXPECT_EQ(page.Tabs().Area().ClientSize().height, height);
}

}  // namespace
}  // namespace tessera::testing
