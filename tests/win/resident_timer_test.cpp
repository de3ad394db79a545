// The resident sleeps on one timer set for an absolute time and on its messages.
#include <gtest/gtest.h>

#include <ctime>

#include "support/message_window.h"
#include "win/resident/resident_loop.h"
#include "win/resident/system_time.h"
#include "win/resident/wake_timer.h"

namespace tessera::win {
namespace {

bool Signalled(const WakeTimer& timer) {
    return WaitForSingleObject(timer.Handle(), 0) == WAIT_OBJECT_0;
}

TEST(ResidentTimer, ATimePassedWakesTheLoopAtOnce) {
    WakeTimer timer;
    ASSERT_TRUE(timer.WakeAt(CurrentTime() - 60));
    int fired = 0;
    const int code = RunResidentLoop({{timer.Handle(), [&] {
                                           ++fired;
                                           PostQuitMessage(7);
                                       }}});
    EXPECT_EQ(code, 7);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(Signalled(timer));  // the wait took the signal
}

// One timer: setting it again replaces the earlier time, and a cancel takes back a signal
// nobody waited for yet.
TEST(ResidentTimer, OnlyTheLatestTimeCounts) {
    WakeTimer timer;
    ASSERT_TRUE(timer.WakeAt(CurrentTime() - 60));
    ASSERT_TRUE(timer.WakeAt(CurrentTime() + 3600));
    EXPECT_FALSE(Signalled(timer));
    ASSERT_TRUE(timer.WakeAt(CurrentTime() - 60));
    timer.Cancel();
    EXPECT_FALSE(Signalled(timer));
}

TEST(ResidentTimer, MessagesAreServedWhileTheTimerWaits) {
    WakeTimer timer;
    ASSERT_TRUE(timer.WakeAt(CurrentTime() + 3600));
    constexpr UINT kPing = WM_APP + 9;
    testing::MessageWindow window([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != kPing) return std::nullopt;
        PostQuitMessage(3);
        return 0;
    });
    PostMessageW(window.Handle(), kPing, 0, 0);
    bool fired = false;
    EXPECT_EQ(RunResidentLoop({{timer.Handle(), [&] { fired = true; }}}), 3);
    EXPECT_FALSE(fired);
}

TEST(ResidentTime, FileTimesAndTheSystemClock) {
    const LARGE_INTEGER epoch = FileTimeOf(0);
    EXPECT_EQ(epoch.QuadPart, 116'444'736'000'000'000LL);
    const FILETIME later{static_cast<DWORD>(epoch.QuadPart + 10'000'000LL * 86400),
                         static_cast<DWORD>((epoch.QuadPart + 10'000'000LL * 86400) >> 32)};
    EXPECT_EQ(TimeOfFileTime(later), 86400);
    EXPECT_LE(std::abs(CurrentTime() - static_cast<SlideshowTime>(std::time(nullptr))), 2);
}

// Local times go back to the instants they came from, a year apart (both sides of any
// daylight-saving change), and the zone is within a day of UTC.
TEST(ResidentTime, TheSystemZoneConvertsBothWays) {
    const SystemTimeZone zone;
    const SlideshowTime now = CurrentTime();
    for (SlideshowTime time : {now, now + 183 * 86400, now - 183 * 86400}) {
        const std::int64_t local = zone.ToLocal(time);
        EXPECT_LT(std::abs(local - time), 86400);
        EXPECT_EQ(zone.ToUtc(local), time);
    }
}

}  // namespace
}  // namespace tessera::win
