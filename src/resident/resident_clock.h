#pragma once
// The resident's sense of time: the clock it plans by and the one timer it sleeps on, set
// for an absolute time. Tests give it a clock they move themselves and signal the timer
// when their time has come.
#include <windows.h>

#include "core/slideshow/slideshow_values.h"
#include "win/resident/wake_timer.h"

namespace tessera::resident {

class ResidentClock {
public:
    virtual ~ResidentClock() = default;
    virtual SlideshowTime Now() = 0;
    // Replaces any earlier time; a time already passed signals at once.
    virtual void WakeAt(SlideshowTime time) = 0;
    virtual void Cancel() = 0;
    // Signalled at the time; the resident's wait on it resets it.
    virtual HANDLE Handle() = 0;
};

// The system's clock and a waitable timer.
class SystemClock : public ResidentClock {
public:
    SlideshowTime Now() override;
    void WakeAt(SlideshowTime time) override { timer_.WakeAt(time); }
    void Cancel() override { timer_.Cancel(); }
    HANDLE Handle() override { return timer_.Handle(); }

private:
    win::WakeTimer timer_;
};

}  // namespace tessera::resident
