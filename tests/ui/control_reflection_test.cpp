/*
 * Checks that notifications a control sends to its parent come back to the wrapper they belong to,
 * and reach the parent's own handling only when the wrapper leaves them. RecordingParent is the
 * parent window and keeps the code of each control WM_COMMAND that gets to its handler. Two list
 * boxes, two measured lists, a button and a label show that each wrapper gets only its own
 * selection, double-click, drawing, measuring, click and colour messages. The fixture creates the
 * parent before each test; the controls are created on it inside the test.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/control.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/list_box.h"
#include "ui/window.h"
#include "win/imaging/bitmap.h"

namespace tessera::testing {
namespace {

// A parent window that records the control notifications left to its own handling.
class RecordingParent : public ui::Window {
public:
    bool Create() {
        return CreateWindowOfClass(L"TesseraReflectionParent", L"",
                                   WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, RECT{0, 0, 400, 300},
                                   nullptr);
    }
    std::vector<UINT> unhandledCommands;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // A nonzero lParam is the sending control's handle, which sets control notifications apart
        // from menu commands; only the notification code in the high word of wParam is kept.
        if (message == WM_COMMAND && lParam) unhandledCommands.push_back(HIWORD(wParam));
        return DefaultHandling(message, wParam, lParam);
    }
};

// A variable-height list measures each entry as it is added, that is after creation, so
// its measurements reach the wrapper (by control id).
class MeasuredList : public ui::Control {
public:
    using Control::Control;
    bool Create(HWND parent, RECT bounds) {
        return CreateControl(WC_LISTBOXW, L"", WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS,
                             0, parent, bounds);
    }
    // On a variable-height owner-draw list, adding an entry makes the list ask its parent for the
    // entry's height, which is how OnMeasureItem gets called here.
    void Add(const wchar_t* text) { Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
    int HeightOf(int index) const { return static_cast<int>(Send(LB_GETITEMHEIGHT, index)); }
    int measured = 0;

protected:
    // Counts its calls and gives every entry a height of 30, which HeightOf reads back through
    // LB_GETITEMHEIGHT.
    bool OnMeasureItem(MEASUREITEMSTRUCT& measure) override {
        ++measured;
        measure.itemHeight = 30;
        return true;
    }
    bool OnDrawItem(const DRAWITEMSTRUCT&) override { return true; }
};

struct ListRecord {
    int selChanges = 0;
    int doubleClicks = 0;
    std::vector<ui::OwnerDrawItem> drawn;

    // The callbacks capture this record, so it has to outlive their use; in the test both record
    // and lists live to its end.
    void Watch(ui::ListBox& list) {
        list.onSelChange = [this] { ++selChanges; };
        list.onDoubleClick = [this] { ++doubleClicks; };
        list.onDrawItem = [this](const ui::OwnerDrawItem& item) { drawn.push_back(item); };
    }
};

class ControlReflectionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(parent_.Create()); }
    RecordingParent parent_;
};

TEST_F(ControlReflectionTest, EachListBoxHearsOnlyItsOwnNotificationsAndPaintsOnlyItsOwnRows) {
    ui::ListBox upper(L"ListBox_Upper", nullptr);
    ui::ListBox lower(L"ListBox_Lower", nullptr);
    ASSERT_TRUE(upper.Create(parent_.Handle(), RECT{0, 0, 200, 100}));
    ASSERT_TRUE(lower.Create(parent_.Handle(), RECT{0, 100, 200, 200}));
    // The two lists must differ in id, since their notifications are told apart by it.
    ASSERT_NE(upper.Id(), lower.Id());
    upper.SetCount(10);
    lower.SetCount(10);
    ListRecord upperSeen, lowerSeen;
    upperSeen.Watch(upper);
    lowerSeen.Watch(lower);

    // x 5 and y of twice the row height plus one lands one pixel into the row at index 2; e.g.
    // with 16-pixel rows y is 33.
    const LPARAM thirdRow = MAKELPARAM(5, lower.RowHeight() * 2 + 1);
    SendMessageW(lower.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, thirdRow);
    SendMessageW(lower.Handle(), WM_LBUTTONUP, 0, thirdRow);
    // A real double-click arrives as down, up, double-click, up; the whole sequence must give
    // exactly one double-click after at least one selection change.
    SendMessageW(lower.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, thirdRow);
    SendMessageW(lower.Handle(), WM_LBUTTONUP, 0, thirdRow);
    EXPECT_GE(lowerSeen.selChanges, 1);
    EXPECT_EQ(lowerSeen.doubleClicks, 1);
    EXPECT_EQ(lower.SelectedIndices(), std::vector<int>{2});
    EXPECT_EQ(upperSeen.selChanges, 0);
    EXPECT_EQ(upperSeen.doubleClicks, 0);
    // Focus notifications, which the wrapper does not handle, still reach the parent.
    for (UINT code : parent_.unhandledCommands) {
        EXPECT_TRUE(code == LBN_SETFOCUS || code == LBN_KILLFOCUS) << code;
    }

    // Cleared so only the repaint below is looked at, not drawing from creation or the clicks.
    upperSeen.drawn.clear();
    lowerSeen.drawn.clear();
    // RDW_UPDATENOW paints before RedrawWindow returns, so the drawn rows are recorded by the next
    // line.
    RedrawWindow(lower.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(upperSeen.drawn.empty());
    // At least three rows drawn, enough to take in the selected row 2 and unselected ones.
    ASSERT_GE(lowerSeen.drawn.size(), 3u);
    for (const ui::OwnerDrawItem& row : lowerSeen.drawn) {
        // Only row 2 may be drawn as selected, and each row's rectangle is exactly one row high.
        EXPECT_EQ(row.selected, row.index == 2) << "row " << row.index;
        EXPECT_EQ(row.rect.bottom - row.rect.top, lower.RowHeight());
    }
}

TEST_F(ControlReflectionTest, MeasurementsArriveByControlId) {
    MeasuredList first(L"ListBox_First", nullptr);
    MeasuredList second(L"ListBox_Second", nullptr);
    ASSERT_TRUE(first.Create(parent_.Handle(), RECT{0, 0, 100, 100}));
    ASSERT_TRUE(second.Create(parent_.Handle(), RECT{100, 0, 200, 100}));
    // Only the second list gets an entry, so a measurement reaching the first one would show in
    // its count.
    second.Add(L"entry");
    EXPECT_EQ(first.measured, 0);
    EXPECT_EQ(second.measured, 1);
    EXPECT_EQ(second.HeightOf(0), 30);
}

// A wrapper that takes no interest in a notification leaves it to the parent.
TEST_F(ControlReflectionTest, ANotificationWithoutCallbackGoesOnToTheParent) {
    ui::Button button(L"Button_Apply", nullptr);
    ASSERT_TRUE(button.Create(parent_.Handle(), L"適用", RECT{0, 0, 80, 24}));
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    SendMessageW(button.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);
    // While onClick is set the wrapper takes BN_CLICKED and the parent sees nothing.
    EXPECT_TRUE(parent_.unhandledCommands.empty());

    // With the callback cleared the wrapper leaves the click, so the parent records BN_CLICKED
    // once and the counter stays at 1.
    button.onClick = nullptr;
    SendMessageW(button.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(parent_.unhandledCommands, std::vector<UINT>{BN_CLICKED});
}

TEST_F(ControlReflectionTest, ALabelChoosesItsColoursThroughTheParent) {
    ui::Label label(L"Label_Wallpaper", nullptr);
    ASSERT_TRUE(label.Create(parent_.Handle(), L"[ 壁紙画像 ]", RECT{0, 0, 120, 20},
                             ui::TextAlign::Center));
    // A 4 by 4 bitmap gives a device context on which the colours can be set and read back.
    win::Bitmap canvas(4, 4);
    label.SetTextColor(MakeRgb(200, 0, 0));
    label.SetBackgroundColor(MakeRgb(0, 0, 90));
    // Sent to the parent as a static control would send it, with the label's handle in lParam; the
    // label's colours must land on the DC and its background in the returned brush.
    const auto brush =
        SendMessageW(parent_.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(canvas.Dc()),
                     reinterpret_cast<LPARAM>(label.Handle()));
    ASSERT_NE(brush, 0);
    EXPECT_EQ(GetTextColor(canvas.Dc()), RGB(200, 0, 0));
    EXPECT_EQ(GetBkColor(canvas.Dc()), RGB(0, 0, 90));
    LOGBRUSH fill{};
    // GetObjectW fills the LOGBRUSH of the returned brush, whose colour must be the background
    // colour.
    GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof fill, &fill);
    EXPECT_EQ(fill.lbColor, RGB(0, 0, 90));
    EXPECT_EQ(label.Text(), L"[ 壁紙画像 ]");
}

}  // namespace
}  // namespace tessera::testing
