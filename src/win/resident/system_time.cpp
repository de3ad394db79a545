#include "win/resident/system_time.h"

namespace tessera::win {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

FILETIME AsFileTime(std::int64_t seconds) {
    const auto ticks =
        static_cast<std::uint64_t>((seconds + kSecondsFrom1601To1970) * kTicksPerSecond);
    return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

std::int64_t SecondsOf(const SYSTEMTIME& time) {
    FILETIME fileTime;
    if (!SystemTimeToFileTime(&time, &fileTime)) return 0;
    return TimeOfFileTime(fileTime);
}

}  // namespace

SlideshowTime CurrentTime() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return TimeOfFileTime(now);
}

LARGE_INTEGER FileTimeOf(SlideshowTime time) {
    const FILETIME fileTime = AsFileTime(time);
    LARGE_INTEGER due;
    due.LowPart = fileTime.dwLowDateTime;
    due.HighPart = static_cast<LONG>(fileTime.dwHighDateTime);
    return due;
}

SlideshowTime TimeOfFileTime(const FILETIME& fileTime) {
    const std::uint64_t ticks =
        (std::uint64_t{fileTime.dwHighDateTime} << 32) | fileTime.dwLowDateTime;
    return static_cast<std::int64_t>(ticks / kTicksPerSecond) - kSecondsFrom1601To1970;
}

// The zone of the moment (nullptr): the system applies the daylight-saving rules of the
// date converted. A time the system cannot convert stays as it is: the schedule then errs by
// the zone's offset once instead of failing.
std::int64_t SystemTimeZone::ToLocal(SlideshowTime time) const {
    const FILETIME utc = AsFileTime(time);
    SYSTEMTIME universal, local;
    if (!FileTimeToSystemTime(&utc, &universal) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local))
        return time;
    return SecondsOf(local);
}

SlideshowTime SystemTimeZone::ToUtc(std::int64_t local) const {
    const FILETIME wall = AsFileTime(local);
    SYSTEMTIME localTime, universal;
    if (!FileTimeToSystemTime(&wall, &localTime) ||
        !TzSpecificLocalTimeToSystemTime(nullptr, &localTime, &universal))
        return local;
    return SecondsOf(universal);
}

}  // namespace tessera::win
