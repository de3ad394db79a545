#pragma once
// Tests that change the clipboard run one at a time, also across the test processes that
// CTest runs side by side: the clipboard belongs to the whole session.
#include <windows.h>

namespace tessera::testing {

class ClipboardTestLock {
public:
    ClipboardTestLock() : mutex_(CreateMutexW(nullptr, FALSE, L"TesseraClipboardTests")) {
        if (mutex_) WaitForSingleObject(mutex_, INFINITE);
    }
    ClipboardTestLock(const ClipboardTestLock&) = delete;
    ClipboardTestLock& operator=(const ClipboardTestLock&) = delete;
    ~ClipboardTestLock() {
        if (!mutex_) return;
        ReleaseMutex(mutex_);
        CloseHandle(mutex_);
    }

private:
    HANDLE mutex_;
};

}  // namespace tessera::testing
