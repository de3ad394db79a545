/*
 * Checks the message boxes ShowInfo, AskYesNo and AskYesNoCancel. Each builds a PromptRequest from
 * the text, a caption (the program title unless one is given), a style with MB_SETFOREGROUND
 * added, and the application window as owner. It then hands the request to the current Prompter.
 * ScopedPrompter installs a ScriptedPrompter that records requests and returns scripted answers,
 * and it restores the previous prompter on exit. Off the window thread the boxes throw
 * std::logic_error before any prompter sees them. The last test drives the platform's real box and
 * answers it from a timer.
 */
#include "win/system/prompts.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/my_wstrings.h"
#include "support/scripted_prompter.h"
#include "win/system/program_identity.h"
#include "win/text/text_file.h"

namespace tessera::win {
namespace {

using testing::ScriptedPrompter;

// A hidden top-level window that stands in for the main window while it exists.
class ApplicationWindowScope {
public:
    // The window is created on the test thread and becomes the owner of every box until the
    // destructor clears it, before destroying the window.
    ApplicationWindowScope() {
        window_ = CreateWindowExW(0, L"STATIC", L"main", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        SetApplicationWindow(window_);
    }
    ~ApplicationWindowScope() {
        SetApplicationWindow(nullptr);
        DestroyWindow(window_);
    }
    HWND get() const { return window_; }

private:
    HWND window_;
};

TEST(Prompts, TheThreeBoxesGoThroughTheInstalledPrompter) {
    const ApplicationWindowScope main;
    // Four boxes are shown, yet only three answers are scripted and none is left unanswered. So
    // the answers go in order to the three questions, and ShowInfo takes none.
    ScriptedPrompter prompter{IDYES, IDCANCEL, IDNO};
    const ScopedPrompter scope(prompter);

    ShowInfo(L"C:\\画像\\a.bmp\rを保存しました。");
    EXPECT_EQ(AskYesNo(L"削除しますか？"), IDYES);
    EXPECT_EQ(AskYesNoCancel(L"保存しますか？", L"確認", MB_ICONQUESTION), IDCANCEL);
    EXPECT_EQ(AskYesNo(L"続けますか？", {}, MB_DEFBUTTON2), IDNO);

    const std::wstring title = ProgramTitle();
    ASSERT_EQ(prompter.Shown().size(), 4u);
    EXPECT_EQ(prompter.Shown()[0], (PromptRequest{L"C:\\画像\\a.bmp\rを保存しました。", title,
                                                  MB_OK | MB_SETFOREGROUND, main.get()}));
    EXPECT_EQ(prompter.Shown()[1],
              (PromptRequest{L"削除しますか？", title, MB_YESNO | MB_SETFOREGROUND, main.get()}));
    EXPECT_EQ(prompter.Shown()[2],
              (PromptRequest{L"保存しますか？", L"確認",
                             MB_YESNOCANCEL | MB_SETFOREGROUND | MB_ICONQUESTION, main.get()}));
    // Only the style is checked here: MB_DEFBUTTON2 passes through next to the added
    // MB_SETFOREGROUND.
    EXPECT_EQ(prompter.Shown()[3].style,
              static_cast<UINT>(MB_YESNO | MB_SETFOREGROUND | MB_DEFBUTTON2));
    EXPECT_EQ(prompter.Unanswered(), 0u);
}

TEST(Prompts, UnscriptedBoxesGetTheirSafeAnswer) {
    ScriptedPrompter prompter;
    const ScopedPrompter scope(prompter);
    // With no answers scripted, AskYesNo gets IDNO and AskYesNoCancel gets IDCANCEL.
    EXPECT_EQ(AskYesNo(L"a"), IDNO);
    EXPECT_EQ(AskYesNoCancel(L"b"), IDCANCEL);
    ShowInfo(L"c");
    ASSERT_EQ(prompter.Shown().size(), 3u);
    EXPECT_EQ(prompter.Shown()[1].text, L"b");
    EXPECT_EQ(prompter.Shown()[2].owner, nullptr);  // no application window yet
}

int WindowsOfThisThread() {
    int count = 0;
    // A captureless lambda converts to the callback type, and the count travels through LPARAM.
    // Each top-level window of the thread adds one.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND, LPARAM counted) {
            ++*reinterpret_cast<int*>(counted);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// A box of a worker would run a loop of its own, which neither a close nor
// DismissOpenPrompts can answer: it is refused before any prompter sees it.
TEST(Prompts, BoxesAreRefusedOffTheWindowsThread) {
    const ApplicationWindowScope main;
    ScriptedPrompter prompter{IDYES};
    const ScopedPrompter scope(prompter);
    std::vector<bool> refused;
    int windows = -1;
    std::thread worker([&] {
        // Returns true only when the box call throws std::logic_error.
        const auto refuses = [](auto&& box) {
            try {
                box();
            } catch (const std::logic_error&) {
                return true;
            }
            return false;
        };
        refused.push_back(refuses([] { ShowInfo(L"a"); }));
        refused.push_back(refuses([] { AskYesNo(L"b"); }));
        refused.push_back(refuses([] { AskYesNoCancel(L"c"); }));
        // Counted after the three calls, to show that none of them opened a window on the worker.
        windows = WindowsOfThisThread();
    });
    worker.join();
    EXPECT_EQ(refused, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(windows, 0);
    EXPECT_TRUE(prompter.Shown().empty());
    // Back on the window thread, the scripted IDYES is still there, because the refused calls
    // never reached the prompter.
    EXPECT_TRUE(OnWindowThread());
    EXPECT_EQ(AskYesNo(L"here"), IDYES);
}

// A list filled on a worker (a folder scan) answers a line it refuses instead of telling
// it: nothing opens there, with the text services the program installs in place.
TEST(Prompts, AListThatRefusesALineOnAWorkerShowsNothing) {
    InstallTextServices();
    ScriptedPrompter prompter;
    const ScopedPrompter scope(prompter);
    Insertion outcome = Insertion::Inserted;
    int windows = -1;
    std::thread worker([&] {
        TMyWStrings list;
        list.Add(L"a.bmp");
        // The list is sorted and refuses duplicates. A.BMP counts as a duplicate of a.bmp, and the
        // refusal comes back as Insertion::Refused with no box shown.
        list.SetSorted(true);
        list.SetDuplicates(dupError);
        outcome = list.Insert(0, L"A.BMP");
        windows = WindowsOfThisThread();
    });
    worker.join();
    EXPECT_EQ(outcome, Insertion::Refused);
    EXPECT_EQ(windows, 0);
    EXPECT_TRUE(prompter.Shown().empty());
}

TEST(Prompts, ScopesRestoreThePreviousPrompter) {
    Prompter& platform = CurrentPrompter();
    ScriptedPrompter outer{IDYES};
    {
        const ScopedPrompter outerScope(outer);
        {
            ScriptedPrompter inner{IDNO};
            const ScopedPrompter innerScope(inner);
            EXPECT_EQ(AskYesNo(L"inner"), IDNO);
        }
        EXPECT_EQ(AskYesNo(L"outer"), IDYES);
    }
    // The address check shows that the platform's own prompter is back after both scopes end. The
    // outer prompter saw only its own question.
    EXPECT_EQ(&CurrentPrompter(), &platform);
    EXPECT_EQ(outer.Shown().size(), 1u);
}

TEST(Prompts, RequestsTakeTheProgramTitleUnlessACaptionIsGiven) {
    // An empty caption takes the program title, MB_SETFOREGROUND is added, and without an
    // application window the owner is null.
    EXPECT_EQ(MakePromptRequest(L"x", MB_YESNOCANCEL, {}, MB_ICONWARNING),
              (PromptRequest{L"x", ProgramTitle(),
                             MB_YESNOCANCEL | MB_SETFOREGROUND | MB_ICONWARNING, nullptr}));
    EXPECT_EQ(MakePromptRequest(L"x", MB_OK, L"題名", 0).caption, L"題名");
}

// What the platform's box showed, read while it is open; then it is answered "no".
struct SeenBox {
    std::wstring caption;
    HWND owner = nullptr;
    bool found = false;
};
// Kept global, because the timer callback has no pointer back to the test.
SeenBox seenBox;

BOOL CALLBACK AnswerMessageBox(HWND window, LPARAM) {
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    // "#32770" is the dialog window class. Windows of other classes and hidden ones are passed
    // over.
    if (std::wstring(className) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    wchar_t caption[256] = {};
    GetWindowTextW(window, caption, 256);
    seenBox = {caption, GetWindow(window, GW_OWNER), true};
    // Posting WM_COMMAND with IDNO closes the box with the answer No. Returning FALSE ends the
    // enumeration.
    PostMessageW(window, WM_COMMAND, IDNO, 0);
    return FALSE;
}

void CALLBACK LookForMessageBox(HWND, UINT, UINT_PTR, DWORD) {
    if (!seenBox.found) EnumThreadWindows(GetCurrentThreadId(), AnswerMessageBox, 0);
}

TEST(Prompts, ThePlatformBoxIsOwnedByTheApplicationWindowAndReturnsTheAnswer) {
    const ApplicationWindowScope main;
    seenBox = {};
    // A thread timer with no window: while AskYesNo blocks, the box's own message loop delivers
    // the timer every 50 ms until a box is found.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, LookForMessageBox);
    ASSERT_NE(timer, 0u);
    const int answer = AskYesNo(L"テスト\r二行目", L"確認のテスト");
    // The timer is killed before the checks, so it cannot fire after the test.
    KillTimer(nullptr, timer);
    ASSERT_TRUE(seenBox.found);
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(seenBox.caption, L"確認のテスト");
    EXPECT_EQ(seenBox.owner, main.get());
}

}  // namespace
}  // namespace tessera::win
