/*
 * Checks two main-window services. Components are found by name under the application or a page
 * whatever the letter case, and unique names are numbered past the ones already taken. The status
 * bar's hint follows the control under the mouse, which each test reaches by sending WM_SETCURSOR.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "ui/component.h"

namespace tessera::testing {
namespace {

TEST_F(MainWindowTest, ComponentsAreFoundByNameAnywhereInTheTree) {
    app::TApp_TOOLWallpaper& window = Start();
    EXPECT_NE(ui::Application().FindInTree(L"action_fileexit"), nullptr);
    ui::Component* exit = window.CreatePage()->FindInTree(L"ACTION_FILEEXIT");
    ASSERT_NE(exit, nullptr);
    // The action is two owners below the page, the action list standing between them.
    EXPECT_EQ(exit->Owner()->Owner(), window.CreatePage());  // page > action list > action
    EXPECT_EQ(window.FindComponent(L"TABSHEET_WALLPAPERSET")->Name(), L"TabSheet_WallpaperSet");
    // With no component of that name yet the first number is 0; creating one named TabSheet_0
    // makes the next request, in lower case, skip to 1 while keeping the spelling it was given.
    EXPECT_EQ(window.UniqueName(L"TabSheet"), L"TabSheet_0");
    ui::Component tab(L"TabSheet_0", window.CreatePage());
    EXPECT_EQ(window.UniqueName(L"tabsheet"), L"tabsheet_1");
}

// Automatic hints: the control under the mouse (or its nearest parent with a hint).
TEST_F(MainWindowTest, TheStatusBarShowsTheHintOfTheControlUnderTheMouse) {
    app::TApp_TOOLWallpaper& window = Start();
    app::TApp_TOOLWallpaperSet& page = *window.SetPage();
    window.SelectPage(1);
    HWND button =
        CreateWindowExW(0, L"BUTTON", L"壁紙に適用(&W)", WS_CHILD | WS_VISIBLE, 10, 10, 120, 24,
                        page.Body().Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    page.SetHint(page.Body().Handle(), L"一覧");
    page.SetHint(button, L"読み込んだ画像を壁紙に適用");
    // This is what a mouse move over a client area sends with WM_SETCURSOR: HTCLIENT in the low
    // word and the mouse message in the high word.
    const LPARAM move = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    SendMessageW(button, WM_SETCURSOR, reinterpret_cast<WPARAM>(button), move);
    EXPECT_EQ(page.Status()->Hint(), L"読み込んだ画像を壁紙に適用");
    SendMessageW(page.Body().Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(page.Body().Handle()),
                 move);
    EXPECT_EQ(page.Status()->Hint(), L"一覧");
    // The page itself has no hint set, so the hint is empty rather than the one shown before.
    SendMessageW(page.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(page.Handle()), move);
    EXPECT_EQ(page.Status()->Hint(), L"");
}

}  // namespace
}  // namespace tessera::testing
