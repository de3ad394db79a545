#include "core/slideshow/slideshow_schedule.h"

#include <algorithm>

namespace tessera {
namespace {

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

// The days around `from` are tried: a zone's offset is under a day, and a daylight-saving
// change may move a time of day across midnight.
std::optional<SlideshowTime> TimeOfDayAfter(const std::vector<int>& minutes, SlideshowTime from,
                                            const TimeZone& zone) {
    std::optional<SlideshowTime> first;
    const std::int64_t today = FloorDiv(zone.ToLocal(from), kSecondsPerDay);
    for (std::int64_t day = today - 1; day <= today + 2; ++day) {
        for (int minute : minutes) {
            const SlideshowTime time = zone.ToUtc(day * kSecondsPerDay + minute * 60LL);
            if (time > from && (!first || time < *first)) first = time;
        }
    }
    return first;
}

}  // namespace

std::optional<SlideshowTime> ChangeAfter(const SlideshowSettings& settings, SlideshowTime from,
                                         const TimeZone& zone) {
    std::optional<SlideshowTime> next;
    if (settings.every > 0) next = from + settings.every;
    if (const auto atTime = TimeOfDayAfter(settings.at, from, zone))
        next = next ? std::min(*next, *atTime) : *atTime;
    return next;
}

std::optional<SlideshowTime> DueTime(const SlideshowSettings& settings, const SlideshowState& state,
                                     SlideshowTime now, const TimeZone& zone) {
    if (!settings.HasTimer()) return std::nullopt;
    if (state.lastChange == 0) return now;
    return ChangeAfter(settings, std::min(state.lastChange, now), zone);
}

ScheduleStep DecideSchedule(const SlideshowSettings& settings, const SlideshowState& state,
                            const ScheduleConditions& conditions, const TimeZone& zone) {
    if (!settings.running || state.paused) return {};
    const auto due = DueTime(settings, state, conditions.now, zone);
    if (!due) return {};
    if (*due > conditions.now) return {.wakeAt = *due};
    if (conditions.locked) return {};
    if (conditions.fullScreen) return {.wakeAt = conditions.now + kFullScreenRetry};
    return {.changeNow = true};
}

void PauseSlideshow(SlideshowState& state, SlideshowTime now) {
    if (state.paused) return;
    state.paused = true;
    state.pausedAt = now;
}

// The last change moves on by the time paused, so that the interval goes on where it
// stopped; a clock set back while paused moves nothing.
void ResumeSlideshow(SlideshowState& state, SlideshowTime now) {
    if (!state.paused) return;
    state.paused = false;
    if (state.lastChange != 0 && now > state.pausedAt)
        state.lastChange = std::min(state.lastChange + (now - state.pausedAt), now);
    state.pausedAt = 0;
}

}  // namespace tessera
