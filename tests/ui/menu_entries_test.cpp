#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/windows_helpers.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace tessera::testing {
namespace {

enum class TestCommand : UINT { Colors = 700 };

class TestForm : public ui::Form {
public:
    TestForm() : ui::Form(L"Form_Test", &ui::Application()) {}
    bool Create() {
        return CreateWindowOfClass(L"TessTestForm", L"", WS_POPUP, 0, RECT{0, 0, 200, 100},
                                   nullptr);
    }
};

constexpr ui::ActionSpec kSpecs[] = {
    {.command = TestCommand::Colors, .name = L"Action_Colors", .caption = L"色(&C)"}};
constexpr ui::MenuItemSpec kItems[] = {
    {.caption = L"親(&P)", .name = L"MenuItem_Parent"},
    {.level = 1, .command = TestCommand::Colors, .name = L"MenuItem_Colors"},
};

// Entries built at run time: unique names, tags, radio checks, clicks through the form's
// command path, and removal that leaves the table items alone.
TEST(MenuEntries, RunTimeEntriesAreNamedCheckedClickedAndCleared) {
    TestForm form;
    ASSERT_TRUE(form.Create());
    ui::ActionList actions(L"ActionList_Test", &form);
    actions.Add(kSpecs);
    ui::Menu menu(L"MainMenu_Test", &form, actions, kItems, ui::Menu::Kind::Bar);
    HMENU colors = menu.EnsureSubMenu(L"MenuItem_Colors");
    ASSERT_NE(colors, nullptr);

    std::vector<LONG_PTR> clicked;
    for (const auto& [caption, tag] : {std::pair{L"黒", 10}, std::pair{L"白", 11}}) {
        menu.AddEntry(colors, {.caption = caption,
                               .namePrefix = L"__MenuItem_Colors",
                               .tag = tag,
                               .radio = true,
                               .onClick = [&](ui::MenuItem& entry) {
                                   clicked.push_back(entry.tag);
                                   menu.SetEntryChecked(entry, true);
                               }});
    }
    std::vector<ui::MenuItem*> entries = menu.Entries(colors);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->Name(), L"__MenuItem_Colors_0");
    EXPECT_EQ(entries[1]->Name(), L"__MenuItem_Colors_1");
    EXPECT_EQ(ui::Application().FindInTree(L"__menuitem_colors_1"), entries[1]);
    EXPECT_EQ(entries[1]->position, 1u);

    SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(entries[1]->id, 0), 0);
    SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(entries[0]->id, 0), 0);
    EXPECT_EQ(clicked, (std::vector<LONG_PTR>{11, 10}));
    EXPECT_TRUE(menu.EntryChecked(*entries[0]));
    EXPECT_FALSE(menu.EntryChecked(*entries[1]));

    menu.ClearEntries(colors);
    EXPECT_TRUE(menu.Entries(colors).empty());
    EXPECT_EQ(GetMenuItemCount(colors), 0);
    EXPECT_EQ(ui::Application().FindInTree(L"__MenuItem_Colors_0"), nullptr);
    EXPECT_NE(menu.FindItem(L"MenuItem_Colors"), nullptr);
    DestroyWindow(form.Handle());
}

}  // namespace
}  // namespace tessera::testing
