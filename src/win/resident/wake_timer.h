#pragma once
// The one timer the resident sleeps on: set for an absolute time (the next change), so that
// nothing runs until then; a clock set while it waits moves the moment it fires with it. It
// does not wake a sleeping machine: the change that fell due happens once on waking.
#include <windows.h>

#include "core/slideshow/slideshow_values.h"
#include "win/system/handles.h"

namespace tessera::win {

class WakeTimer {
public:
    WakeTimer();  // throws std::runtime_error when the system has no timer to give
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    // Replaces any earlier time; a time already passed signals at once.
    bool WakeAt(SlideshowTime time);
    void Cancel();
    // Signalled at the time; a wait on it resets it.
    HANDLE Handle() const { return timer_.get(); }

private:
    UniqueKernelHandle timer_;
};

}  // namespace tessera::win
