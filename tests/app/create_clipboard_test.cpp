// The creation page in the clipboard viewer chain: it keeps the window that follows it up
// to date, passes the chain's messages on, and enables pasting while the clipboard holds
// a picture, whichever program put it there.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/create/clipboard_viewer.h"
#include "app/create_helpers.h"
#include "support/clipboard_lock.h"
#include "support/message_window.h"
#include "win/imaging/clipboard.h"

namespace tessera::testing {
namespace {

// A window that records the clipboard chain's messages that reach it, without joining
// the chain itself.
class ChainRecorder {
public:
    HWND Handle() const { return window_.Handle(); }

    struct Received {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        friend bool operator==(const Received&, const Received&) = default;
    };
    std::vector<Received> received;

private:
    MessageWindow window_{
        [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            if (message != WM_DRAWCLIPBOARD && message != WM_CHANGECBCHAIN) return std::nullopt;
            received.push_back({message, wParam, lParam});
            return 0;
        }};
};

void EmptyTheClipboard(HWND owner) {
    win::ClipboardSession clipboard(owner);
    ASSERT_TRUE(clipboard.Opened());
    EmptyClipboard();
}

constexpr wchar_t kHelperMayGo[] = L"TesseraClipboardHelperMayGo";

// Runs this test program again as another process that puts a picture on the clipboard,
// and waits (handling this thread's messages) until `seen` holds. The other process stays
// until then: Wine drops the clipboard's notices sent by a process that has ended.
bool SeenFromAnotherProcess(const std::function<bool()>& seen) {
    const win::UniqueKernelHandle mayGo(CreateEventW(nullptr, TRUE, FALSE, kHelperMayGo));
    std::wstring command = L"\"" + ThisProgram() +
                           L"\" --gtest_also_run_disabled_tests "
                           L"--gtest_filter=CreateClipboardHelper.DISABLED_PutsAPicture";
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    if (!mayGo || !CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &process)) {
        ADD_FAILURE() << "the helper process cannot be started";
        return false;
    }
    const win::UniqueKernelHandle helper(process.hProcess);
    CloseHandle(process.hThread);
    const bool result = Eventually(seen);
    SetEvent(mayGo.get());
    while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 30000, QS_ALLINPUT) ==
           WAIT_OBJECT_0 + 1) {
        PumpMessages();
    }
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    return result;
}

// Run only by the test above, in a process of its own.
TEST(CreateClipboardHelper, DISABLED_PutsAPicture) {
    const win::UniqueKernelHandle mayGo(OpenEventW(SYNCHRONIZE, FALSE, kHelperMayGo));
    ASSERT_TRUE(win::PutBitmapOnClipboard(SamplePicture(20, 10)));
    if (mayGo) WaitForSingleObject(mayGo.get(), 20000);
}

// The page's part of the chain, driven with the chain's own messages: a departing next
// viewer is replaced, other departures and every clipboard change are passed on.
TEST_F(MainWindowTest, TheCreationPageKeepsItsPlaceInTheClipboardChain) {
    app::TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
    ASSERT_NE(page.Clipboard(), nullptr);
    // Out of the real chain, where other programs' viewers come and go, the page sees only
    // the messages sent here.
    ChangeClipboardChain(page.Handle(), page.Clipboard()->NextViewer());
    const HWND joinedBefore = page.Clipboard()->NextViewer();
    ChainRecorder next;
    const auto send = [&](UINT message, HWND wParam, HWND lParam) {
        SendMessageW(page.Handle(), message, reinterpret_cast<WPARAM>(wParam),
                     reinterpret_cast<LPARAM>(lParam));
    };
    using Received = ChainRecorder::Received;
    const auto received = [](UINT message, HWND wParam, HWND lParam) {
        return Received{message, reinterpret_cast<WPARAM>(wParam),
                        reinterpret_cast<LPARAM>(lParam)};
    };
    send(WM_CHANGECBCHAIN, joinedBefore, next.Handle());
    EXPECT_EQ(page.Clipboard()->NextViewer(), next.Handle());
    const HWND elsewhere = GetDesktopWindow();
    send(WM_CHANGECBCHAIN, elsewhere, nullptr);
    EXPECT_EQ(page.Clipboard()->NextViewer(), next.Handle());
    send(WM_DRAWCLIPBOARD, nullptr, nullptr);
    EXPECT_EQ(next.received,
              (std::vector<Received>{received(WM_CHANGECBCHAIN, joinedBefore, next.Handle()),
                                     received(WM_CHANGECBCHAIN, elsewhere, nullptr),
                                     received(WM_DRAWCLIPBOARD, nullptr, nullptr)}));
    // The last viewer leaves: nothing is passed on any more.
    send(WM_CHANGECBCHAIN, next.Handle(), nullptr);
    EXPECT_EQ(page.Clipboard()->NextViewer(), nullptr);
    send(WM_DRAWCLIPBOARD, nullptr, nullptr);
    EXPECT_EQ(next.received.size(), 3u);
    // The next viewer as it was, by way of the recorder, so that leaving at the end names
    // the right one: a message naming no viewer of the real chain is harmless to it.
    send(WM_CHANGECBCHAIN, nullptr, next.Handle());
    send(WM_CHANGECBCHAIN, next.Handle(), joinedBefore);
    EXPECT_EQ(page.Clipboard()->NextViewer(), joinedBefore);
}

// Pasting follows the clipboard, also when another program puts the picture there.
TEST_F(MainWindowTest, APictureFromAnotherProgramEnablesPasting) {
    const ClipboardTestLock lock;
    app::TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
    ui::Action& paste = page.ActionFor(app::CreateCommand::EditPaste);
    EmptyTheClipboard(page.Handle());
    EXPECT_TRUE(Eventually([&] { return !paste.Enabled(); }));
    EXPECT_TRUE(SeenFromAnotherProcess([&] { return paste.Enabled(); }));
    EmptyTheClipboard(page.Handle());
    EXPECT_TRUE(Eventually([&] { return !paste.Enabled(); }));
}

// A window whose viewer object takes the chain's messages, as the page's does.
class ViewerWindow {
public:
    HWND Handle() const { return window_.Handle(); }
    std::optional<app::ClipboardViewer> viewer;

private:
    MessageWindow window_{
        [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            if (viewer && message == WM_DRAWCLIPBOARD) viewer->OnDrawClipboard(wParam, lParam);
            if (viewer && message == WM_CHANGECBCHAIN) viewer->OnChangeChain(wParam, lParam);
            return std::nullopt;
        }};
};

// A viewer leaves the chain when it goes: it is no longer the first viewer, whoever else
// joined meanwhile.
TEST(ClipboardViewer, LeavesTheChainWhenDestroyed) {
    const ClipboardTestLock lock;
    ViewerWindow window;
    window.viewer.emplace(window.Handle());
    window.viewer.reset();
    EXPECT_NE(GetClipboardViewer(), window.Handle());
}

}  // namespace
}  // namespace tessera::testing
