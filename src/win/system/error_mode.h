#pragma once
// The system's critical-error boxes ("drive not ready") suppressed for one scope, so that a
// file operation on a missing medium fails with an error code instead of asking the user.
#include <windows.h>

namespace tessera::win {

class CriticalErrorsSuppressed {
public:
    // The other flags of the process's error mode stay as they were.
    CriticalErrorsSuppressed() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {
        SetErrorMode(previous_ | SEM_FAILCRITICALERRORS);
    }
    CriticalErrorsSuppressed(const CriticalErrorsSuppressed&) = delete;
    CriticalErrorsSuppressed& operator=(const CriticalErrorsSuppressed&) = delete;
    ~CriticalErrorsSuppressed() { SetErrorMode(previous_); }

private:
    UINT previous_;
};

}  // namespace tessera::win
