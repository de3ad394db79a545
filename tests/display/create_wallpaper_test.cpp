// The wallpaper file made from several tabs on real multi-monitor desktops: every monitor
// shows the part applied from its tab where the system's tiling puts it, and monitor
// images are saved whole or one monitor at a time.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "core/compose.h"
#include "support/desktop_settings_guard.h"
#include "support/layouts.h"
#include "win/desktop/monitors.h"
#include "win/desktop/tile_anchor.h"
#include "win/desktop/wallpaper_compose.h"

namespace tessera::testing {
namespace {

using app::CreateCommand;
using app::TApp_TOOLWallpaperCreate;

bool Runs(const char* layout) {
    return CurrentLayout().name == layout;
}

struct Picture {
    int width;
    int height;
    DisplayStyle style;
};

class CreateWallpaperTest : public MainWindowTest {
protected:
    // Opens the pictures into tabs of their own and gives each its style.
    TApp_TOOLWallpaperCreate& StartWith(const std::vector<Picture>& pictures) {
        TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
        std::vector<std::wstring> paths;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            paths.push_back(folder_.File(L"picture" + std::to_wstring(i) + L".bmp"));
            WriteSamplePicture(paths.back(), pictures[i].width, pictures[i].height,
                               static_cast<int>(i) + 1);
        }
        AnswerOpenFiles(dialogs_, paths);
        RunCommand(page, CreateCommand::FileOpenBmp);
        EXPECT_EQ(page.Tabs().Count(), static_cast<int>(pictures.size()));
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            SelectTab(page, static_cast<int>(i));
            ChooseInList(page.Layout().Controls().StyleList(), static_cast<int>(pictures[i].style));
        }
        return page;
    }
    // Applies tab i's monitor image to monitor i through the apply list.
    static void ApplyOnePerMonitor(TApp_TOOLWallpaperCreate& page, int count) {
        for (int i = 0; i < count; ++i) {
            SelectTab(page, i);
            ChooseInList(page.Layout().Controls().ApplyList(), i + 1);
        }
    }
    // The wallpaper image the user assembled: monitor i shows picture i laid out in its
    // style with the page's other defaults.
    win::Bitmap ExpectedComposition(const std::vector<Picture>& pictures) {
        const TMyScreen& screen = window_->Screen();
        win::Bitmap expected(screen.DesktopWidth(), screen.DesktopHeight());
        const std::vector<Rect> parts = MonitorParts(screen);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            win::Bitmap monitorImage;
            const WallpaperParams params{.Style = pictures[i].style,
                                         .BackgroundColor = kDesktopBackgroundRef,
                                         .Position = ImagePosition::Default,
                                         .Origin = -2,
                                         .OutsideColor = kWhite};
            win::ComposeWallpaper(
                monitorImage,
                SamplePicture(pictures[i].width, pictures[i].height, static_cast<int>(i) + 1),
                params, screen);
            GdiFlush();
            CopyPixels(expected.Pixels(), parts[i].TopLeft(), monitorImage.Pixels(), parts[i]);
        }
        return expected;
    }
    std::wstring SetWallpaper(TApp_TOOLWallpaperCreate& page) {
        const std::wstring path = folder_.File(L"wallpaper.bmp");
        AnswerSave(dialogs_, path);
        const PublishWatch published(window_->Follow());
        RunCommand(page, CreateCommand::FileSetWallpaper);
        EXPECT_TRUE(published.WaitFor(1));
        return path;
    }
    static std::wstring SystemWallpaper() {
        wchar_t path[MAX_PATH + 1] = {};
        SystemParametersInfoW(SPI_GETDESKWALLPAPER, MAX_PATH, path, 0);
        return path;
    }
    win::Bitmap FileImage(const win::Bitmap& composition, TileAnchor anchor) {
        win::Bitmap file;
        win::MakeWallpaperFileImage(file, composition, kDesktopBackgroundRef, window_->Screen(),
                                    anchor);
        return file;
    }
};

