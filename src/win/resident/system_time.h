#pragma once
// The system's clock and time zone for the slideshow's schedule, and the conversion to the
// FILETIME a waitable timer is set with.
#include <windows.h>

#include "core/slideshow/slideshow_schedule.h"

namespace tessera::win {

SlideshowTime CurrentTime();

// 100-nanosecond intervals since 1601-01-01 UTC, as an absolute due time.
LARGE_INTEGER FileTimeOf(SlideshowTime time);
SlideshowTime TimeOfFileTime(const FILETIME& fileTime);

// The zone and daylight-saving rules the user set, asked on every conversion so that a change
// of the zone applies at once.
class SystemTimeZone : public TimeZone {
public:
    std::int64_t ToLocal(SlideshowTime time) const override;
    SlideshowTime ToUtc(std::int64_t local) const override;
};

}  // namespace tessera::win
