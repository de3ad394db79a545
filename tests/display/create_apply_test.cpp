// Applying monitor images to the wallpaper image on real multi-monitor desktops, from the
// apply list, its sub-menus and a double-click on the monitor image; the colour list's
// repainting of the parts outside the monitors; and the monitor lists and sub-menus.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "core/compose.h"
#include "support/layouts.h"
#include "win/desktop/monitors.h"

namespace tessera::testing {
namespace {

using app::CreateCommand;
using app::TApp_TOOLWallpaperCreate;
using Strings = std::vector<std::wstring>;

bool Runs(const char* layout) {
    return CurrentLayout().name == layout;
}

class CreateApplyTest : public MainWindowTest {
protected:
    TApp_TOOLWallpaperCreate& StartLarge() {
        TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
        MoveWindow(GetAncestor(page.Handle(), GA_ROOT), 0, 0, 1400, 1000, TRUE);
        SetTabAreaHeight(page, 600);
        return page;
    }
    void OpenPictures(TApp_TOOLWallpaperCreate& page, int count) {
        std::vector<std::wstring> paths;
        for (int i = 0; i < count; ++i) {
            paths.push_back(folder_.File(L"picture" + std::to_wstring(i) + L".bmp"));
            WriteSamplePicture(paths.back(), 300 + 40 * i, 200, i + 1);
        }
        AnswerOpenFiles(dialogs_, paths);
        RunCommand(page, CreateCommand::FileOpenBmp);
        ASSERT_EQ(page.Tabs().Count(), count);
    }
    // Whether the wallpaper image shows the monitor image in the monitor's part.
    static bool Applied(TApp_TOOLWallpaperCreate& page, const win::Bitmap& monitorImage,
                        int monitor) {
        return SamePixels(page.Wallpaper().Bitmap(), monitorImage,
                          MonitorParts(page.Screen())[monitor]);
    }
    static std::wstring HintAt(TApp_TOOLWallpaperCreate& page, ui::PreviewGrid& grid, Point pixel) {
        const POINT at = PreviewPointOf(grid, pixel);
        SendMessageW(grid.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        SendMessageW(grid.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(grid.Handle()),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return page.Status()->Hint();
    }
    static void DoubleClickAt(ui::PreviewGrid& grid, Point pixel) {
        const POINT at = PreviewPointOf(grid, pixel);
        SendMessageW(grid.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    }
};

// Two tabs, each applied to one monitor; the list's first entry applies every monitor.
TEST_F(CreateApplyTest, EachMonitorShowsThePartAppliedLastFromAnyTab) {
    if (!Runs("left")) GTEST_SKIP() << "runs on the two-monitor layout";
    TApp_TOOLWallpaperCreate& page = StartLarge();
    OpenPictures(page, 2);
    app::LayoutControls& lists = page.Layout().Controls();
    ASSERT_EQ(ListEntries(lists.ApplyList()),
              (Strings{L"すべてのモニターを適用", L"モニター1 を適用", L"モニター2 を適用"}));
    const win::Bitmap& second = page.ActiveImagePage()->MonitorImage();
    ChooseInList(lists.ApplyList(), 0);
    EXPECT_TRUE(Applied(page, second, 0));
    EXPECT_TRUE(Applied(page, second, 1));

    SelectTab(page, 0);
    const win::Bitmap& first = page.ActiveImagePage()->MonitorImage();
    ClickEntry(page, *SubMenuEntries(page, L"MainMenu_Main", L"MenuItem_SelMonitor")[2]);
    EXPECT_EQ(lists.ApplyList().SelectedIndex(), 2);
    EXPECT_TRUE(Applied(page, second, 0));
    EXPECT_TRUE(Applied(page, first, 1));
    EXPECT_FALSE(Applied(page, second, 1));
    ChooseInList(lists.ApplyList(), 1);
    EXPECT_TRUE(Applied(page, first, 0));
}

// A double-click applies the monitor under the mouse, and in the gap between monitors of
// different heights every monitor; the hint says which beforehand.
TEST_F(CreateApplyTest, ADoubleClickAppliesTheMonitorUnderTheMouse) {
    if (!Runs("left")) GTEST_SKIP() << "runs on the two-monitor layout";
    TApp_TOOLWallpaperCreate& page = StartLarge();
    OpenPictures(page, 1);
    ui::PreviewGrid& grid = page.ActiveImagePage()->MonitorGrid();
    const win::Bitmap& monitor = page.ActiveImagePage()->MonitorImage();
    const std::vector<Rect> parts = MonitorParts(page.Screen());
    const Point leftMonitor{parts[1].left + 300, parts[1].top + 300};
    const Point gap{parts[1].left + 300, parts[1].bottom + (parts[0].bottom - parts[1].bottom) / 2};
    EXPECT_EQ(HintAt(page, grid, leftMonitor), L"ダブルクリックでモニター2の画像を適用");
    EXPECT_EQ(HintAt(page, grid, gap), L"ダブルクリックですべてのモニターの画像を適用");

    DoubleClickAt(grid, leftMonitor);
    EXPECT_TRUE(Applied(page, monitor, 1));
    EXPECT_FALSE(Applied(page, monitor, 0));
    DoubleClickAt(grid, gap);
    EXPECT_TRUE(Applied(page, monitor, 0));
    EXPECT_TRUE(Applied(page, monitor, 1));
}

// Choosing a colour in the list paints what lies outside every monitor in the desktop
// colour and leaves the monitors' parts; the colour sub-menu leaves the wallpaper alone.
TEST_F(CreateApplyTest, TheColourListRepaintsOnlyOutsideTheMonitors) {
    if (!Runs("left")) GTEST_SKIP() << "runs on the two-monitor layout";
    TApp_TOOLWallpaperCreate& page = StartLarge();
    OpenPictures(page, 1);
    app::LayoutControls& lists = page.Layout().Controls();
    ChooseInList(lists.StyleList(), 0);
    ChooseInList(lists.ApplyList(), 0);
    win::Bitmap& wallpaper = page.Wallpaper().Bitmap();
    const std::vector<Rect> parts = MonitorParts(page.Screen());
    const Point outside{parts[1].left + 10, parts[1].bottom + 10};
    FillPixels(wallpaper.Pixels(), {0, 0, wallpaper.Width(), wallpaper.Height()}, 0x123456);
    const win::Bitmap before = wallpaper.Clone();

    const std::vector<ui::MenuItem*> colors =
        SubMenuEntries(page, L"MainMenu_Main", L"MenuItem_SelColor");
    ASSERT_EQ(colors.size(), 18u);
    EXPECT_EQ(colors[1]->Caption(), L"デスクトップ");
    ClickEntry(page, *colors[11]);
    EXPECT_EQ(lists.ColorList().SelectedIndex(), 11);
    EXPECT_TRUE(SamePixels(wallpaper, before));

    ChooseInList(lists.ColorList(), 12);
    EXPECT_EQ(PixelAt(wallpaper, outside.x, outside.y), GetSysColor(COLOR_BACKGROUND));
    for (const Rect& part : parts) EXPECT_TRUE(SamePixels(wallpaper, before, part));
    // The monitor image was composed again in the new colour.
    EXPECT_EQ(PixelAt(page.ActiveImagePage()->MonitorImage(), parts[0].left, parts[0].top),
              RGB(0, 255, 0));  // ライム
}

// The monitor lists and the monitor sub-menus of every menu are built anew, each entry
// once; one monitor gets neither "各モニター" nor an entry for all monitors.
TEST_F(CreateApplyTest, MonitorListsAndSubMenusHoldEveryMonitorOnce) {
    TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
    page.Layout().RebuildMonitorLists();
    page.Layout().RebuildMonitorLists();
    const int count = page.Screen().MonitorCount();
    Strings origins{L"デフォルト"}, apply, copy, save;
    if (count >= 2) {
        origins.push_back(L"各モニター");
        apply.push_back(L"すべてのモニターを適用(&0)");
        copy.push_back(L"モニター画像をコピー(&0)");
        save.push_back(L"モニター画像に名前をつけて保存(&0)...");
    }
    for (int k = 1; k <= count; ++k) {
        const std::wstring n = std::to_wstring(k);
        origins.push_back(L"モニター" + n);
        apply.push_back(L"モニター" + n + L" を適用(&" + n + L")");
        copy.push_back(L"モニター" + n + L" の画像をコピー(&" + n + L")");
        save.push_back(L"モニター" + n + L" の画像に名前をつけて保存(&" + n + L")...");
    }
    app::LayoutControls& lists = page.Layout().Controls();
    EXPECT_EQ(ListEntries(lists.OriginList()), origins);
    Strings applyList;
    for (const std::wstring& caption : apply)
        applyList.push_back(caption.substr(0, caption.find(L"(&")));
    EXPECT_EQ(ListEntries(lists.ApplyList()), applyList);
    const struct {
        const wchar_t* menu;
        const wchar_t* item;
        const Strings& captions;
    } subMenus[] = {
        {L"MainMenu_Main", L"MenuItem_SelMonitor", apply},
        {L"PopupMenu_Monitor", L"MenuItem_MSelMonitor", apply},
        {L"MainMenu_Main", L"MenuItem_EditCopyMonitor", copy},
        {L"PopupMenu_Monitor", L"MenuItem_CopyMonitor", copy},
        {L"PopupMenu_CopyMonitor", L"", copy},
        {L"MainMenu_Main", L"MenuItem_FileSaveMonitorAs", save},
        {L"PopupMenu_Monitor", L"MenuItem_SaveMonitor", save},
        {L"PopupMenu_SaveMonitor", L"", save},
    };
    for (const auto& subMenu : subMenus) {
        const std::vector<ui::MenuItem*> entries = SubMenuEntries(page, subMenu.menu, subMenu.item);
        EXPECT_EQ(CaptionsOf(entries), subMenu.captions) << subMenu.menu << " " << subMenu.item;
        for (std::size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(entries[i]->tag, static_cast<LONG_PTR>(i) + (count >= 2 ? 0 : 1));
    }
    const std::vector<ui::MenuItem*> applyEntries =
        SubMenuEntries(page, L"MainMenu_Main", L"MenuItem_SelMonitor");
    EXPECT_EQ(applyEntries.front()->Name(), L"__MenuItem_MonitorSet_0");
    EXPECT_EQ(CaptionsOf(SubMenuEntries(page, L"PopupMenu_Monitor", L"MenuItem_MSelOrigin")),
              (Strings(origins.begin(), origins.begin() + (count >= 2 ? 2 : 1))));

    // With one monitor the apply list's only entry applies that monitor.
    if (count != 1) return;
    OpenPictures(page, 1);
    ChooseInList(lists.ApplyList(), 0);
    EXPECT_TRUE(Applied(page, page.ActiveImagePage()->MonitorImage(), 0));
}

}  // namespace
}  // namespace tessera::testing
