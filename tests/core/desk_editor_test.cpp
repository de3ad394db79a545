// The dialog's model of the desk: moves, fields held to their ranges, picking a monitor
// at a point, and the way back to the Windows arrangement.
#include "core/desk/desk_editor.h"

#include <gtest/gtest.h>

namespace tessera {
namespace {

DeskEditor LeftLayout() {
    return DeskEditor(
        {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}},
        {{{531, 299}, {10, 10, 10, 20}, {0, 0}}, {{376, 301}, {15, 15, 15, 25}, {-401, 0}}});
}

TEST(DeskEditor, MovesTheChosenMonitorAndKeepsFieldsInTheirRanges) {
    DeskEditor editor = LeftLayout();
    editor.Select(1);
    editor.MoveSelectedBy(-1, 10);
    EXPECT_EQ(editor.Desk()[1].desk, (MmPoint{-402, 10}));
    EXPECT_EQ(editor.Desk()[0].desk, (MmPoint{0, 0}));
    editor.MoveSelectedBy(-1e9, 0);
    EXPECT_EQ(editor.Field(DeskField::DeskX), -kMaxDeskMm);

    EXPECT_TRUE(editor.SetField(DeskField::ScreenWidth, 380.5));
    EXPECT_EQ(editor.Desk()[1].screen.width, 380.5);
    EXPECT_FALSE(editor.SetField(DeskField::ScreenHeight, 5));  // below 10 mm
    EXPECT_FALSE(editor.SetField(DeskField::BezelLeft, -1));
    EXPECT_FALSE(editor.SetField(DeskField::BezelTop, 501));
    EXPECT_TRUE(editor.SetField(DeskField::BezelBottom, 0));
    EXPECT_EQ(editor.Desk()[1].screen.height, 301);
    EXPECT_EQ(editor.Desk()[1].bezel, (Bezel{15, 15, 15, 0}));

    editor.Select(7);  // no such monitor
    EXPECT_EQ(editor.Selected(), 1);
    EXPECT_THROW(DeskEditor({{0, 0, 10, 10}}, {}), std::invalid_argument);
}

TEST(DeskEditor, FindsMonitorsByTheirFramesAndRestoresTheArrangement) {
    DeskEditor editor = LeftLayout();
    EXPECT_EQ(editor.MonitorAt({100, 100}), 0);
    EXPECT_EQ(editor.MonitorAt({-5, 100}), 0);   // the primary's frame
    EXPECT_EQ(editor.MonitorAt({-20, 100}), 1);  // the left one's frame
    EXPECT_EQ(editor.MonitorAt({-500, 100}), -1);
    editor.Select(1);
    editor.MoveSelectedTo({-100, 0});          // now overlapping the primary
    EXPECT_EQ(editor.MonitorAt({50, 50}), 1);  // the chosen one first

    editor.RestoreWindowsArrangement();
    EXPECT_EQ(editor.Desk()[1].desk, (MmPoint{-10 - 15 - 376, 0}));
    EXPECT_EQ(editor.Desk()[1].bezel, (Bezel{15, 15, 15, 25}));
}

}  // namespace
}  // namespace tessera
