// The dialog "物理配置" on the three-monitor desktop, driven as a user drives it: chosen and
// moved with the keyboard and the mouse, typed into, reached by Tab and access keys, put
// back into the Windows arrangement; OK keeps the desk, which the whole-desktop style then
// draws on and the next run reads back. Also the guide's picture of the dialog.
#include "app/physical/physical_dialog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "core/desk/millimetres.h"
#include "support/layouts.h"
#include "support/screen_capture.h"
#include "win/desktop/monitors.h"
#include "win/desktop/wallpaper_compose.h"

namespace tessera::testing {
namespace {

constexpr int kSpanStyle = static_cast<int>(DisplayStyle::Span);

class PhysicalDialogTest : public MainWindowTest {
protected:
    void SetUp() override {
        if (CurrentLayout().name != "three") GTEST_SKIP() << "runs on the three-monitor layout";
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        app::TApp_PhysicalLayout::onShown = nullptr;
        MainWindowTest::TearDown();
    }

    // The page with a picture open in the whole-desktop style: the sample picture, or a
    // landscape to look at.
    app::TApp_TOOLWallpaperCreate& PageWithPicture(bool landscape = false) {
        app::TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
        const std::wstring picture = folder_.File(L"picture.bmp");
        if (landscape) {
            WriteLandscape(picture, 1600, 900, 0.3);
        } else {
            WriteSamplePicture(picture, 800, 500);
        }
        AnswerOpenFiles(dialogs_, {picture});
        RunCommand(page, app::CreateCommand::FileOpenBmp);
        ChooseInList(page.Layout().Controls().StyleList(), kSpanStyle);
        return page;
    }
};

void Key(HWND window, UINT key) {
    SendMessageW(window, WM_KEYDOWN, key, 0);
}

// A key as the dialog's message loop gets it: the dialog keys are handled there.
void DialogKey(HWND dialog, UINT message, WPARAM key, LPARAM flags = 0) {
    MSG msg{GetFocus(), message, key, flags, 0, {}};
    if (!IsDialogMessageW(dialog, &msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void Mouse(HWND window, UINT message, Point at) {
    SendMessageW(window, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(at.x, at.y));
}

// Equal to what settings keep: ten-thousandths of a millimetre.
void ExpectSameDesk(const PhysicalDesk& actual, const PhysicalDesk& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const PhysicalMonitor& a = actual[i];
        const PhysicalMonitor& e = expected[i];
        for (const auto& [x, y] : {std::pair{a.screen.width, e.screen.width},
                                   {a.screen.height, e.screen.height},
                                   {a.bezel.left, e.bezel.left},
                                   {a.bezel.top, e.bezel.top},
                                   {a.bezel.right, e.bezel.right},
                                   {a.bezel.bottom, e.bezel.bottom},
                                   {a.desk.x, e.desk.x},
                                   {a.desk.y, e.desk.y}})
            EXPECT_NEAR(x, y, 5e-5) << "monitor " << i + 1;
    }
}

MmPoint CentreOf(const PhysicalMonitor& m) {
    return {m.desk.x + m.screen.width / 2, m.desk.y + m.screen.height / 2};
}

TEST_F(PhysicalDialogTest, MovesMonitorsByKeyboardAndMouseAndKeepsTheDeskOnOk) {
    app::TApp_TOOLWallpaperCreate& page = PageWithPicture();
    const PhysicalDesk arranged = page.Physical().DeskOf(page.Screen());
    PhysicalDesk chosen;
    app::TApp_PhysicalLayout::onShown = [&](app::TApp_PhysicalLayout& dialog) {
        DeskEditor& editor = dialog.Editor();
        const HWND canvas = dialog.Canvas().Handle();
        EXPECT_FALSE(IsWindowEnabled(window_->Handle()));  // modal over the main window
        ASSERT_EQ(GetFocus(), canvas);
        ASSERT_TRUE(dialog.PictureOnDesk());

        Key(canvas, '2');  // the monitor left of the primary
        EXPECT_EQ(editor.Selected(), 1);
        EXPECT_EQ(dialog.MonitorList().SelectedIndex(), 1);
        Key(canvas, VK_LEFT);
        keys_.Press(VK_SHIFT);
        Key(canvas, VK_UP);
        keys_.Release(VK_SHIFT);
        EXPECT_NEAR(editor.Desk()[1].desk.x, arranged[1].desk.x - 1, 1e-9);
        EXPECT_NEAR(editor.Desk()[1].desk.y, arranged[1].desk.y - 10, 1e-9);
        EXPECT_EQ(dialog.Field(DeskField::DeskY).Text(), FormatMm(arranged[1].desk.y - 10));

        // A drag of the monitor above by 40 pixels to the right.
        const app::DeskView view = dialog.Canvas().View();
        const Point grab = view.ToCanvas(CentreOf(editor.Desk()[2]));
        Mouse(canvas, WM_LBUTTONDOWN, grab);
        EXPECT_EQ(editor.Selected(), 2);
        Mouse(canvas, WM_MOUSEMOVE, {grab.x + 40, grab.y});
        Mouse(canvas, WM_LBUTTONUP, {grab.x + 40, grab.y});
        EXPECT_NEAR(editor.Desk()[2].desk.x, arranged[2].desk.x + 40 / view.pixelsPerMm, 0.051);
        EXPECT_NEAR(editor.Desk()[2].desk.y, arranged[2].desk.y, 1e-9);
        EXPECT_EQ(dialog.MonitorList().SelectedIndex(), 2);

        // Tab leads from the canvas through the list and the fields; Alt+W to the width.
        DialogKey(dialog.Handle(), WM_KEYDOWN, VK_TAB);
        EXPECT_EQ(GetFocus(), dialog.MonitorList().Handle());
        DialogKey(dialog.Handle(), WM_KEYDOWN, VK_TAB);
        EXPECT_EQ(GetFocus(), dialog.Field(DeskField::ScreenWidth).Handle());
        DialogKey(dialog.Handle(), WM_SYSCHAR, L'b', 1 << 29);
        EXPECT_EQ(GetFocus(), dialog.Field(DeskField::BezelBottom).Handle());
        DialogKey(dialog.Handle(), WM_SYSCHAR, L'w', 1 << 29);
        EXPECT_EQ(GetFocus(), dialog.Field(DeskField::ScreenWidth).Handle());
        dialog.Field(DeskField::ScreenWidth).SetText(L"300.5");
        EXPECT_EQ(editor.Desk()[2].screen.width, 300.5);
        dialog.Field(DeskField::ScreenWidth).SetText(L"5");  // below the range: kept as it was
        EXPECT_EQ(editor.Desk()[2].screen.width, 300.5);
        dialog.Field(DeskField::BezelBottom).SetText(L"20");
        SetFocus(canvas);  // the field shows the desk's value again
        EXPECT_EQ(dialog.Field(DeskField::ScreenWidth).Text(), L"300.5");

        // Back to the Windows arrangement: the screens pushed apart by the new frame.
        SendMessageW(dialog.RestoreButton().Handle(), BM_CLICK, 0, 0);
        EXPECT_EQ(editor.Desk()[1].desk, arranged[1].desk);
        EXPECT_NEAR(editor.Desk()[2].desk.y, arranged[2].desk.y - 20, 1e-9);
        editor.Select(1);
        editor.MoveSelectedBy(-15, 30);  // as a user who stands it lower

        SendMessageW(dialog.UseCheck().Handle(), BM_CLICK, 0, 0);
        chosen = editor.Desk();
        DialogKey(dialog.Handle(), WM_KEYDOWN, VK_RETURN);
    };
    RunCommand(page, app::CreateCommand::WallpaperPhysicalLayout);
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_TRUE(IsWindowEnabled(window_->Handle()));
    EXPECT_TRUE(page.Physical().OnDesk());
    EXPECT_EQ(page.Physical().DeskOf(page.Screen()), chosen);

    // The monitor image is the picture on that desk.
    win::Bitmap expected;
    WallpaperParams params{.Style = DisplayStyle::Span,
                           .BackgroundColor = page.Layout().Controls().ColorList().SelectedColor(),
                           .OutsideColor = kWhite,
                           .Physical = chosen};
    win::ComposeWallpaper(expected, page.ActiveImagePage()->SourceImage(), params, page.Screen());
    EXPECT_TRUE(SamePixels(page.ActiveImagePage()->MonitorImage(), expected));
    params.Physical.clear();
    win::ComposeWallpaper(expected, page.ActiveImagePage()->SourceImage(), params, page.Screen());
    EXPECT_FALSE(SamePixels(page.ActiveImagePage()->MonitorImage(), expected));

    // The next run reads the same desk.
    Close();
    app::TApp_TOOLWallpaperCreate& again = *Start().CreatePage();
    EXPECT_TRUE(again.Physical().OnDesk());
    ExpectSameDesk(again.Physical().DeskOf(again.Screen()), chosen);
}

TEST_F(PhysicalDialogTest, EscapeKeepsEverythingAsItWas) {
    app::TApp_TOOLWallpaperCreate& page = PageWithPicture();
    const PhysicalDesk before = page.Physical().DeskOf(page.Screen());
    const win::Bitmap monitorImage = page.ActiveImagePage()->MonitorImage().Clone();
    bool shown = false;
    app::TApp_PhysicalLayout::onShown = [&](app::TApp_PhysicalLayout& dialog) {
        shown = true;
        Key(dialog.Canvas().Handle(), VK_RIGHT);
        SendMessageW(dialog.UseCheck().Handle(), BM_CLICK, 0, 0);
        DialogKey(dialog.Handle(), WM_KEYDOWN, VK_ESCAPE);
    };
    RunCommand(page, app::CreateCommand::WallpaperPhysicalLayout);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(page.Physical().OnDesk());
    EXPECT_EQ(page.Physical().DeskOf(page.Screen()), before);
    EXPECT_TRUE(SamePixels(page.ActiveImagePage()->MonitorImage(), monitorImage));
}

// The guide's picture: frames on every monitor and the small monitor stood lower, with a
// picture falling across the screens. Saved as physical-layout.png beside the test
// program (scripts/screenshots.sh copies it to docs/guide/).
TEST_F(PhysicalDialogTest, TheGuidesPictureOfTheDialog) {
    app::TApp_TOOLWallpaperCreate& page = PageWithPicture(true);
    app::TApp_PhysicalLayout::onShown = [&](app::TApp_PhysicalLayout& dialog) {
        DeskEditor& editor = dialog.Editor();
        const double frames[][4] = {{12, 12, 12, 22}, {16, 16, 16, 26}, {10, 10, 10, 18}};
        for (int i = 0; i < editor.Count(); ++i) {
            editor.Select(i);
            const DeskField fields[] = {DeskField::BezelLeft, DeskField::BezelTop,
                                        DeskField::BezelRight, DeskField::BezelBottom};
            for (int k = 0; k < 4; ++k) editor.SetField(fields[k], frames[i][k]);
        }
        editor.RestoreWindowsArrangement();
        editor.Select(1);
        editor.MoveSelectedBy(-8, 40);
        editor.Select(0);
        Key(dialog.Canvas().Handle(), '2');  // chosen as a user does, so that the fields follow
        SendMessageW(dialog.UseCheck().Handle(), BM_CLICK, 0, 0);
        dialog.Canvas().Repaint();
        UpdateWindow(dialog.Handle());
        PumpMessages();
        const win::Bitmap shot = CaptureWindow(dialog.Handle());
        EXPECT_TRUE(SavePng(shot, BesideTheProgram(L"physical-layout.png")));
        EXPECT_GT(shot.Width(), 500);
        PostMessageW(dialog.Handle(), WM_COMMAND, IDCANCEL, 0);
    };
    RunCommand(page, app::CreateCommand::WallpaperPhysicalLayout);
}

}  // namespace
}  // namespace tessera::testing
