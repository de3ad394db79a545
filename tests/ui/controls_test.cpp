/*
 * Tests the colour box, combo box, virtual list box and tab control wrappers on a panel placed on
 * a test frame, the panel's window procedure passing their notifications back to them.
 * ColorBoxTest adds the desktop entry, selects it and records each colour onSelect reports, while
 * ScriptedDialogs, installed through ScopedDialogRunner, answers the colour dialog as scripted and
 * records what each showing started with. TabControlTest inserts three tabs with data 100 to 102,
 * counts onChange, and HotRect computes where the close glyph sits on the current tab. The tests
 * drive the controls with the messages the user's keys and mouse would cause.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/scripted_dialogs.h"
#include "support/windows_helpers.h"
#include "ui/controls/color_box.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/list_box.h"
#include "ui/controls/tab_control.h"
#include "ui/panel.h"
#include "win/dialogs/dialog_seam.h"
#include "win/imaging/bitmap.h"

namespace tessera::testing {
namespace {

// The controls sit on a panel, whose window procedure reflects their notifications.
class ControlsTest : public ::testing::Test {
protected:
    // The frame comes first; the panel is its child and the parent of every control a test
    // creates.
    void SetUp() override {
        frame_ = CreateTestFrame({100, 100, 500, 400});
        ASSERT_TRUE(frame_);
        ASSERT_TRUE(panel_.Create(frame_.get(), RECT{0, 0, 400, 300}));
    }
    HWND Parent() const { return panel_.Handle(); }

    win::UniqueWindow frame_;
    ui::Panel panel_{L"Panel_Control", nullptr};
};

// --- colour box -------------------------------------------------------------------------

class ColorBoxTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        ASSERT_TRUE(box_.Create(Parent(), RECT{0, 0, 180, 300}));
        // The desktop entry goes at index 1, between the custom entry at 0 and the standard
        // colours, as the first test checks.
        box_.InsertDesktopEntry(1);
        box_.SetSelectedIndex(1);
        // Set after the selection above, so that selection isn't recorded.
        box_.onSelect = [this] { selected_.push_back(box_.SelectedColor()); };
    }
    // The keyboard choice of the first entry, as the user makes it.
    void ChooseCustomEntry() { SendMessageW(box_.Handle(), WM_KEYDOWN, VK_HOME, 0); }

    ui::TMyColorBox box_{L"ColorBox_SelColor", nullptr};
    std::vector<Color> selected_;
    ScriptedDialogs dialogs_;
    // Declared after dialogs_, so the runner that uses it is built after it and destroyed before
    // it.
    win::ScopedDialogRunner runner_{dialogs_};
};

TEST_F(ColorBoxTest, ListsTheCustomTheDesktopAndTheStandardColours) {
    // 18 is the custom entry, the desktop entry and 16 standard colours.
    ASSERT_EQ(box_.Count(), 18);
    EXPECT_EQ(box_.ItemText(0), L"カスタム...");
    EXPECT_EQ(box_.ItemText(1), L"デスクトップ");
    EXPECT_EQ(box_.ColorAt(1), kDesktopBackgroundRef);
    EXPECT_EQ(box_.SelectedColor(), kDesktopBackgroundRef);
    // The colours are in COLORREF order, 0x00BBGGRR, so red is 0x0000FF and blue 0xFF0000.
    const std::vector<std::pair<std::wstring, Color>> standard = {
        {L"黒", 0x000000},   {L"茶色", 0x000080}, {L"緑", 0x008000},     {L"オリーブ", 0x008080},
        {L"紺", 0x800000},   {L"紫", 0x800080},   {L"青緑", 0x808000},   {L"暗い灰色", 0x808080},
        {L"銀色", 0xC0C0C0}, {L"赤", 0x0000FF},   {L"ライム", 0x00FF00}, {L"黄色", 0x00FFFF},
        {L"青", 0xFF0000},   {L"赤紫", 0xFF00FF}, {L"水色", 0xFFFF00},   {L"白", 0xFFFFFF},
    };
    // Standard entries start at index 2, past the custom and desktop entries.
    for (int i = 0; i < static_cast<int>(standard.size()); ++i) {
        EXPECT_EQ(box_.ItemText(i + 2), standard[i].first);
        EXPECT_EQ(box_.ColorAt(i + 2), standard[i].second) << i;
    }
    EXPECT_TRUE(selected_.empty());  // selecting in code runs nothing
}

TEST_F(ColorBoxTest, TheCustomEntryCountsOnlyWhenTheDialogIsConfirmed) {
    // The custom colour before any dialog: the first showing must start from it and a cancel must
    // leave it as it was.
    const Color before = box_.CustomColor();
    ChooseCustomEntry();  // no answer scripted: the dialog is cancelled
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].color, win::ResolveColor(before));
    // A cancelled dialog leaves the selection on the desktop entry where SetUp put it.
    EXPECT_EQ(box_.SelectedIndex(), 1);
    EXPECT_EQ(box_.CustomColor(), before);
    EXPECT_TRUE(selected_.empty());

    // Once the dialog is confirmed, the custom entry becomes selected and onSelect reports the
    // chosen colour once.
    dialogs_.Answer(DialogAnswer{.confirm = true, .color = RGB(10, 20, 30)});
    ChooseCustomEntry();
    EXPECT_EQ(box_.SelectedIndex(), 0);
    EXPECT_EQ(selected_, std::vector<Color>{MakeRgb(10, 20, 30)});

    // The menu's way: the dialog starts at the custom colour and selects nothing.
    box_.SetSelectedIndex(3);
    dialogs_.Answer(DialogAnswer{.confirm = true, .color = RGB(1, 2, 3)});
    // PickCustomColor returns true on confirm, and the dialog starts from 10, 20, 30, the custom
    // colour set before, not from the selected entry 3.
    EXPECT_TRUE(box_.PickCustomColor());
    EXPECT_EQ(dialogs_.Shown().back().color, RGB(10, 20, 30));
    EXPECT_EQ(box_.ColorAt(0), MakeRgb(1, 2, 3));
    EXPECT_EQ(box_.SelectedIndex(), 3);
    // No further answer is scripted, so the dialog is cancelled, the call returns false and the
    // custom colour stays 1, 2, 3.
    EXPECT_FALSE(box_.PickCustomColor());
    EXPECT_EQ(box_.ColorAt(0), MakeRgb(1, 2, 3));
    // Neither PickCustomColor call ran onSelect, so the one recorded colour is still the keyboard
    // choice.
    EXPECT_EQ(selected_.size(), 1u);
}

TEST_F(ColorBoxTest, BrowsingTheOpenListOpensTheDialogOnlyWhenTheListClosesOnTheCustomEntry) {
    // With the list open, moving onto the custom entry only browses it and opens no dialog.
    SendMessageW(box_.Handle(), CB_SHOWDROPDOWN, TRUE, 0);
    ChooseCustomEntry();
    EXPECT_TRUE(dialogs_.Shown().empty());
    dialogs_.Answer(DialogAnswer{.confirm = true, .color = RGB(40, 50, 60)});
    SendMessageW(box_.Handle(), WM_KEYDOWN, VK_RETURN, 0);  // closes the list on the entry
    EXPECT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(selected_, std::vector<Color>{MakeRgb(40, 50, 60)});
}

struct EntryPaint {
    int index;  // after the desktop entry: 6 紺, 10 銀色, 12 ライム, 17 白
    bool selected;
    COLORREF frame;
};

// A light swatch is framed in black; a dark one in white when selected, else in itself.
TEST_F(ColorBoxTest, FramesEachSwatchByItsLightness) {
    // Each case pairs an entry and its selection state with the expected frame: navy and silver
    // are framed in themselves, or in white when selected, while lime and white get black.
    const EntryPaint cases[] = {
        {6, false, RGB(0, 0, 0x80)},     {6, true, RGB(255, 255, 255)},
        {10, false, RGB(192, 192, 192)}, {10, true, RGB(255, 255, 255)},
        {12, true, RGB(0, 0, 0)},        {17, false, RGB(0, 0, 0)},
    };
    // 120 by 16, the size of the rcItem given to each draw.
    win::Bitmap canvas(120, 16);
    // The bitmap's bytes run blue, green, red, so they are swapped into RGB order to compare with
    // COLORREFs.
    auto pixel = [&](int x, int y) {
        const std::uint8_t* p = canvas.Pixels().At(x, y);
        return RGB(p[2], p[1], p[0]);
    };
    for (const EntryPaint& entry : cases) {
        DRAWITEMSTRUCT draw{};
        draw.CtlType = ODT_COMBOBOX;
        draw.CtlID = box_.Id();
        draw.itemID = static_cast<UINT>(entry.index);
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = entry.selected ? ODS_SELECTED : 0;
        draw.hwndItem = box_.Handle();
        draw.hDC = canvas.Dc();
        draw.rcItem = RECT{0, 0, 120, 16};
        // Sent to the parent panel as the combo box would send it; the panel passes it back to the
        // colour box, and a nonzero result means the entry was drawn.
        ASSERT_TRUE(
            SendMessageW(Parent(), WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw)));
        SCOPED_TRACE(entry.index);
        // The background is the highlight colour for a selected entry, else the window colour.
        const COLORREF background = GetSysColor(entry.selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
        const COLORREF swatch = win::ResolveColor(box_.ColorAt(entry.index));
        // Expected layout in the 16-pixel row: column 0 and column 15 are background, a one-pixel
        // frame runs at 1 and 14, and the swatch fills 2 to 13.
        EXPECT_EQ(pixel(0, 0), background);
        EXPECT_EQ(pixel(15, 8), background);
        EXPECT_EQ(pixel(1, 1), entry.frame);
        EXPECT_EQ(pixel(14, 14), entry.frame);
        EXPECT_EQ(pixel(2, 2), swatch);
        EXPECT_EQ(pixel(13, 13), swatch);
    }
}

// --- combo box --------------------------------------------------------------------------

TEST_F(ControlsTest, TypingIntoAComboBoxLeavesItWithoutASelection) {
    ui::ComboBox combo(L"ComboBox_SelStyle", nullptr);
    ASSERT_TRUE(combo.Create(Parent(), RECT{0, 0, 180, 200}, ui::ComboKind::DropDown));
    for (const wchar_t* style : {L"中央に表示", L"並べて表示", L"拡大して表示"}) combo.Add(style);
    int selects = 0, edits = 0;
    combo.onSelect = [&] { ++selects; };
    combo.onEditChange = [&] { ++edits; };
    // A selection made in code runs neither callback, so selects stays 0 to the end.
    combo.SetSelectedIndex(1);
    EXPECT_EQ(combo.Text(), L"並べて表示");

    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo.Handle(), &info));
    // Dropped down, the platform would select the entry that starts with the typed text.
    SendMessageW(combo.Handle(), CB_SHOWDROPDOWN, TRUE, 0);
    // The edit is emptied first so the typed character is its whole text.
    SetWindowTextW(info.hwndItem, L"");
    // With the list dropped down the platform would match 拡 to 拡大して表示; the selection must stay at
    // -1 and the text as typed.
    SendMessageW(info.hwndItem, WM_CHAR, L'拡', 1);
    EXPECT_EQ(combo.SelectedIndex(), -1);
    EXPECT_EQ(combo.Text(), L"拡");
    SendMessageW(combo.Handle(), CB_SHOWDROPDOWN, FALSE, 0);

    // With the list closed, typing after a selection made in code must also clear the selection.
    combo.SetSelectedIndex(0);
    SendMessageW(info.hwndItem, WM_CHAR, L'x', 1);
    EXPECT_EQ(combo.SelectedIndex(), -1);
    // Two characters were typed, so at least two edit changes.
    EXPECT_GE(edits, 2);
    EXPECT_EQ(selects, 0);
    // Typing changed the edit only, not the entries.
    EXPECT_EQ(combo.ItemText(2), L"拡大して表示");
}

// --- list box ---------------------------------------------------------------------------

TEST_F(ControlsTest, AVirtualListBoxKeepsTheSelectionOfAHundredThousandRows) {
    ui::ListBox list(L"ListBox_BmpList", nullptr);
    ASSERT_TRUE(list.Create(Parent(), RECT{0, 0, 300, 200}));
    // The row height is 16 passed through the list's own Scale.
    EXPECT_EQ(list.RowHeight(), list.Scale(16));
    ASSERT_TRUE(list.SetCount(100000));
    EXPECT_EQ(list.Count(), 100000);

    list.SetCaret(99990);
    EXPECT_EQ(list.Caret(), 99990);
    // Trace: rows 70000 to 70010 are marked, then 99999, then 70010 down to 70008 unmarked by the
    // false argument, leaving 70000 to 70007 and 99999.
    list.SelectRange(70000, 70010);
    list.Select(99999);
    list.SelectRange(70010, 70008, false);
    std::vector<int> expected;
    for (int row = 70000; row <= 70007; ++row) expected.push_back(row);
    expected.push_back(99999);
    EXPECT_EQ(list.SelectedIndices(), expected);

    // Rows below the deleted one move up with their marks.
    list.DeleteRow(70005);
    EXPECT_EQ(list.Count(), 99999);
    // Deleting 70005 drops one marked row; 70006 and 70007 become 70005 and 70006, and 99999
    // becomes 99998.
    expected = {70000, 70001, 70002, 70003, 70004, 70005, 70006, 99998};
    EXPECT_EQ(list.SelectedIndices(), expected);

    list.SetTopIndex(90000);
    EXPECT_EQ(list.TopIndex(), 90000);
    // A point one pixel into the fourth visible row hits the top index plus 3; y of -1 lies above
    // the rows and hits nothing.
    EXPECT_EQ(list.HitTest(POINT{5, list.RowHeight() * 3 + 1}), 90003);
    EXPECT_EQ(list.HitTest(POINT{5, -1}), -1);
    list.ClearSelection();
    EXPECT_EQ(list.SelectedCount(), 0);
}

// --- tab control ------------------------------------------------------------------------

class TabControlTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        ASSERT_TRUE(tabs_.Create(Parent(), RECT{0, 0, 400, 200}));
        for (int i = 0; i < 3; ++i) {
            // Insert returns the index it used; data of 100 plus the index lets Data be checked
            // apart from the captions.
            ASSERT_EQ(tabs_.Insert(i, L"画像 " + std::to_wstring(i + 1), 100 + i), i);
        }
        tabs_.onChange = [this] { ++changes_; };
    }
    // The close glyph's hot rectangle at the right end of the current tab.
    RECT HotRect() const {
        const RECT tab = tabs_.ItemRect(tabs_.Current());
        // The glyph is 16 pixels high and centred, margin being the room above and below it; e.g.
        // a 24-pixel-high tab gives margin 4 and a hot rectangle 20 wide ending at the tab's right
        // edge, over the tab's full height.
        const int margin = (tab.bottom - tab.top - 16) / 2;
        return RECT{tab.right - 16 - margin, tab.top, tab.right, tab.bottom};
    }

    ui::TabControl tabs_{L"PageControl1", nullptr};
    int changes_ = 0;
};

TEST_F(TabControlTest, PaintsEachTabThroughTheCallbackAndLetsAChangeBeRefused) {
    EXPECT_EQ(tabs_.Count(), 3);
    EXPECT_EQ(tabs_.Caption(1), L"画像 2");
    EXPECT_EQ(tabs_.Data(2), 102);
    // Changing the current tab in code doesn't run onChange.
    tabs_.SetCurrent(2);
    EXPECT_EQ(tabs_.Current(), 2);
    EXPECT_EQ(changes_, 0);

    std::vector<std::pair<int, bool>> drawn;
    tabs_.onDrawItem = [&](const ui::OwnerDrawItem& item) {
        drawn.emplace_back(item.index, item.selected);
    };
    // RDW_ERASE and RDW_UPDATENOW make the tabs repaint before the call returns; the order they
    // are drawn in isn't pinned, so they are sorted before comparing.
    RedrawWindow(tabs_.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    std::sort(drawn.begin(), drawn.end());
    const std::vector<std::pair<int, bool>> expected = {{0, false}, {1, false}, {2, true}};
    EXPECT_EQ(drawn, expected);

    const RECT first = tabs_.ItemRect(0);
    const LPARAM onFirst =
        MAKELPARAM((first.left + first.right) / 2, (first.top + first.bottom) / 2);
    // onChanging returning false refuses the click: the current tab stays 2 and onChange doesn't
    // run.
    tabs_.onChanging = [] { return false; };
    SendMessageW(tabs_.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, onFirst);
    SendMessageW(tabs_.Handle(), WM_LBUTTONUP, 0, onFirst);
    EXPECT_EQ(tabs_.Current(), 2);
    EXPECT_EQ(changes_, 0);
    tabs_.onChanging = [] { return true; };
    SendMessageW(tabs_.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, onFirst);
    SendMessageW(tabs_.Handle(), WM_LBUTTONUP, 0, onFirst);
    EXPECT_EQ(tabs_.Current(), 0);
    EXPECT_EQ(changes_, 1);
    // Removing tab 0 shifts the others down, so 画像 2 comes first.
    EXPECT_TRUE(tabs_.Remove(0));
    EXPECT_EQ(tabs_.Caption(0), L"画像 2");
}

// The page gives the close glyph its cursor and click from the tab control's mouse.
TEST_F(TabControlTest, ReportsTheMouseOverAHotRectangle) {
    const RECT hot = HotRect();
    const POINT inside{(hot.left + hot.right) / 2, (hot.top + hot.bottom) / 2};
    auto isHot = [&](POINT p) { return PtInRect(&hot, p) != FALSE; };
    std::vector<POINT> moves;
    std::vector<std::pair<bool, ui::MouseButton>> releases;
    tabs_.onMouseMove = [&](POINT p) { moves.push_back(p); };
    tabs_.onMouseUp = [&](POINT p, ui::MouseButton button) {
        releases.emplace_back(isHot(p), button);
    };
    // Returns true after setting the hand cursor over the glyph, and false elsewhere so the
    // control's own cursor is used.
    tabs_.onSetCursor = [&](POINT p) {
        if (!isHot(p)) return false;
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return true;
    };

    SendMessageW(tabs_.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].x, inside.x);
    EXPECT_EQ(moves[0].y, inside.y);
    SendMessageW(tabs_.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(inside.x, inside.y));
    // Five pixels left of the hot rectangle, so the right-button release is reported as outside.
    SendMessageW(tabs_.Handle(), WM_RBUTTONUP, 0, MAKELPARAM(hot.left - 5, inside.y));
    const std::vector<std::pair<bool, ui::MouseButton>> expected = {
        {true, ui::MouseButton::Left}, {false, ui::MouseButton::Right}};
    EXPECT_EQ(releases, expected);

    // The cursor is placed on screen first and WM_SETCURSOR sent as the platform sends it for the
    // client area; the cursor then in effect is returned.
    auto cursorAt = [&](POINT client) {
        ClientToScreen(tabs_.Handle(), &client);
        SetCursorPos(client.x, client.y);
        SendMessageW(tabs_.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(tabs_.Handle()),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    EXPECT_EQ(cursorAt(inside), LoadCursorW(nullptr, IDC_HAND));
    EXPECT_EQ(cursorAt(POINT{hot.left - 5, inside.y}), LoadCursorW(nullptr, IDC_ARROW));
}

}  // namespace
}  // namespace tessera::testing
