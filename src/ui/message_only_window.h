#pragma once
// A hidden window that only receives messages: how posted work and other threads reach the
// window's thread. Messages from WM_APP on go to the callback, which counts as a handler on
// the stack (ui/handler_depth.h); an exception it throws is reported like a failing
// command's.
#include <windows.h>

#include <functional>

#include "win/system/handles.h"

namespace tessera::ui {

class MessageOnlyWindow {
public:
    using Handler = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;
    explicit MessageOnlyWindow(Handler handler);
    MessageOnlyWindow(const MessageOnlyWindow&) = delete;
    MessageOnlyWindow& operator=(const MessageOnlyWindow&) = delete;

    HWND Handle() const { return window_.get(); }
    // Safe from any thread while the window exists.
    bool Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return PostMessageW(window_.get(), message, wParam, lParam) != FALSE;
    }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Handler handler_;
    win::UniqueWindow window_;
};

}  // namespace tessera::ui
