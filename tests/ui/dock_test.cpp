/*
 * Builds a panel on a bare popup with children docked top, top and client, and a 7-pixel splitter
 * tied to the top child, then checks the layout, a squeeze and a live drag. Dock().Add records
 * each child's alignment in order, Arrange lays them out from the top down, and onMoved calls
 * Arrange so the layout follows each move.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "ui/panel.h"
#include "ui/splitter.h"

namespace tessera::testing {
namespace {

// Docked children keep their own height when the parent is squeezed and grows again, and
// the splitter changes the top child's height while it is dragged.
TEST(DockAndSplitter, EdgesKeepTheirSizeAndTheSplitterResizesLive) {
    HWND frame = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                 300, 400, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ui::Panel parent(L"Panel_Base", nullptr);
    ASSERT_TRUE(parent.Create(frame, RECT{0, 0, 300, 400}));
    ui::Panel top(L"Panel_Top", &parent);
    ui::Panel rest(L"Panel_Rest", &parent);
    ui::Splitter splitter(L"Splitter1", &parent);
    // Height 100 is what the top panel keeps; its width is replaced by the parent's width on
    // Arrange.
    ASSERT_TRUE(top.Create(parent.Handle(), RECT{0, 0, 10, 100}));
    ASSERT_TRUE(splitter.Create(parent.Handle(), top.Handle(), 7));
    ASSERT_TRUE(rest.Create(parent.Handle(), RECT{0, 0, 10, 10}));
    parent.Dock().Add(top.Handle(), ui::Align::Top);
    parent.Dock().Add(splitter.Handle(), ui::Align::Top);
    parent.Dock().Add(rest.Handle(), ui::Align::Client);
    splitter.onMoved = [&] { parent.Arrange(); };
    parent.Arrange();
    EXPECT_EQ(top.Bounds(), (Rect{0, 0, 300, 100}));
    EXPECT_EQ(splitter.Bounds(), (Rect{0, 100, 300, 107}));
    EXPECT_EQ(rest.Bounds(), (Rect{0, 107, 300, 400}));

    // Squeezing the parent to 50 and growing it back must leave the top child at its own 100.
    MoveWindow(parent.Handle(), 0, 0, 300, 50, TRUE);
    MoveWindow(parent.Handle(), 0, 0, 300, 400, TRUE);
    EXPECT_EQ(top.Bounds(), (Rect{0, 0, 300, 100}));

    // Pressed 3 pixels into the splitter and moved to 43: a 40-pixel drag, so the top grows from
    // 100 to 140 and the rest starts at 140 + 7 = 147.
    SendMessageW(splitter.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 3));
    SendMessageW(splitter.Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 43));
    EXPECT_EQ(top.Bounds(), (Rect{0, 0, 300, 140}));
    EXPECT_EQ(rest.Bounds(), (Rect{0, 147, 300, 400}));
    SendMessageW(splitter.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 43));
    DestroyWindow(frame);
}

}  // namespace
}  // namespace tessera::testing
