#pragma once
// Window states held for the length of one command and restored on every way out.
#include <windows.h>

namespace tessera::app {

// The hourglass while a long operation runs.
class ScopedWaitCursor {
public:
    ScopedWaitCursor() : previous_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    ScopedWaitCursor(const ScopedWaitCursor&) = delete;
    ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;
    ~ScopedWaitCursor() { SetCursor(previous_); }

private:
    HCURSOR previous_;
};

// A window that takes no input while a command works on what it shows.
class ScopedDisabledWindow {
public:
    explicit ScopedDisabledWindow(HWND window) : window_(window) { EnableWindow(window_, FALSE); }
    ScopedDisabledWindow(const ScopedDisabledWindow&) = delete;
    ScopedDisabledWindow& operator=(const ScopedDisabledWindow&) = delete;
    ~ScopedDisabledWindow() { EnableWindow(window_, TRUE); }

private:
    HWND window_;
};

}  // namespace tessera::app
