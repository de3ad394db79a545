// Publishing a wallpaper: of two writers the one that started last wins, whichever reaches
// the set folder first; a writer that meets another's lock waits within its bound, gives
// way to a cancel, goes on when the lock is let go or left by a writer that ended, and
// changes nothing when it gives up.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/desktop_settings_guard.h"
#include "support/windows_helpers.h"
#include "win/desktop/monitors.h"
#include "win/desktop/tile_anchor.h"
#include "win/desktop/wallpaper_image.h"
#include "win/sets/follow.h"
#include "win/sets/publish.h"

namespace tessera::testing {
namespace {

using namespace std::chrono_literals;
using Outcome = win::PublishResult::Outcome;

std::wstring Registered() {
    return ReadRawText(kDesktopKeyPath, L"Wallpaper").value_or(L"");
}

// Another writer, as another program would be: a thread that takes the set folder's lock
// by its name and keeps it until it is told to let go, or ends holding it. The mutex stays
// open here, so that a writer that ended leaves it abandoned rather than gone.
class OtherWriter {
public:
    enum class End { LetGo, EndHolding };

    explicit OtherWriter(End end)
        : mutex_(CreateMutexW(nullptr, FALSE, win::kSetFolderLockName)),
          held_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          letGo_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          thread_([this, end] { Hold(end); }) {
        WaitForSingleObject(held_.get(), INFINITE);
        if (end == End::EndHolding) thread_.join();
    }
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;
    ~OtherWriter() {
        LetGo();
        if (thread_.joinable()) thread_.join();
    }
    void LetGo() { SetEvent(letGo_.get()); }

private:
    void Hold(End end) {
        WaitForSingleObject(mutex_.get(), INFINITE);
        SetEvent(held_.get());
        if (end == End::EndHolding) return;
        WaitForSingleObject(letGo_.get(), INFINITE);
        ReleaseMutex(mutex_.get());
    }

    win::UniqueKernelHandle mutex_;
    win::UniqueKernelHandle held_;
    win::UniqueKernelHandle letGo_;
    std::thread thread_;
};

class PublishTest : public ::testing::Test {
protected:
    // A wallpaper all in one colour, which the remembered set names.
    win::WallpaperImage Wallpaper(Color rgb) const {
        win::WallpaperImage wallpaper;
        wallpaper.Reset(screen_, kDesktopBackgroundRef);
        EXPECT_TRUE(wallpaper.Compose(-1,
                                      {.source = PictureSource::Blank(rgb, {64, 48}),
                                       .params = {.Style = DisplayStyle::Stretch}},
                                      screen_));
        return wallpaper;
    }
    win::PublishResult Publish(const win::WallpaperImage& wallpaper, const std::wstring& file,
                               const win::PublishTicket& ticket, win::LockWait wait = {}) {
        return win::Publish(wallpaper.Document(), wallpaper.Bitmap(), screen_,
                            {.target = win::FileImageTarget{.path = file},
                             .sets = sets_,
                             .ticket = ticket,
                             .wait = std::move(wait)});
    }
    // The colour of the one remembered set; 0 when there is none.
    Color RememberedColour() const {
        std::vector<std::wstring> problems;
        const std::vector<win::StoredSet> stored = sets_.ReadAll(problems);
        if (stored.size() != 1 || stored[0].name != sets_.Applied()) return 0;
        return stored[0].set.monitors[0].source.color;
    }
    bool Exists(const std::wstring& file) const {
        return GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    const DesktopSettingsGuard guard_;
    const TMyScreen screen_{win::EnumerateMonitors};
    TempFolder folder_;
    win::SetFolder sets_{folder_.File(L"tessera.sets")};
};

// The later writer wins whether it reaches the lock first or second; the earlier one that
// comes second, a publish or a follow, changes nothing.
TEST_F(PublishTest, TheWriterThatStartedLastWins) {
    const Color earlierColour = MakeRgb(200, 30, 30), laterColour = MakeRgb(30, 30, 200);
    const std::wstring earlierFile = folder_.File(L"earlier.bmp");
    const std::wstring laterFile = folder_.File(L"later.bmp");
    for (const bool laterFirst : {false, true}) {
        SCOPED_TRACE(laterFirst ? "the later writer first" : "the earlier writer first");
        DeleteFileW(earlierFile.c_str());
        const win::PublishTicket earlier = win::PublishTicket::Take();
        const win::PublishTicket later = win::PublishTicket::Take();
        if (!laterFirst) {
            EXPECT_EQ(Publish(Wallpaper(earlierColour), earlierFile, earlier).outcome,
                      Outcome::Published);
        }
        EXPECT_EQ(Publish(Wallpaper(laterColour), laterFile, later).outcome, Outcome::Published);
        if (laterFirst) {
            EXPECT_EQ(Publish(Wallpaper(earlierColour), earlierFile, earlier).outcome,
                      Outcome::Superseded);
            EXPECT_FALSE(Exists(earlierFile));
            const std::wstring applied = sets_.Applied();
            win::FollowSettings settings{.anchor = win::ChooseTileAnchor(L"")};
            EXPECT_EQ(
                win::FollowMonitors(sets_, screen_, settings, win::FollowWhen::Always, earlier)
                    .outcome,
                win::FollowResult::Outcome::Superseded);
            EXPECT_EQ(sets_.Applied(), applied);
        }
        EXPECT_EQ(Registered(), laterFile);
        EXPECT_EQ(RememberedColour(), laterColour);
    }
}

TEST_F(PublishTest, AWriterWaitsForTheLockWithinItsBoundAndChangesNothingWhenItGivesUp) {
    struct Case {
        const char* what;
        OtherWriter::End end;
        std::chrono::milliseconds bound;
        enum class WhenWaiting { Nothing, Cancel, LetGo } whenWaiting;
        Outcome outcome;
    };
    using enum OtherWriter::End;
    using When = Case::WhenWaiting;
    const Case cases[] = {
        {"kept for the whole wait", LetGo, 100ms, When::Nothing, Outcome::LockBusy},
        {"cancelled while waiting", LetGo, 10s, When::Cancel, Outcome::Cancelled},
        {"let go while waiting", LetGo, 10s, When::LetGo, Outcome::Published},
        {"left by a writer that ended", EndHolding, 10s, When::Nothing, Outcome::Published},
    };
    const std::wstring before = Registered();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring file = folder_.File(L"wallpaper.bmp");
        OtherWriter other(c.end);
        std::atomic<bool> cancel = false;
        int waits = 0;
        const win::LockWait wait{.bound = c.bound, .cancel = &cancel, .onWaiting = [&] {
                                     ++waits;
                                     if (c.whenWaiting == When::Cancel) cancel = true;
                                     if (c.whenWaiting == When::LetGo) other.LetGo();
                                 }};
        const win::PublishResult result =
            Publish(Wallpaper(MakeRgb(40, 160, 40)), file, win::PublishTicket::Take(), wait);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(waits, c.end == EndHolding ? 0 : 1);
        if (c.outcome == Outcome::Published) {
            EXPECT_EQ(Registered(), file);
            EXPECT_EQ(RememberedColour(), MakeRgb(40, 160, 40));
            continue;
        }
        EXPECT_EQ(Registered(), before);
        EXPECT_FALSE(Exists(file));
        EXPECT_EQ(RememberedColour(), 0u);
        EXPECT_FALSE(Exists(sets_.Path()));
    }
}

}  // namespace
}  // namespace tessera::testing
