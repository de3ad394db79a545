// The layout controls of the creation page on real multi-monitor desktops: the monitor
// image follows the lists exactly as the engine composes it, the lists and sub-menus
// follow the monitors, and applying copies monitor parts into the wallpaper image.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "core/compose.h"
#include "support/layouts.h"
#include "win/desktop/monitors.h"
#include "win/desktop/wallpaper_compose.h"

namespace tessera::testing {
namespace {

using app::CreateCommand;
using app::TApp_TOOLWallpaperCreate;
using Strings = std::vector<std::wstring>;

class CreateLayoutTest : public MainWindowTest {
protected:
    // The page with one picture open in a large window.
    TApp_TOOLWallpaperCreate& StartWithPicture(int width = 300, int height = 200) {
        TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
        MoveWindow(GetAncestor(page.Handle(), GA_ROOT), 0, 0, 1400, 1000, TRUE);
        SetTabAreaHeight(page, 600);
        OpenPicture(page, L"picture.bmp", width, height, 1);
        return page;
    }
    void OpenPicture(TApp_TOOLWallpaperCreate& page, const std::wstring& name, int width,
                     int height, int seed) {
        const std::wstring path = folder_.File(name);
        WriteSamplePicture(path, width, height, seed);
        AnswerOpenFiles(dialogs_, {path});
        RunCommand(page, CreateCommand::FileOpenBmp);
        ASSERT_NE(page.ActiveImagePage(), nullptr);
    }
    static app::LayoutControls& Lists(TApp_TOOLWallpaperCreate& page) {
        return page.Layout().Controls();
    }
    static win::Bitmap Expected(TApp_TOOLWallpaperCreate& page, const WallpaperParams& params) {
        win::Bitmap expected;
        win::ComposeWallpaper(expected, page.ActiveImagePage()->SourceImage(), params,
                              page.Screen());
        return expected;
    }
    static bool Runs(const char* layout) { return CurrentLayout().name == layout; }
};

WallpaperParams Params(int style, int position = 0, int origin = -2,
                       Color color = kDesktopBackgroundRef) {
    return {.Style = static_cast<DisplayStyle>(style),
            .BackgroundColor = color,
            .Position = static_cast<ImagePosition>(position),
            .Origin = origin,
            .OutsideColor = kWhite};
}

// The monitor image is exactly the engine's composition of the source with the values of
// the lists: every style, a position, a colour and the tile origins.
TEST_F(CreateLayoutTest, TheMonitorImageIsTheEnginesCompositionForEveryChoice) {
    if (!Runs("three")) GTEST_SKIP() << "runs on the three-monitor layout";
    TApp_TOOLWallpaperCreate& page = StartWithPicture();
    app::LayoutControls& lists = Lists(page);
    const win::Bitmap& monitor = page.ActiveImagePage()->MonitorImage();
    for (int style = 0; style <= 5; ++style) {
        ChooseInList(lists.StyleList(), style);
        EXPECT_TRUE(SamePixels(monitor, Expected(page, Params(style)))) << "style " << style;
    }
    ChooseInList(lists.StyleList(), 0);
    ChooseInList(lists.PositionList(), 9);
    ChooseInList(lists.ColorList(), 11);  // 赤
    EXPECT_TRUE(SamePixels(monitor, Expected(page, Params(0, 9, -2, 0x0000FF))));
    ChooseInList(lists.StyleList(), 1);
    ChooseInList(lists.PositionList(), 1);
    ChooseInList(lists.OriginList(), 1);  // 各モニター
    EXPECT_TRUE(SamePixels(monitor, Expected(page, Params(1, 1, -1, 0x0000FF))));
    ChooseInList(lists.OriginList(), 4);  // モニター3
    EXPECT_TRUE(SamePixels(monitor, Expected(page, Params(1, 1, 2, 0x0000FF))));
    EXPECT_EQ(page.ActiveImagePage()->MonitorGrid().BitmapSize(),
              (Size{page.Screen().DesktopWidth(), page.Screen().DesktopHeight()}));
}

// Tiles from monitor 2 lie on one grid through its corner on every monitor; with
// "各モニター" each monitor starts its own.
TEST_F(CreateLayoutTest, TilesLineUpOnTheOriginMonitorsGrid) {
    if (!Runs("left") && !Runs("three")) GTEST_SKIP() << "runs on the left and three layouts";
    TApp_TOOLWallpaperCreate& page = StartWithPicture(70, 45);
    app::LayoutControls& lists = Lists(page);
    const win::Bitmap& source = page.ActiveImagePage()->SourceImage();
    const win::Bitmap& monitor = page.ActiveImagePage()->MonitorImage();
    const std::vector<Rect> parts = MonitorParts(page.Screen());
    const auto expectGrid = [&](const auto& corner) {
        for (const Rect& part : parts) {
            for (int y = part.top; y < part.bottom; y += 97) {
                for (int x = part.left; x < part.right; x += 89) {
                    const Point origin = corner(part);
                    const int sx = ((x - origin.x) % 70 + 70) % 70;
                    const int sy = ((y - origin.y) % 45 + 45) % 45;
                    ASSERT_EQ(PixelAt(monitor, x, y), PixelAt(source, sx, sy)) << x << "," << y;
                }
            }
        }
    };
    ChooseInList(lists.StyleList(), 1);
    ASSERT_TRUE(lists.OriginList().Enabled());
    ASSERT_EQ(lists.OriginList().ItemText(3), L"モニター2");
    ChooseInList(lists.OriginList(), 3);
    expectGrid([&](const Rect&) { return parts[1].TopLeft(); });
    ChooseInList(lists.OriginList(), 1);
    expectGrid([](const Rect& part) { return part.TopLeft(); });
}

// The origin list and its sub-menus only with tiles, the colour list only where the
// background shows; a disabled colour list keeps its colour.
TEST_F(CreateLayoutTest, EnablingFollowsTheStyle) {
    if (!Runs("left")) GTEST_SKIP() << "runs on the two-monitor layout";
    TApp_TOOLWallpaperCreate& page = StartWithPicture();
    app::LayoutControls& lists = Lists(page);
    ui::Action& originMenus = page.ActionFor(CreateCommand::WallpaperSelOrigin);
    ui::Action& colorMenus = page.ActionFor(CreateCommand::WallpaperSelColor);
    ChooseInList(lists.StyleList(), 1);
    EXPECT_TRUE(lists.OriginList().Enabled());
    EXPECT_TRUE(originMenus.Enabled());
    const std::vector<ui::MenuItem*> origins =
        SubMenuEntries(page, L"MainMenu_Main", L"MenuItem_SelOrigin");
    ASSERT_EQ(CaptionsOf(origins), (Strings{L"デフォルト", L"各モニター"}));
    ClickEntry(page, *origins[1]);
    EXPECT_EQ(lists.OriginList().SelectedIndex(), 1);
    EXPECT_TRUE(Checked(*origins[1]));
    EXPECT_TRUE(originMenus.Enabled());

    ChooseInList(lists.StyleList(), 0);
    ChooseInList(lists.ColorList(), 3);
    ChooseInList(lists.StyleList(), 2);
    EXPECT_FALSE(lists.OriginList().Enabled());
    EXPECT_FALSE(originMenus.Enabled());
    EXPECT_FALSE(lists.ColorList().Enabled());
    EXPECT_FALSE(colorMenus.Enabled());
    EXPECT_EQ(lists.ColorList().SelectedIndex(), 3);
    ChooseInList(lists.StyleList(), 3);
    EXPECT_TRUE(lists.ColorList().Enabled());
    EXPECT_TRUE(colorMenus.Enabled());
    EXPECT_EQ(lists.ColorList().SelectedIndex(), 3);

    // The style sub-menus choose in the list and carry the check in both menus.
    const std::vector<ui::MenuItem*> styles =
        SubMenuEntries(page, L"MainMenu_Main", L"MenuItem_SelStyle");
    ClickEntry(page, *styles[1]);
    EXPECT_EQ(lists.StyleList().SelectedIndex(), 1);
    EXPECT_TRUE(originMenus.Enabled());
    EXPECT_TRUE(Checked(*SubMenuEntries(page, L"PopupMenu_Monitor", L"MenuItem_MSelStyle")[1]));
    // Without a tab the origin sub-menus wait, whatever the style.
    keys_.Press(VK_SHIFT);
    RunCommand(page, CreateCommand::FileClose);
    EXPECT_FALSE(originMenus.Enabled());
    ClickEntry(page, *SubMenuEntries(page, L"MainMenu_Main", L"MenuItem_SelPos")[5]);
    EXPECT_EQ(lists.PositionList().SelectedIndex(), 0);
}

// A typed style is no choice: the next recomputation takes the default style.
TEST_F(CreateLayoutTest, TypingInTheStyleListComputesWithTheDefaultStyle) {
    if (!Runs("left")) GTEST_SKIP() << "runs on the two-monitor layout";
    TApp_TOOLWallpaperCreate& page = StartWithPicture();
    app::LayoutControls& lists = Lists(page);
    ChooseInList(lists.StyleList(), 0);
    COMBOBOXINFO info{sizeof info};
    ASSERT_TRUE(GetComboBoxInfo(lists.StyleList().Handle(), &info));
    SendMessageW(info.hwndItem, WM_CHAR, L'x', 0);
    EXPECT_EQ(lists.StyleList().SelectedIndex(), -1);
    ChooseInList(lists.PositionList(), 2);
    EXPECT_EQ(lists.StyleList().SelectedIndex(), 4);
    EXPECT_TRUE(SamePixels(page.ActiveImagePage()->MonitorImage(), Expected(page, Params(4, 2))));
}

}  // namespace
}  // namespace tessera::testing
