#pragma once
// The hourglass for the length of one operation; the arrow comes back when it ends, also
// when it ends with an exception.
#include <windows.h>

namespace tessera::ui {

class ScopedWaitCursor {
public:
    ScopedWaitCursor() { SetCursor(LoadCursorW(nullptr, IDC_WAIT)); }
    ScopedWaitCursor(const ScopedWaitCursor&) = delete;
    ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;
    ~ScopedWaitCursor() { SetCursor(LoadCursorW(nullptr, IDC_ARROW)); }
};

}  // namespace tessera::ui
