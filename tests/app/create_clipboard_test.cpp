// The creation page in the clipboard viewer chain: it keeps the window that follows it up
// to date, passes the chain's messages on, and enables pasting while the clipboard holds
// a picture, whichever program put it there.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "support/clipboard_lock.h"
#include "win/imaging/clipboard.h"

namespace tessera::testing {
namespace {

// Another viewer of the chain, as a well-behaved program keeps it.
class ChainWindow {
public:
    ChainWindow() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &ChainWindow::Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"TesseraTestChainWindow";
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10,
                                  nullptr, nullptr, windowClass.hInstance, this);
        next_ = SetClipboardViewer(window_);
    }
    ChainWindow(const ChainWindow&) = delete;
    ChainWindow& operator=(const ChainWindow&) = delete;
    ~ChainWindow() {
        Leave();
        DestroyWindow(window_);
    }
    HWND Handle() const { return window_; }
    void Leave() {
        if (!joined_) return;
        joined_ = false;
        ChangeClipboardChain(window_, next_);
    }
    int clipboardChanges = 0;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(
                                  reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        }
        auto* self = reinterpret_cast<ChainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self && message == WM_DRAWCLIPBOARD) {
            ++self->clipboardChanges;
            if (self->next_) SendMessageW(self->next_, message, wParam, lParam);
            return 0;
        }
        if (self && message == WM_CHANGECBCHAIN) {
            if (reinterpret_cast<HWND>(wParam) == self->next_) {
                self->next_ = reinterpret_cast<HWND>(lParam);
            } else if (self->next_) {
                SendMessageW(self->next_, message, wParam, lParam);
            }
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND window_ = nullptr;
    HWND next_ = nullptr;
    bool joined_ = true;
};

// Runs this test program again as another process that only puts a picture on the
// clipboard, and handles this thread's messages until it has ended: the clipboard tells
// its viewers with messages sent from that process.
void PutPictureFromAnotherProcess() {
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(program) +
                           L"\" --gtest_also_run_disabled_tests "
                           L"--gtest_filter=CreateClipboardHelper.DISABLED_PutsAPicture";
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));
    CloseHandle(process.hThread);
    while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 30000, QS_ALLINPUT) ==
           WAIT_OBJECT_0 + 1) {
        PumpMessages();
    }
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    PumpMessages();
    EXPECT_EQ(exitCode, 0u);
}

// Run only by the test above, in a process of its own.
TEST(CreateClipboardHelper, DISABLED_PutsAPicture) {
    ASSERT_TRUE(win::PutBitmapOnClipboard(SamplePicture(20, 10)));
}

TEST_F(MainWindowTest, TheCreationPageKeepsTheClipboardChainAndFollowsTheClipboard) {
    const ClipboardTestLock lock;
    ChainWindow last;                                             // joins first: the chain is last
    ChainWindow middle;                                           // middle, last
    app::TApp_TOOLWallpaperCreate& page = *Start().CreatePage();  // page, middle, last
    ASSERT_NE(page.Clipboard(), nullptr);
    EXPECT_EQ(page.Clipboard()->NextViewer(), middle.Handle());

    // The window after the page leaves: the one that took its place follows the page.
    middle.Leave();
    EXPECT_EQ(page.Clipboard()->NextViewer(), last.Handle());
    const int changesOfTheLeaver = middle.clipboardChanges;

    {
        win::ClipboardSession clipboard(page.Handle());
        ASSERT_TRUE(clipboard.Opened());
        EmptyClipboard();
    }
    PumpMessages();
    EXPECT_FALSE(page.ActionFor(app::CreateCommand::EditPaste).Enabled());
    const int changes = last.clipboardChanges;
    PutPictureFromAnotherProcess();
    EXPECT_TRUE(page.ActionFor(app::CreateCommand::EditPaste).Enabled());
    EXPECT_GT(last.clipboardChanges, changes);  // passed on to the new next viewer
    EXPECT_EQ(middle.clipboardChanges, changesOfTheLeaver);

    {
        win::ClipboardSession clipboard(page.Handle());
        EmptyClipboard();
    }
    PumpMessages();
    EXPECT_FALSE(page.ActionFor(app::CreateCommand::EditPaste).Enabled());

    // Leaving the chain at the end hands the place on: the last viewer is first again.
    Close();
    EXPECT_EQ(GetClipboardViewer(), last.Handle());
}

}  // namespace
}  // namespace tessera::testing
