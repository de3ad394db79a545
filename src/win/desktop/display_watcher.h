#pragma once
// A hidden top-level window that hears of display changes and of the end of the session.
// Both are sent to top-level windows only (a message-only window never gets them), and a
// console program that uses user32 learns of a logoff only through such a window.
#include <windows.h>

#include <functional>

#include "win/system/handles.h"

namespace tessera::win {

class DisplayWatcher {
public:
    // The class a running watcher is found by (FindWindowW).
    static constexpr wchar_t kClassName[] = L"TesseraFollowWatcher";

    // A burst of changes (a dock connects its monitors one after the other) is reported
    // once, `settleMs` after the last of them.
    explicit DisplayWatcher(UINT settleMs);
    DisplayWatcher(const DisplayWatcher&) = delete;
    DisplayWatcher& operator=(const DisplayWatcher&) = delete;

    HWND Handle() const { return window_.get(); }

    std::function<void()> onDisplayChanged;
    // The session ends or someone asked the window to close: the message loop should end.
    std::function<void()> onEnd;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    UINT settleMs_;
    UniqueWindow window_;
};

}  // namespace tessera::win
