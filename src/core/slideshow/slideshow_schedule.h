#pragma once
// When the pictures change next: an absolute time derived from the settings, the time of
// the last change and the clock, so that a sleep, a lock or a clock set forward gives one
// change and never a burst, and a clock set back or a new time zone never leaves the
// slideshow waiting for a time that has passed or moved.
#include <cstdint>
#include <optional>

#include "core/slideshow/slideshow_settings.h"
#include "core/slideshow/slideshow_state.h"

namespace tessera {

// Local wall-clock time, counted like SlideshowTime from 1970-01-01 00:00 but in the time
// zone's own hours. The system's zone knows its daylight-saving rules.
class TimeZone {
public:
    virtual ~TimeZone() = default;
    virtual std::int64_t ToLocal(SlideshowTime time) const = 0;
    // A local time that a change to daylight-saving time skips is taken a moment later, one
    // that happens twice at its first occurrence.
    virtual SlideshowTime ToUtc(std::int64_t local) const = 0;
};

// A zone without daylight-saving time.
class FixedOffsetZone : public TimeZone {
public:
    explicit FixedOffsetZone(std::int64_t offsetSeconds) : offset_(offsetSeconds) {}
    std::int64_t ToLocal(SlideshowTime time) const override { return time + offset_; }
    SlideshowTime ToUtc(std::int64_t local) const override { return local - offset_; }

private:
    std::int64_t offset_;
};

// The first change after a change at `from`: the interval after it or the next time of day
// after it, whichever comes first. Nothing when the settings have no timer.
std::optional<SlideshowTime> ChangeAfter(const SlideshowSettings& settings, SlideshowTime from,
                                         const TimeZone& zone);

// When the next change falls due: after the last change, or after now when the clock went
// back past it; now when nothing was shown yet. Nothing without a timer.
std::optional<SlideshowTime> DueTime(const SlideshowSettings& settings, const SlideshowState& state,
                                     SlideshowTime now, const TimeZone& zone);

struct ScheduleConditions {
    SlideshowTime now = 0;
    bool locked = false;      // the session is locked: nobody sees the desktop
    bool fullScreen = false;  // a full-screen program or presentation runs
};

struct ScheduleStep {
    bool changeNow = false;
    // When to look again; nothing: only a command or a notification (unlock) wakes it.
    std::optional<SlideshowTime> wakeAt;
};

// How long a change waits for a full-screen program before it looks again.
inline constexpr std::int64_t kFullScreenRetry = 60;

// A change due while locked waits for the unlock; one due while a full-screen program runs
// looks again a minute later. After a change, ask again: the next one is then in the future.
ScheduleStep DecideSchedule(const SlideshowSettings& settings, const SlideshowState& state,
                            const ScheduleConditions& conditions, const TimeZone& zone);

// Pause stops the clock of the slideshow; resume goes on with the time that was left.
void PauseSlideshow(SlideshowState& state, SlideshowTime now);
void ResumeSlideshow(SlideshowState& state, SlideshowTime now);

}  // namespace tessera