// Monitor 1 from tab A, monitor 2 from tab B, tiled from the anchor the settings name
// (the automatic choice under Wine would be the primary monitor's corner).
TEST_F(CreateWallpaperTest, TwoTabsOnTwoMonitorsMakeOneWallpaperFile) {
    if (!Runs("left")) GTEST_SKIP() << "runs on the two-monitor layout";
    const DesktopSettingsGuard guard;
    WriteFileBytes(settings_, "[WALLPAPERCREATE_Option]\r\nTileAnchor=desktop\r\n");
    const std::vector<Picture> pictures{{300, 200, DisplayStyle::Cover},
                                        {340, 200, DisplayStyle::Cover}};
    TApp_TOOLWallpaperCreate& page = StartWith(pictures);
    ApplyOnePerMonitor(page, 2);

    const std::wstring path = SetWallpaper(page);
    EXPECT_EQ(SystemWallpaper(), path);
    EXPECT_EQ(ReadRawText(kDesktopKeyPath, L"TileWallpaper"), L"1");
    EXPECT_EQ(ReadRawText(kDesktopKeyPath, L"WallpaperStyle"), L"1");
    EXPECT_TRUE(Listed(*window_->SetPage(), path));
    const win::Bitmap expected = FileImage(ExpectedComposition(pictures), TileAnchor::Desktop);
    EXPECT_TRUE(SamePixels(LoadedImage(path), expected));
    EXPECT_FALSE(
        SamePixels(expected, FileImage(ExpectedComposition(pictures), TileAnchor::Primary)));

    // The save entries: 0 the whole monitor image, 2 exactly monitor 2's rectangle.
    const std::vector<ui::MenuItem*> entries =
        SubMenuEntries(page, L"MainMenu_Main", L"MenuItem_FileSaveMonitorAs");
    ASSERT_EQ(entries.size(), 3u);
    const win::Bitmap& monitorImage = page.ActiveImagePage()->MonitorImage();
    AnswerSave(dialogs_, folder_.File(L"whole.bmp"));
    ClickEntry(page, *entries[0]);
    EXPECT_TRUE(SamePixels(LoadedImage(folder_.File(L"whole.bmp")), monitorImage));
    AnswerSave(dialogs_, folder_.File(L"second.bmp"));
    ClickEntry(page, *entries[2]);
    const Rect second = MonitorParts(page.Screen())[1];
    win::Bitmap part(second.Width(), second.Height());
    GdiFlush();
    CopyPixels(part.Pixels(), {0, 0}, monitorImage.Pixels(), second);
    EXPECT_TRUE(SamePixels(LoadedImage(folder_.File(L"second.bmp")), part));
    EXPECT_TRUE(prompter_.Shown().empty());
}

// A user's whole task on three monitors: three pictures, three styles, one per monitor,
// set as wallpaper.
TEST_F(CreateWallpaperTest, ThreePicturesInThreeStylesBecomeTheWallpaper) {
    if (!Runs("three")) GTEST_SKIP() << "runs on the three-monitor layout";
    const DesktopSettingsGuard guard;
    const std::vector<Picture> pictures{{300, 200, DisplayStyle::Stretch},
                                        {200, 320, DisplayStyle::Contain},
                                        {260, 180, DisplayStyle::Center}};
    TApp_TOOLWallpaperCreate& page = StartWith(pictures);
    ApplyOnePerMonitor(page, 3);
    const std::wstring path = SetWallpaper(page);
    EXPECT_EQ(SystemWallpaper(), path);
    EXPECT_TRUE(SamePixels(LoadedImage(path),
                           FileImage(ExpectedComposition(pictures), win::ChooseTileAnchor(L""))));
    EXPECT_TRUE(prompter_.Shown().empty());
}

}  // namespace
}  // namespace tessera::testing
