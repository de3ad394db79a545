/*
 * Gives SystemClock its current time from the system's clock.
 */
#include "resident/resident_clock.h"

#include "win/resident/system_time.h"

namespace tessera::resident {

SlideshowTime SystemClock::Now() {
    return win::CurrentTime();
}

}  // namespace tessera::resident
