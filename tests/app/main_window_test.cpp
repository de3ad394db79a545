/*
 * Tests of the main window, each run through MainWindowTest. The areas covered are bounds and page
 * options saved to and restored from the settings file, the menu bar swapped with the active tab,
 * commands and menu hints routed to the active page, display changes, the end of the session, and
 * failures of commands and saves. Each test calls Start() to create the window and Close() to shut
 * it down, which writes the settings. Messages go in with SendMessageW, so each handler has
 * finished before the next check runs. The fixture supplies settings_, listFile_, folder_, keys_
 * and prompter_. prompter_ collects the boxes asked for in Shown() and returns the answer given to
 * Answer().
 */
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/app_fixture.h"
#include "core/ini_file.h"
#include "ui/handler_depth.h"
#include "ui/menu.h"
#include "win/desktop/monitors.h"
#include "win/desktop/registry.h"
#include "win/system/program_identity.h"

namespace tessera::testing {
namespace {

using Captions = std::vector<std::wstring>;

// Stored as left, top, right, bottom, this is a 640 x 579 window at (110, 120): 110 + 640 = 750
// and 120 + 579 = 699.
constexpr char kStoredBounds[] =
    "[WALLPAPERSET_Bounds]\r\nApp_TOOLWallpaper_Left=110\r\nApp_TOOLWallpaper_Top=120\r\n"
    "App_TOOLWallpaper_Right=750\r\nApp_TOOLWallpaper_Bottom=699\r\n";

TEST_F(MainWindowTest, ShutdownWritesTheWindowBoundsUnderTheirKeys) {
    app::TApp_TOOLWallpaper& window = Start();
    EXPECT_EQ(window.Name(), L"App_TOOLWallpaper");
    // MoveWindow takes a width and height while the file keeps edges, so (100, 80, 640, 579) must
    // be saved as right 740 (100 + 640) and bottom 659 (80 + 579).
    MoveWindow(window.Handle(), 100, 80, 640, 579, TRUE);
    Close();
    const std::string text = ReadFileBytes(settings_);
    // Keys are written in left, top, right, bottom order with CRLF endings, and the search is for
    // that exact block.
    EXPECT_NE(text.find("[WALLPAPERSET_Bounds]\r\n"
                        "App_TOOLWallpaper_Left=100\r\nApp_TOOLWallpaper_Top=80\r\n"
                        "App_TOOLWallpaper_Right=740\r\nApp_TOOLWallpaper_Bottom=659\r\n"),
              std::string::npos)
        << text;
    // The pages' options are in the same file.
    EXPECT_NE(text.find("[WALLPAPERSET_Option]\r\nToolBar=1\r\nStatusBar=1\r\nPopupHint=1\r\n"),
              std::string::npos);
    // For the creation page's options only the section header is checked.
    EXPECT_NE(text.find("[WALLPAPERCREATE_Option]\r\n"), std::string::npos);
}

TEST_F(MainWindowTest, StartRestoresStoredBoundsAndAMaximisedWindowSavesItsNormalBounds) {
    WriteFileBytes(settings_, kStoredBounds);
    app::TApp_TOOLWallpaper& window = Start();
    // Rect compares all four edges, so the stored bounds must come back unchanged.
    EXPECT_EQ(WindowRect(window.Handle()), (Rect{110, 120, 750, 699}));
    // PumpMessages lets the maximise finish before Close, so the save sees a maximised window and
    // must still write the normal bounds 110, 120, 750, 699.
    ShowWindow(window.Handle(), SW_MAXIMIZE);
    PumpMessages();
    Close();
    const std::string text = ReadFileBytes(settings_);
    EXPECT_NE(text.find("App_TOOLWallpaper_Left=110\r\nApp_TOOLWallpaper_Top=120\r\n"
                        "App_TOOLWallpaper_Right=750\r\nApp_TOOLWallpaper_Bottom=699"),
              std::string::npos)
        << text;
}

TEST_F(MainWindowTest, BoundsOnAMissingMonitorComeBackOnTheNearestWorkArea) {
    // Far to the left of every monitor of the test display.
    WriteFileBytes(settings_,
                   "[WALLPAPERSET_Bounds]\r\nApp_TOOLWallpaper_Left=-9000\r\n"
                   "App_TOOLWallpaper_Top=200\r\nApp_TOOLWallpaper_Right=-8360\r\n"
                   "App_TOOLWallpaper_Bottom=779\r\n");
    app::TApp_TOOLWallpaper& window = Start();
    // The expected rect is computed with win::WorkAreaFromRect from the saved rect, so the check
    // holds on any display. Only the left edge moves to the work area, keeping the width 640
    // (-8360 - -9000); top 200 and bottom 779 stay as stored.
    const Rect work = win::WorkAreaFromRect({-9000, 200, -8360, 779});
    EXPECT_EQ(WindowRect(window.Handle()), (Rect{work.left, 200, work.left + 640, 779}));
}

TEST_F(MainWindowTest, ShiftAndCtrlSkipLoadingAndSaving) {
    WriteFileBytes(settings_, kStoredBounds);
    // With both keys held at start the stored bounds are not applied, and Close must leave the
    // file byte for byte as written.
    keys_.Press(VK_SHIFT);
    keys_.Press(VK_CONTROL);
    app::TApp_TOOLWallpaper& window = Start();
    EXPECT_NE(WindowRect(window.Handle()), (Rect{110, 120, 750, 699}));
    MoveWindow(window.Handle(), 10, 10, 600, 500, TRUE);
    Close();
    EXPECT_EQ(ReadFileBytes(settings_), kStoredBounds);

    // Without the keys the next run saves again.
    keys_.Release(VK_SHIFT);
    // Ctrl is still down but Shift is not, and one key alone does not skip saving, so this run
    // rewrites the file.
    Start();
    Close();
    EXPECT_NE(ReadFileBytes(settings_), kStoredBounds);
}

TEST_F(MainWindowTest, TheMenuBarIsTheActivePagesMenuBar) {
    app::TApp_TOOLWallpaper& window = Start();
    EXPECT_EQ(window.ActivePage(), 0);
    // The frame shows the page's own menu handle, and the comparison is of HMENU values.
    EXPECT_EQ(GetMenu(window.Handle()), window.CreatePage()->MenuBar());
    EXPECT_EQ(
        ui::Menu::Captions(GetMenu(window.Handle())),
        (Captions{L"ファイル(&F)", L"編集(&E)", L"画像(&G)", L"オプション(&O)", L"ヘルプ(&H)"}));

    // The user's click on the second tab.
    SendMessageW(window.PageControl1(), TCM_SETCURSEL, 1, 0);
    // TCM_SETCURSEL changes the tab without notifying, so the test sends the TCN_SELCHANGE a click
    // would produce: hwndFrom the tab control, idFrom 100, with the same id 100 in wParam.
    NMHDR change{window.PageControl1(), 100, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(window.Handle(), WM_NOTIFY, 100, reinterpret_cast<LPARAM>(&change));
    // Switching tabs swaps the menu bar and the visible page together.
    EXPECT_EQ(GetMenu(window.Handle()), window.SetPage()->MenuBar());
    EXPECT_EQ(ui::Menu::Captions(GetMenu(window.Handle())),
              (Captions{L"ファイル(&F)", L"壁紙(&W)", L"スライドショー(&L)", L"表示(&S)",
                        L"ヘルプ(&H)"}));
    EXPECT_TRUE(IsWindowVisible(window.SetPage()->Handle()));
    EXPECT_FALSE(IsWindowVisible(window.CreatePage()->Handle()));

    // SelectPage switches without any notification and must give the same menu swap.
    window.SelectPage(0);
    EXPECT_EQ(GetMenu(window.Handle()), window.CreatePage()->MenuBar());
    // Closing must leave the pages' menus to the pages.
    Close();
    EXPECT_FALSE(IsMenu(GetMenu(window.Handle())));
}

TEST_F(MainWindowTest, MenuCommandsRunTheActivePagesActionsAndShowTheirHints) {
    app::TApp_TOOLWallpaper& window = Start();
    app::TApp_TOOLWallpaperCreate& page = *window.CreatePage();
    ui::Action& statusBar = page.ActionFor(app::PageCommand::ShowStatusBar);
    ASSERT_TRUE(statusBar.Checked());
    // The frame passes a WM_COMMAND with the action's id to the active page. Each send toggles the
    // checkable status-bar action and the bar's visibility, so the second send restores it.
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(statusBar.Id(), 0), 0);
    EXPECT_FALSE(statusBar.Checked());
    EXPECT_FALSE(IsWindowVisible(page.Status()->Handle()));
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(statusBar.Id(), 0), 0);
    EXPECT_TRUE(IsWindowVisible(page.Status()->Handle()));

