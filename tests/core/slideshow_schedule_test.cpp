// When the slideshow changes next: the interval, the times of day, catching up after a sleep
// or a lock without a burst, a clock set back, a full-screen program, pause and resume.
#include "core/slideshow/slideshow_schedule.h"

#include <gtest/gtest.h>

namespace tessera {
namespace {

constexpr std::int64_t kHour = 3600;
// 2023-11-14 22:00:00 UTC, a Tuesday: 07:00 on the 15th in Tokyo.
constexpr SlideshowTime kStart = 1'700'000'000 - 1'700'000'000 % kHour;
const FixedOffsetZone kTokyo(9 * kHour);

SlideshowSettings Every(std::int64_t seconds, std::vector<int> at = {}) {
    SlideshowSettings settings;
    settings.running = true;
    settings.every = seconds;
    settings.at = std::move(at);
    return settings;
}

SlideshowState ChangedAt(SlideshowTime time) {
    SlideshowState state;
    state.lastChange = time;
    return state;
}

ScheduleStep Decide(const SlideshowSettings& settings, const SlideshowState& state,
                    SlideshowTime now, bool locked = false, bool fullScreen = false) {
    return DecideSchedule(settings, state, {now, locked, fullScreen}, kTokyo);
}

TEST(SlideshowSchedule, WaitsForTheIntervalThenChanges) {
    const SlideshowSettings settings = Every(30 * 60);
    const ScheduleStep waiting = Decide(settings, ChangedAt(kStart), kStart + 100);
    EXPECT_FALSE(waiting.changeNow);
    EXPECT_EQ(waiting.wakeAt, kStart + 1800);
    EXPECT_TRUE(Decide(settings, ChangedAt(kStart), kStart + 1800).changeNow);
    // Nothing shown yet: at once.
    EXPECT_TRUE(Decide(settings, SlideshowState{}, kStart).changeNow);
}

// Hours asleep give one change on waking; after it the next is an interval away.
TEST(SlideshowSchedule, CatchesUpOnceAfterASleep) {
    const SlideshowSettings settings = Every(30 * 60);
    const SlideshowTime woke = kStart + 5 * kHour + 17;
    EXPECT_TRUE(Decide(settings, ChangedAt(kStart), woke).changeNow);
    const ScheduleStep after = Decide(settings, ChangedAt(woke), woke);
    EXPECT_FALSE(after.changeNow);
    EXPECT_EQ(after.wakeAt, woke + 1800);
}

TEST(SlideshowSchedule, ALockedSessionWaitsForTheUnlockAndAFullScreenProgramAMinute) {
    const SlideshowSettings settings = Every(30 * 60);
    const SlideshowTime due = kStart + 2 * kHour;
    const ScheduleStep locked = Decide(settings, ChangedAt(kStart), due, true);
    EXPECT_FALSE(locked.changeNow);
    EXPECT_FALSE(locked.wakeAt);  // the unlock wakes it, not the timer
    EXPECT_TRUE(Decide(settings, ChangedAt(kStart), due + kHour).changeNow);
    const ScheduleStep busy = Decide(settings, ChangedAt(kStart), due, false, true);
    EXPECT_FALSE(busy.changeNow);
    EXPECT_EQ(busy.wakeAt, due + kFullScreenRetry);
}

// A clock set back three hours: the next change is an interval from now, not three hours
// and an interval away.
TEST(SlideshowSchedule, AClockSetBackDoesNotStopTheSlideshow) {
    const SlideshowSettings settings = Every(30 * 60);
    const SlideshowTime now = kStart - 3 * kHour;
    EXPECT_EQ(Decide(settings, ChangedAt(kStart), now).wakeAt, now + 1800);
    EXPECT_EQ(DueTime(Every(0, {8 * 60}), ChangedAt(kStart), now, kTokyo),
              kStart + kHour);  // 08:00 in Tokyo, the first one after now
}

TEST(SlideshowSchedule, TimesOfDayInTheLocalZone) {
    // Changed at 07:00 Tokyo; 08:00 and 21:30 are the times.
    const SlideshowSettings at = Every(0, {21 * 60 + 30, 8 * 60});
    EXPECT_EQ(ChangeAfter(at, kStart, kTokyo), kStart + kHour);
    EXPECT_EQ(ChangeAfter(at, kStart + kHour, kTokyo), kStart + 14 * kHour + 1800);
    EXPECT_EQ(ChangeAfter(at, kStart + 15 * kHour, kTokyo), kStart + 25 * kHour);
    // West of Greenwich the local day starts on another UTC day.
    const FixedOffsetZone honolulu(-10 * kHour);  // 12:00 on the 14th
    EXPECT_EQ(ChangeAfter(at, kStart, honolulu), kStart + 9 * kHour + 1800);
    // The interval and the times together: whichever comes first.
    EXPECT_EQ(ChangeAfter(Every(20 * 60, {8 * 60}), kStart, kTokyo), kStart + 1200);
    EXPECT_EQ(ChangeAfter(Every(2 * kHour, {8 * 60}), kStart, kTokyo), kStart + kHour);
    EXPECT_FALSE(ChangeAfter(Every(0), kStart, kTokyo));
}

TEST(SlideshowSchedule, PauseStopsTheClockAndResumeGoesOnWithWhatWasLeft) {
    const SlideshowSettings settings = Every(30 * 60);
    SlideshowState state = ChangedAt(kStart);
    PauseSlideshow(state, kStart + 600);
    EXPECT_EQ(Decide(settings, state, kStart + 4000).wakeAt, std::nullopt);
    EXPECT_FALSE(Decide(settings, state, kStart + 4000).changeNow);
    ResumeSlideshow(state, kStart + 4000);
    EXPECT_FALSE(state.paused);
    EXPECT_EQ(Decide(settings, state, kStart + 4000).wakeAt, kStart + 4000 + 1200);
    SlideshowSettings stopped = settings;
    stopped.running = false;
    EXPECT_FALSE(Decide(stopped, ChangedAt(kStart), kStart + kHour).changeNow);
}

}  // namespace
}  // namespace tessera
