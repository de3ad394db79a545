#pragma once
// Tests that start the follow watcher or end the running one take turns, also across the
// test processes that CTest runs side by side: a watcher is found by its window's class.
#include <windows.h>

#include "win/system/handles.h"

namespace tessera::testing {

class WatcherTestLock {
public:
    WatcherTestLock() : mutex_(CreateMutexW(nullptr, FALSE, L"TesseraWatcherTests")) {
        if (mutex_) WaitForSingleObject(mutex_.get(), INFINITE);
    }
    WatcherTestLock(const WatcherTestLock&) = delete;
    WatcherTestLock& operator=(const WatcherTestLock&) = delete;
    ~WatcherTestLock() {
        if (mutex_) ReleaseMutex(mutex_.get());
    }

private:
    win::UniqueKernelHandle mutex_;
};

}  // namespace tessera::testing