    // The hint of the menu item under the mouse goes to the page's status bar.
    const ui::Action& exit = page.ActionFor(app::PageCommand::FileExit);
    HMENU file = GetSubMenu(GetMenu(window.Handle()), 0);
    // WM_MENUSELECT carries the item id in wParam's low word and the menu that holds it in lParam.
    // The page puts that action's hint in its status bar.
    SendMessageW(window.Handle(), WM_MENUSELECT, MAKEWPARAM(exit.Id(), 0),
                 reinterpret_cast<LPARAM>(file));
    EXPECT_EQ(page.Status()->Hint(), L"プログラム終了");
    // A high word of 0xFFFF with a null menu is the system's sign that the menu closed, and it
    // must clear the hint.
    SendMessageW(window.Handle(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(page.Status()->Hint(), L"");

    // Switching the pop-up hints off.
    ui::Action& hints = page.ActionFor(app::PageCommand::ShowPopupHint);
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(hints.Id(), 0), 0);
    // One toggle must switch pop-up hints off on both the page and its tool bar.
    EXPECT_FALSE(page.PopupHints());
    EXPECT_FALSE(page.Tools()->PopupHints());
}

TEST_F(MainWindowTest, AFailingCommandIsReportedAndTheProgramGoesOn) {
    app::TApp_TOOLWallpaper& window = Start();
    ui::Action& paste = window.CreatePage()->ActionFor(app::CreateCommand::EditPaste);
    paste.SetEnabled(true);  // as with a picture on the clipboard
    // The handler throws out of the command. The frame must catch it and show one box: the fixed
    // heading, a CR, then the exception's what() text.
    paste.onExecute = [] { throw std::overflow_error("integer multiplication overflow"); };
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(paste.Id(), 0), 0);
    ASSERT_EQ(prompter_.Shown().size(), 1u);
    EXPECT_EQ(prompter_.Shown()[0].text,
              L"操作を完了できませんでした\rinteger multiplication overflow");
    EXPECT_TRUE(IsWindow(window.Handle()));
    // A page switch after the failure shows the frame still handles its work.
    window.SelectPage(1);
    EXPECT_EQ(GetMenu(window.Handle()), window.SetPage()->MenuBar());
}

TEST_F(MainWindowTest, DisplayChangeAsksAndBothAnswersAct) {
    app::TApp_TOOLWallpaper& window = Start();
    app::TApp_TOOLWallpaperCreate& page = *window.CreatePage();
    ui::Action& reload = page.ActionFor(app::CreateCommand::FileReloadMonitorInfo);
    ui::Action& setWallpaper = page.ActionFor(app::CreateCommand::FileSetWallpaper);
    int reloads = 0;
    // The real handler is kept and called, so counting does not replace the reload that re-enables
    // setting the wallpaper.
    auto realReload = reload.onExecute;
    reload.onExecute = [&] {
        ++reloads;
        realReload();
    };

    // The answer is set before the message, because the question is asked from inside the
    // WM_DISPLAYCHANGE handler.
    prompter_.Answer(IDNO);
    // WM_DISPLAYCHANGE carries the bits per pixel (32) in wParam, and lParam packs the width 1920
    // and height 1080.
    SendMessageW(window.Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
    ASSERT_EQ(prompter_.Shown().size(), 1u);
    const win::PromptRequest& question = prompter_.Shown()[0];
    // CR breaks the lines, and U+3000 ideographic spaces indent the answers' explanations.
    EXPECT_EQ(question.text,
              L"モニター情報が変更されました。壁紙画像をリセットします\rよろしいですか\r\r"
              L"[はい] \x3000でリセットを行います\r\x3000壁紙画像の内容は失われます\r"
              L"[いいえ] でリセットを行いません\r\x3000引き続き作業を行えますが"
              L"「モニター情報更新」を行うまで「壁紙に設定」は行えません");
    EXPECT_EQ(question.caption, win::ProgramTitle());
    EXPECT_EQ(question.style & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    // Answering No leaves the images as they are: no reload runs, setting the wallpaper is
    // disabled, and the reload stays available.
    EXPECT_EQ(reloads, 0);
    EXPECT_FALSE(setWallpaper.Enabled());
    EXPECT_TRUE(reload.Enabled());

    prompter_.Answer(IDYES);
    SendMessageW(window.Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
    EXPECT_EQ(prompter_.Shown().size(), 2u);
    // Answering Yes runs the reload once through the counting handler.
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(reload.Enabled());
    EXPECT_TRUE(setWallpaper.Enabled());  // the reload made setting possible again
}

TEST_F(MainWindowTest, EndOfSessionSavesAtOnceAndTheWindowStaysUsable) {
    app::TApp_TOOLWallpaper& window = Start();
    MoveWindow(window.Handle(), 50, 60, 640, 579, TRUE);
    // Returning TRUE lets the session end, and the settings must already be saved at this point,
    // before any WM_ENDSESSION arrives.
    EXPECT_EQ(SendMessageW(window.Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    const std::string text = ReadFileBytes(settings_);
    EXPECT_NE(text.find("App_TOOLWallpaper_Left=50\r\nApp_TOOLWallpaper_Top=60\r\n"),
              std::string::npos)
        << text;

    // Another program cancelled the end of the session: everything still works.
    SendMessageW(window.Handle(), WM_ENDSESSION, FALSE, 0);
    // WM_ENDSESSION with wParam FALSE means the session goes on, so both pages, their visibility
    // and the routing of commands must all survive.
    ASSERT_NE(window.CreatePage(), nullptr);
    ASSERT_NE(window.SetPage(), nullptr);
    EXPECT_TRUE(IsWindowVisible(window.CreatePage()->Handle()));
    window.SelectPage(1);
    EXPECT_EQ(GetMenu(window.Handle()), window.SetPage()->MenuBar());
    ui::Action& toolBar = window.SetPage()->ActionFor(app::PageCommand::ShowToolBar);
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(toolBar.Id(), 0), 0);
    EXPECT_FALSE(IsWindowVisible(window.SetPage()->Tools()->Handle()));
}

// A failed save is told once, naming the file and the system's reason; at the end of the
// session no box can wait, so the next start tells it.
TEST_F(MainWindowTest, AFailedSaveIsToldOnceNowOrAtTheNextStart) {
    // The folder "gone" is never created, so both the settings file and the image list fail to
    // save.
    settings_ = folder_.File(L"gone\\tessera.ini");
    listFile_ = folder_.File(L"gone\\tessera.list");
    app::TApp_TOOLWallpaper& window = Start();
    SendMessageW(window.Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
    // With wParam TRUE the session really ends. No box may be shown now; the failure is only
    // recorded for the next start.
    SendMessageW(window.Handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    PumpMessages();
    // The window has been destroyed, so its handle reads nullptr.
    EXPECT_EQ(window.Handle(), nullptr);  // the program ends with the session
    EXPECT_TRUE(prompter_.Shown().empty());

    // The next start tells the recorded failures in one box. It begins with kLastSessionIntro and
    // puts each path on its own line between CRs.
    Start();
    ASSERT_EQ(prompter_.Shown().size(), 1u);
    const std::wstring told = prompter_.Shown()[0].text;
    // rfind with position 0 returns 0 only if the text starts with the intro.
    EXPECT_EQ(told.rfind(app::SaveFailures::kLastSessionIntro, 0), 0u) << told.c_str();
    for (const std::wstring& path : {settings_, listFile_})
        EXPECT_NE(told.find(L"\r" + path + L"\r"), std::wstring::npos) << path.c_str();
    EXPECT_NE(told.find(L"設定ファイルを保存できませんでした"), std::wstring::npos);
    EXPECT_NE(told.find(L"画像リストを保存できませんでした"), std::wstring::npos);

    Close();
    // This run's Close fails to save again and tells it at once, adding exactly one box.
    ASSERT_EQ(prompter_.Shown().size(), 2u);  // this run's own failure, once
    EXPECT_NE(prompter_.Shown()[1].text.find(settings_), std::wstring::npos);
    Start();
    // Because the failure was told at once, nothing is recorded for the following start.
    EXPECT_EQ(prompter_.Shown().size(), 2u);  // nothing was left for this start
}

// A close that comes while a question waits (what taskkill sends, say) answers the question
// with its safe choice, lets the command that asked finish, then closes.
TEST_F(MainWindowTest, ACloseDuringAQuestionAnswersItSafelyAndWaitsForTheCommand) {
    // The system's own box, with a fallback that answers Yes should the close not reach it.
    class RealBoxes final : public win::Prompter {
    public:
        // A thread timer (null window) of 10 000 ms presses 'Y' in case the close never reaches
        // the box. Its callback can run from the box's own message loop. KillTimer stops it once
        // the box returns, so no key is pressed afterwards.
        int Show(const win::PromptRequest& request) override {
            const UINT_PTR fallback = SetTimer(
                nullptr, 0, 10'000, [](HWND, UINT, UINT_PTR, DWORD) { keybd_event('Y', 0, 0, 0); });
            const int answer = MessageBoxW(request.owner, request.text.c_str(),
                                           request.caption.c_str(), request.style);
            KillTimer(nullptr, fallback);
            return answer;
        }
    } realBoxes;
    app::TApp_TOOLWallpaper& window = Start();
    const HWND handle = window.Handle();
    // For this scope the real boxes replace the fixture's prompter.
    const win::ScopedPrompter scoped(realBoxes);
    int answer = 0;
    bool pageAfterAnswer = false;
    {
        // The test requires that a close arriving inside this scope is held back: the pages must
        // still exist after the answer, and the window may only be gone after the scope ends and
        // messages are pumped.
        const ui::HandlerScope command;  // the question comes from inside a command
        // The close is posted rather than sent, so it arrives through the box's message loop while
        // the question waits.
        PostMessageW(handle, WM_CLOSE, 0, 0);
        answer = win::AskYesNo(L"上書きしますか");
        pageAfterAnswer = window.SetPage() != nullptr;
    }
    PumpMessages();
    // The close must answer the question with IDNO, the safe choice for an overwrite question.
    EXPECT_EQ(answer, IDNO);
    EXPECT_TRUE(pageAfterAnswer);
    EXPECT_FALSE(IsWindow(handle));
}

TEST_F(MainWindowTest, StoredPageOptionsAreApplied) {
    // Only ToolBar and PopupHint are stored. StatusBar is absent and must keep its default,
    // checked.
    WriteFileBytes(settings_, "[WALLPAPERSET_Option]\r\nToolBar=0\r\nPopupHint=0\r\n");
    app::TApp_TOOLWallpaper& window = Start();
    app::TApp_TOOLWallpaperSet& page = *window.SetPage();
    EXPECT_FALSE(page.ActionFor(app::PageCommand::ShowToolBar).Checked());
    EXPECT_TRUE(page.ActionFor(app::PageCommand::ShowStatusBar).Checked());
    EXPECT_FALSE(page.PopupHints());
    // The WS_VISIBLE style bit is the tool bar's own flag, whether or not its parents are shown.
    EXPECT_FALSE(GetWindowLongW(page.Tools()->Handle(), GWL_STYLE) & WS_VISIBLE);
}

}  // namespace
}  // namespace tessera::testing
