/*
 * Builds a standalone action list and pop-up menu from constant specs, then checks that the menu
 * follows its actions. It checks captions and the separator in item order, the shortcut text,
 * disabled and radio-checked states, and an owner-drawn item measured through the main window.
 * Menu items name their action by command, so a state set on an action must appear on the item
 * without touching the menu.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "support/menu_items.h"
#include "ui/menu.h"

namespace tessera::testing {
namespace {

// The ids are consecutive: One is 900, Two 901, Three 902.
enum class TestCommand : UINT { One = 900, Two, Three };
using enum TestCommand;

// Two and Three share group index 1 and are checkable, which makes them a radio group; One has no
// group and F2 as its shortcut.
constexpr ui::ActionSpec kSpecs[] = {
    {.command = One,
     .name = L"Action_One",
     .caption = L"一(&1)",
     .hint = L"一のヒント",
     .shortcut = {VK_F2}},
    {.command = Two,
     .name = L"Action_Two",
     .caption = L"二(&2)",
     .hint = L"二のヒント",
     .groupIndex = 1,
     .flags = ui::kActionCheckable},
    {.command = Three,
     .name = L"Action_Three",
     .caption = L"三(&3)",
     .hint = L"三のヒント",
     .groupIndex = 1,
     .flags = ui::kActionCheckable},
};
// The level 0 entry is a submenu with its own caption, and the level 1 entries go inside it.
// Entries with a command take the action's caption; the separator has only a caption and lists as
// "-".
constexpr ui::MenuItemSpec kItems[] = {
    {.level = 0, .caption = L"親(&P)", .name = L"MenuItem_Parent"},
    {.level = 1, .command = One},
    {.level = 1, .caption = ui::kSeparator},
    {.level = 1, .command = Two},
    {.level = 1, .command = Three},
};

// Items are queried by position (TRUE), and the separator counts: One is 0, Two is 2, Three is 3.
UINT StateOf(HMENU menu, UINT position) {
    // cbSize must be set before the call, so the brace initializer puts sizeof into the first
    // member.
    MENUITEMINFOW info{sizeof info};
    info.fMask = MIIM_STATE;
    GetMenuItemInfoW(menu, position, TRUE, &info);
    return info.fState;
}

// Item state follows the actions; radio groups check one; owner-drawn items are measured
// through the window that shows the menu.
TEST_F(MainWindowTest, MenusFollowTheirActionsAndMeasureThroughTheirWindow) {
    app::TApp_TOOLWallpaper& window = Start();
    ui::ActionList actions(L"ActionList_Test", nullptr);
    actions.Add(kSpecs);
    ui::Menu menu(L"PopupMenu_Test", nullptr, actions, kItems, ui::Menu::Kind::Popup, true);
    HMENU sub = SubMenuNamed(menu, L"MenuItem_Parent");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(ui::Menu::Captions(sub),
              (std::vector<std::wstring>{L"一(&1)", L"-", L"二(&2)", L"三(&3)"}));
    EXPECT_EQ(actions[One].ShortcutText(), L"F2");

    actions[One].SetEnabled(false);
    EXPECT_TRUE(StateOf(sub, 0) & MFS_DISABLED);
    // Executing Two checks it. Executing Three then checks Three and unchecks Two in the same
    // group, which positions 3 and 2 show.
    actions[Two].Execute();
    actions[Three].Execute();
    EXPECT_FALSE(actions[Two].Checked());
    EXPECT_TRUE(StateOf(sub, 3) & MFS_CHECKED);
    EXPECT_FALSE(StateOf(sub, 2) & MFS_CHECKED);

    MENUITEMINFOW info{sizeof info};
    info.fMask = MIIM_DATA;
    // The item's dwItemData is what WM_MEASUREITEM hands back to identify it.
    GetMenuItemInfoW(sub, 3, TRUE, &info);
    // Fields in order: CtlType ODT_MENU, CtlID, itemID, itemWidth and itemHeight all 0, then
    // itemData. So any nonzero size comes from the handler.
    MEASUREITEMSTRUCT measure{ODT_MENU, 0, 0, 0, 0, info.dwItemData};
    // The menu was built with no owner window, yet the main window's handler must size the item
    // from its data alone.
    SendMessageW(window.Handle(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    EXPECT_GT(measure.itemWidth, 0u);
    EXPECT_GT(measure.itemHeight, 0u);
}

}  // namespace
}  // namespace tessera::testing
