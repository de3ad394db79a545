/*
 * Tests how ui::Menu, built from the constant tables kSpecs and kItems, finds table items by slot
 * and manages entries added at run time under a slot's submenu. TestForm gives the menu a real
 * window, so a WM_COMMAND sent to the form reaches an entry's onClick. The first test adds two
 * radio entries, clicks them through the form, then clears them while the submenu handle survives.
 * The second test needs no window: it checks slot lookups and that the Menu constructor throws on
 * tables that misuse slots.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/windows_helpers.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace tessera::testing {
namespace {

// The command that kSpecs binds to an action; the Colors row in kItems names the same command, so
// that item is tied to actions[TestCommand::Colors].
enum class TestCommand : UINT { Colors = 700 };
// Other is named by no row of kItems, so a lookup of it throws; kTwice gives it to two rows.
enum class TestSlot { Parent, Colors, Other };

// A bare popup form owned by the application, so that FindInTree on ui::Application() reaches the
// menu's entries.
class TestForm : public ui::Form {
public:
    TestForm() : ui::Form(L"Form_Test", &ui::Application()) {}
    bool Create() {
        // A 200 x 100 popup without a parent; Create returns false when no window was made, and
        // the test stops at its ASSERT.
        return CreateWindowOfClass(L"TessTestForm", L"", WS_POPUP, 0, RECT{0, 0, 200, 100},
                                   nullptr);
    }
};

constexpr ui::ActionSpec kSpecs[] = {
    {.command = TestCommand::Colors, .name = L"Action_Colors", .caption = L"色(&C)"}};
// The Colors row is at level 1 and carries the command, while the Parent row has only a caption;
// both carry the slots that Item and EnsureSubMenu look up.
constexpr ui::MenuItemSpec kItems[] = {
    {.caption = L"親(&P)", .name = L"MenuItem_Parent", .slot = TestSlot::Parent},
    {.level = 1,
     .command = TestCommand::Colors,
     .name = L"MenuItem_Colors",
     .slot = TestSlot::Colors},
};

// Entries built at run time: unique names, tags, radio checks, clicks through the form's
// command path, and removal that leaves the table items alone.
TEST(MenuEntries, RunTimeEntriesAreNamedCheckedClickedAndCleared) {
    TestForm form;
    ASSERT_TRUE(form.Create());
    ui::ActionList actions(L"ActionList_Test", &form);
    actions.Add(kSpecs);
    ui::Menu menu(L"MainMenu_Test", &form, actions, kItems, ui::Menu::Kind::Bar);
    // Gives the Colors item a submenu to hold the run-time entries; after ClearEntries the same
    // call returns this same handle.
    HMENU colors = menu.EnsureSubMenu(TestSlot::Colors);
    ASSERT_NE(colors, nullptr);

    std::vector<LONG_PTR> clicked;
    for (const auto& [caption, tag] : {std::pair{L"黒", 10}, std::pair{L"白", 11}}) {
        // Each entry's name is namePrefix plus a running index, so the two become _0 and _1. With
        // radio set, checking one entry unchecks the other.
        menu.AddEntry(colors, {.caption = caption,
                               .namePrefix = L"__MenuItem_Colors",
                               .tag = tag,
                               .radio = true,
                               .onClick = [&](ui::MenuItem& entry) {
                                   // Records the clicked entry's tag (10 or 11), then checks that
                                   // entry.
                                   clicked.push_back(entry.tag);
                                   menu.SetEntryChecked(entry, true);
                               }});
    }
    std::vector<ui::MenuItem*> entries = menu.Entries(colors);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->Name(), L"__MenuItem_Colors_0");
    EXPECT_EQ(entries[1]->Name(), L"__MenuItem_Colors_1");
    // The lookup is written in lower case yet finds the entry, so FindInTree matches names without
    // regard to case.
    EXPECT_EQ(ui::Application().FindInTree(L"__menuitem_colors_1"), entries[1]);
    EXPECT_EQ(entries[1]->position, 1u);

    // The entries are clicked in reverse order, so clicked becomes {11, 10} and the last click
    // leaves the radio check on entries[0].
    SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(entries[1]->id, 0), 0);
    SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(entries[0]->id, 0), 0);
    EXPECT_EQ(clicked, (std::vector<LONG_PTR>{11, 10}));
    EXPECT_TRUE(menu.EntryChecked(*entries[0]));
    EXPECT_FALSE(menu.EntryChecked(*entries[1]));

    // Removes both the menu items and the named entries: the submenu count drops to 0 and
    // FindInTree no longer finds the names.
    menu.ClearEntries(colors);
    EXPECT_TRUE(menu.Entries(colors).empty());
    EXPECT_EQ(GetMenuItemCount(colors), 0);
    EXPECT_EQ(ui::Application().FindInTree(L"__MenuItem_Colors_0"), nullptr);
    EXPECT_EQ(menu.EnsureSubMenu(TestSlot::Colors), colors);
    DestroyWindow(form.Handle());
}

// A table row's slot reaches its item; a slot no row names, or two rows in one slot, are
// faults of the tables and say so.
TEST(MenuEntries, SlotsReachTheItemsTheirRowsName) {
    // No owner window: slot lookups work on the tables alone.
    ui::ActionList actions(L"ActionList_Test", nullptr);
    actions.Add(kSpecs);
    ui::Menu menu(L"MainMenu_Test", nullptr, actions, kItems, ui::Menu::Kind::Bar);
    EXPECT_EQ(menu.Item(TestSlot::Parent).Name(), L"MenuItem_Parent");
    EXPECT_EQ(menu.Item(TestSlot::Colors).action, &actions[TestCommand::Colors]);
    // The Parent row already has a submenu, and EnsureSubMenu hands back that same handle.
    EXPECT_EQ(menu.EnsureSubMenu(TestSlot::Parent), menu.Item(TestSlot::Parent).subMenu);
    EXPECT_THROW(menu.Item(TestSlot::Other), std::out_of_range);
    EXPECT_THROW(menu.Item({}), std::out_of_range);

    constexpr ui::MenuItemSpec kTwice[] = {{.caption = L"一", .slot = TestSlot::Other},
                                           {.caption = L"二", .slot = TestSlot::Other}};
    // Two rows in one slot make the constructor throw std::logic_error instead of building a menu.
    EXPECT_THROW(ui::Menu(L"MainMenu_Twice", nullptr, actions, kTwice, ui::Menu::Kind::Bar),
                 std::logic_error);
}

}  // namespace
}  // namespace tessera::testing
