// The resident's window passes on what the system tells top-level windows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "support/watcher_lock.h"
#include "win/resident/resident_loop.h"
#include "win/resident/resident_window.h"

namespace tessera::win {
namespace {

TEST(ResidentWindow, PassesOnTheSystemsNotifications) {
    // FindWindowW below looks the window up by class name alone.
    const testing::WatcherTestLock lock;  // another test's resident would be found too
    ResidentWindow window(10);
    std::vector<std::wstring> heard;
    window.onResume = [&] { heard.push_back(L"resume"); };
    window.onLockChanged = [&](bool locked) { heard.push_back(locked ? L"lock" : L"unlock"); };
    window.onTimeChanged = [&] { heard.push_back(L"time"); };
    window.onHotkey = [&](int id) { heard.push_back(L"hotkey " + std::to_wstring(id)); };
    window.onNotifyIcon = [&](UINT event, POINT at) {
        heard.push_back(L"icon " + std::to_wstring(event) + L" " + std::to_wstring(at.x) + L"," +
                        std::to_wstring(at.y));
    };
    window.onTaskbarCreated = [&] { heard.push_back(L"taskbar"); };
    window.onEnd = [&] { heard.push_back(L"end"); };
    const HWND handle = window.Handle();
    EXPECT_EQ(FindWindowW(ResidentWindow::kClassName, nullptr), handle);

    // A suspend adds nothing to what is heard; only the resume reaches onResume, and it is
    // answered TRUE.
    SendMessageW(handle, WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    EXPECT_EQ(SendMessageW(handle, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0), TRUE);
    SendMessageW(handle, WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 1);
    // A logon is not passed on; only lock and unlock are reported.
    SendMessageW(handle, WM_WTSSESSION_CHANGE, WTS_SESSION_LOGON, 1);
    SendMessageW(handle, WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 1);
    SendMessageW(handle, WM_TIMECHANGE, 0, 0);
    // Only the hotkey id in wParam is passed on, not the modifiers and key in lParam.
    SendMessageW(handle, WM_HOTKEY, 3, MAKELPARAM(MOD_CONTROL, VK_RIGHT));
    // As with notify-icon version 4, the point is packed into wParam and the event into the low
    // word of lParam, so this is heard as "icon 123 100,200" (WM_CONTEXTMENU is 123).
    SendMessageW(handle, ResidentWindow::kNotifyIconMessage, MAKEWPARAM(100, 200),
                 MAKELPARAM(WM_CONTEXTMENU, 1));
    // TaskbarCreated is a registered message, so its number is looked up at run time.
    SendMessageW(handle, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    // The query is answered TRUE without calling onEnd.
    EXPECT_EQ(SendMessageW(handle, WM_QUERYENDSESSION, 0, 0), TRUE);
    SendMessageW(handle, WM_ENDSESSION, FALSE, 0);  // someone else cancelled the logoff
    // Only an ending session that goes ahead reaches onEnd. The WM_CLOSE below gives the second
    // "end".
    SendMessageW(handle, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    SendMessageW(handle, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(handle));  // a close is the resident's to carry out
    const std::vector<std::wstring> expected = {L"resume",  L"lock",     L"unlock",
                                                L"time",    L"hotkey 3", L"icon 123 100,200",
                                                L"taskbar", L"end",      L"end"};
    EXPECT_EQ(heard, expected);
}

TEST(ResidentWindow, ABurstOfDisplayChangesIsReportedOnce) {
    ResidentWindow window(20);
    int changes = 0;
    window.onDisplayChanged = [&] {
        ++changes;
        PostQuitMessage(0);
    };
    // All three are sent before the loop runs. The single report comes later from the loop, whose
    // handler posts the quit that makes it return 0.
    for (int i = 0; i < 3; ++i)
        SendMessageW(window.Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
    EXPECT_EQ(RunResidentLoop({}), 0);
    EXPECT_EQ(changes, 1);
}

TEST(ResidentWindow, AHandlersErrorStopsAtTheWindow) {
    ResidentWindow window(10);
    std::exception_ptr error;
    window.onTimeChanged = [] { throw std::runtime_error("clock"); };
    window.onError = [&](std::exception_ptr e) { error = e; };
    // The throw is caught inside the window procedure and handed to onError, and the message
    // returns 0, so the exception never crosses the system's call.
    EXPECT_EQ(SendMessageW(window.Handle(), WM_TIMECHANGE, 0, 0), 0);
    EXPECT_THROW(std::rethrow_exception(error), std::runtime_error);
}

}  // namespace
}  // namespace tessera::win
