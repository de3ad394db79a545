#include "win/resident/wake_timer.h"

#include <stdexcept>

#include "win/resident/system_time.h"

namespace tessera::win {

// A synchronization timer: the wait that sees it fire also resets it.
WakeTimer::WakeTimer()
    : timer_(CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_MODIFY_STATE | SYNCHRONIZE)) {
    if (!timer_) throw std::runtime_error("the resident's timer cannot be created");
}

// A signal of the earlier time that nobody took yet is dropped first: setting a timer again
// does not take it back everywhere (Wine keeps it).
bool WakeTimer::WakeAt(SlideshowTime time) {
    Cancel();
    const LARGE_INTEGER due = FileTimeOf(time);
    return SetWaitableTimer(timer_.get(), &due, 0, nullptr, nullptr, FALSE) != FALSE;
}

// Cancelling leaves a timer that already fired signalled: the wait takes that signal too.
void WakeTimer::Cancel() {
    CancelWaitableTimer(timer_.get());
    WaitForSingleObject(timer_.get(), 0);
}

}  // namespace tessera::win
