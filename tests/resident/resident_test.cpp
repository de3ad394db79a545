// The resident with a clock, a session lock, the shell's full-screen state, hotkeys and the
// notification area of the test's own, and steps that only write the state: a change falls
// due once however long the resident slept or the session was locked, the clock and the
// full-screen program move the timer, a close waits for the step under way, and the keys
// and the icon's menu ask for the same steps as the command line.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "resident/resident.h"
#include "support/program_runs.h"
#include "support/watcher_lock.h"
#include "support/windows_helpers.h"
#include "win/resident/full_screen.h"
#include "win/resident/notify_icon.h"
#include "win/resident/resident_client.h"
#include "win/resident/resident_hotkeys.h"
#include "win/resident/slideshow_files.h"

namespace tessera::resident {
namespace {

constexpr SlideshowTime kStart = 1'800'000'000;

// What happened, in order: times as seconds after kStart.
class Journal {
public:
    void Add(std::wstring line) {
        const std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
        changed_.notify_all();
    }
    // Waits (a minute at most) until `line` has been added `times` times in all.
    bool WaitFor(const std::wstring& line, std::size_t times = 1) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::minutes(1), [&] {
            return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line)) >=
                   times;
        });
    }
    std::vector<std::wstring> Lines() {
        const std::lock_guard lock(mutex_);
        return lines_;
    }
    // For a failure's message.
    std::string Text() {
        std::string text;
        for (const std::wstring& line : Lines()) text += testing::Utf8(line) + " | ";
        return text;
    }
    std::size_t Count(const std::wstring& line) {
        const std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::wstring> lines_;
};

std::wstring Seconds(SlideshowTime time) {
    return std::to_wstring(time - kStart);
}

// A clock the test sets; its timer fires as a waitable timer would once the clock has come
// to its time (also when the clock jumps past it, as after a sleep).
class TestClock : public ResidentClock {
public:
    explicit TestClock(Journal& journal) : journal_(journal) {}
    SlideshowTime Now() override {
        const std::lock_guard lock(mutex_);
        return now_;
    }
    void WakeAt(SlideshowTime time) override {
        const std::lock_guard lock(mutex_);
        wake_ = time;
        journal_.Add(L"wake " + Seconds(time));
        // As a waitable timer set again, it is not signalled until the new time.
        if (time <= now_) {
            SetEvent(event_.get());
        } else {
            ResetEvent(event_.get());
        }
    }
    void Cancel() override {
        const std::lock_guard lock(mutex_);
        wake_.reset();
        ResetEvent(event_.get());
        journal_.Add(L"cancel");
    }
    HANDLE Handle() override { return event_.get(); }
    void Set(SlideshowTime time) {
        const std::lock_guard lock(mutex_);
        now_ = time;
        if (wake_ && *wake_ <= now_) SetEvent(event_.get());
    }

private:
    Journal& journal_;
    std::mutex mutex_;
    SlideshowTime now_ = kStart;
    std::optional<SlideshowTime> wake_;
    win::UniqueKernelHandle event_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

class ShellState : public win::UserNotificationState {
public:
    std::optional<QUERY_USER_NOTIFICATION_STATE> Query() override { return state; }
    std::atomic<QUERY_USER_NOTIFICATION_STATE> state = QUNS_ACCEPTS_NOTIFICATIONS;
};

// A step that shows nothing and writes the state as a real one does: the time of a change
// that someone chose.
StepResult WriteChange(const StepInput& input) {
    const std::wstring path = win::SlideshowStatePath(input.settingsFile);
    SlideshowState state = win::ReadSlideshowState(path).state;
    if (input.request.kind != SlideshowRequest::Kind::Show) state.lastChange = input.now;
    win::WriteSlideshowState(path, state);
    return {.answer = {0, L"shown\n", {}}, .published = true};
}

std::wstring StepLine(const StepInput& input) {
    switch (input.request.kind) {
        case SlideshowRequest::Kind::Show: return L"step show";
        case SlideshowRequest::Kind::Next:
            return L"step next " + Seconds(input.now) +
                   (input.request.monitor >= 0 ? L" on " + std::to_wstring(input.request.monitor)
                                               : L"");
        case SlideshowRequest::Kind::Previous: return L"step previous";
    }
    return {};
}

// The resident on a thread of its own, as in its own process.
class ResidentThread {
public:
    ResidentThread(ResidentOptions options, TestClock& clock, StepFunction step, Journal& journal)
        : journal_(journal) {
        thread_ = std::thread([this, options, &clock, step] {
            const FixedOffsetZone zone(9 * 3600);
            Resident resident(options, clock, zone, step, nullptr);
            resident.onNotice = [this](const std::wstring& text) {
                journal_.Add(L"notice " + text);
            };
            window_ = resident.Window();
            SetEvent(ready_.get());
            exitCode_ = resident.Run();
            journal_.Add(L"loop end");
        });
        WaitForSingleObject(ready_.get(), INFINITE);
    }
    ~ResidentThread() {
        if (!thread_.joinable()) return;
        PostMessageW(window_, WM_CLOSE, 0, 0);
        thread_.join();
    }
    HWND Window() const { return window_; }
    int Join() {
        thread_.join();
        return exitCode_;
    }

private:
    Journal& journal_;
    win::UniqueKernelHandle ready_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    HWND window_ = nullptr;
    int exitCode_ = -1;
    std::thread thread_;
};

// A slideshow that runs, changes every minute and last changed at kStart.
class ResidentTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_.running = true;
        settings_.every = 60;
        settings_.notificationIcon = false;
        WriteSettings();
        SlideshowState state;
        state.lastChange = kStart;
        ASSERT_TRUE(win::WriteSlideshowState(win::SlideshowStatePath(settingsFile_), state));
    }
    void WriteSettings() {
        ASSERT_TRUE(
            win::WriteSlideshowSettings(win::SlideshowSettingsPath(settingsFile_), settings_));
    }
    StepFunction Recorded() {
        return [this](const StepInput& input, const std::atomic<bool>&) {
            journal_.Add(StepLine(input));
            return WriteChange(input);
        };
    }
    // Started: the timer set for the next change, the monitors' pictures shown.
    std::unique_ptr<ResidentThread> Start(StepFunction step, bool follow = true) {
        auto resident = std::make_unique<ResidentThread>(
            ResidentOptions{.settingsFile = settingsFile_, .follow = follow}, clock_, step,
            journal_);
        EXPECT_TRUE(journal_.WaitFor(L"step show")) << journal_.Text();
        EXPECT_TRUE(journal_.WaitFor(L"wake 60", 2)) << journal_.Text();
        return resident;
    }
    std::vector<std::wstring> LinesAfterStart() {
        std::vector<std::wstring> lines = journal_.Lines();
        const auto shown = std::find(lines.begin(), lines.end(), L"step show");
        return {shown + 2, lines.end()};  // after the start's own wake
    }

    const testing::WatcherTestLock watchers_;
    testing::TempFolder folder_;
    const std::wstring settingsFile_ = folder_.File(L"tessera.ini");
    SlideshowSettings settings_;
    Journal journal_;
    TestClock clock_{journal_};
    ShellState shell_;
    const win::ScopedUserNotificationState shellScope_{shell_};
};

// Nobody saw the desktop meanwhile: the change waits for the unlock and happens once.
TEST_F(ResidentTest, AChangeDueWhileLockedHappensOnceOnUnlock) {
    const auto resident = Start(Recorded());
    SendMessageW(resident->Window(), WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 1);
    clock_.Set(kStart + 600);
    ASSERT_TRUE(journal_.WaitFor(L"cancel"));  // the timer fired and found the session locked
    SendMessageW(resident->Window(), WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 1);
    ASSERT_TRUE(journal_.WaitFor(L"wake 660"));
    EXPECT_EQ(LinesAfterStart(),
              (std::vector<std::wstring>{L"cancel", L"cancel", L"step next 600", L"wake 660"}));
}

// However long the sleep, one change on waking, and the next a whole interval after it.
TEST_F(ResidentTest, AfterASleepOneChange) {
    const auto resident = Start(Recorded());
    clock_.Set(kStart + 10 * 3600);
    SendMessageW(resident->Window(), WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
    ASSERT_TRUE(journal_.WaitFor(L"wake 36060"));
    SendMessageW(resident->Window(), WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
    EXPECT_EQ(journal_.Count(L"step next 36000"), 1u);
    EXPECT_EQ(LinesAfterStart().back(), L"wake 36060");
}

// A clock set back does not leave the slideshow waiting for an hour that moved away.
TEST_F(ResidentTest, AClockSetBackSetsTheTimerAgain) {
    const auto resident = Start(Recorded());
    clock_.Set(kStart - 3600);
    SendMessageW(resident->Window(), WM_TIMECHANGE, 0, 0);
    EXPECT_EQ(LinesAfterStart(), (std::vector<std::wstring>{L"wake -3540"}));
}

TEST_F(ResidentTest, AFullScreenProgramDefersTheChange) {
    const auto resident = Start(Recorded());
    shell_.state = QUNS_RUNNING_D3D_FULL_SCREEN;
    clock_.Set(kStart + 60);
    ASSERT_TRUE(journal_.WaitFor(L"wake 120"));
    shell_.state = QUNS_ACCEPTS_NOTIFICATIONS;
    clock_.Set(kStart + 120);
    ASSERT_TRUE(journal_.WaitFor(L"wake 180"));
    EXPECT_EQ(LinesAfterStart(),
              (std::vector<std::wstring>{L"wake 120", L"cancel", L"step next 120", L"wake 180"}));
}

// A change that showed nothing (no pictures) is tried again at the next time, not at once.
TEST_F(ResidentTest, AFailedChangeWaitsForTheNextTime) {
    const auto resident = Start([this](const StepInput& input, const std::atomic<bool>&) {
        journal_.Add(StepLine(input));
        if (input.request.kind == SlideshowRequest::Kind::Show) return WriteChange(input);
        return StepResult{.answer = {1, {}, L"no pictures\n"}};
    });
    clock_.Set(kStart + 90);
    ASSERT_TRUE(journal_.WaitFor(L"wake 150"));
    EXPECT_EQ(LinesAfterStart(), (std::vector<std::wstring>{L"cancel", L"step next 90",
                                                            L"notice no pictures\n", L"wake 150"}));
}

// The close of taskkill, or the end of the session, while a step is past its last safe
// point: the resident ends once the step has written its state, never before.
TEST_F(ResidentTest, ACloseDuringAStepWaitsForItsEnd) {
    const win::UniqueKernelHandle release(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    const auto resident = Start([&](const StepInput& input, const std::atomic<bool>&) {
        journal_.Add(StepLine(input));
        if (input.request.kind == SlideshowRequest::Kind::Show) return WriteChange(input);
        WaitForSingleObject(release.get(), INFINITE);
        StepResult result = WriteChange(input);
        journal_.Add(L"step ends");
        return result;
    });
    clock_.Set(kStart + 60);
    ASSERT_TRUE(journal_.WaitFor(L"step next 60"));
    PostMessageW(resident->Window(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(journal_.WaitFor(L"cancel", 2));  // the timer's change, then the close
    EXPECT_EQ(journal_.Count(L"loop end"), 0u);
    SetEvent(release.get());
    EXPECT_EQ(resident->Join(), 0);
    const std::vector<std::wstring> lines = journal_.Lines();
    EXPECT_EQ(std::vector<std::wstring>(lines.end() - 2, lines.end()),
              (std::vector<std::wstring>{L"step ends", L"loop end"}));
    EXPECT_EQ(win::ReadSlideshowState(win::SlideshowStatePath(settingsFile_)).state.lastChange,
              kStart + 60);
}

class RecordingRegistrar : public win::HotkeyRegistrar {
public:
    bool Register(HWND, int, UINT, UINT key) override { return key != refused; }
    void Unregister(HWND, int) override {}
    UINT refused = 0;
};

// The icon as the shell would see it: added, its tip, taken away.
class RecordingArea : public win::NotificationArea {
public:
    explicit RecordingArea(Journal& journal) : journal_(journal) {}
    bool Notify(DWORD message, const NOTIFYICONDATAW& data) override {
        if (message == NIM_ADD) journal_.Add(L"icon added");
        if (message == NIM_DELETE) journal_.Add(L"icon removed");
        if (message == NIM_MODIFY && (data.uFlags & NIF_TIP))
            journal_.Add(L"tip " + std::wstring(data.szTip));
        return true;
    }

private:
    Journal& journal_;
};

class ScriptedChooser : public win::TrayMenuChooser {
public:
    UINT Choose(HWND, HMENU, POINT) override { return static_cast<UINT>(pick.load()); }
    std::atomic<win::TrayCommand> pick = win::TrayCommand::Next;
};

// The keys the user chose and the icon's menu ask for the same steps as the command line;
// a key that another program holds is told.
TEST_F(ResidentTest, KeysAndTheIconsMenuStepTheSlideshow) {
    RecordingRegistrar registrar;
    registrar.refused = VK_F9;
    RecordingArea area(journal_);
    ScriptedChooser chooser;
    const win::ScopedHotkeyRegistrar registrarScope(registrar);
    const win::ScopedNotificationArea areaScope(area);
    const win::ScopedTrayMenuChooser chooserScope(chooser);
    settings_.hotkeys[static_cast<std::size_t>(HotkeyAction::Next)] =
        *ParseHotkey(L"Ctrl+Alt+Right");
    settings_.hotkeys[static_cast<std::size_t>(HotkeyAction::NextUnderMouse)] =
        *ParseHotkey(L"Alt+F9");
    settings_.notificationIcon = true;
    WriteSettings();
    const auto resident = Start(Recorded());
    EXPECT_EQ(journal_.Count(L"icon added"), 1u);
    EXPECT_EQ(
        journal_.Count(
            L"notice ほかのプログラムが使っているため、ホットキーを登録できませんでした: Alt+F9"),
        1u);

    const HWND window = resident->Window();
    SendMessageW(window, WM_HOTKEY, 1, MAKELPARAM(MOD_CONTROL | MOD_ALT, VK_RIGHT));
    ASSERT_TRUE(journal_.WaitFor(L"step next 0"));
    const auto menu = [&](win::TrayCommand command) {
        chooser.pick = command;
        SendMessageW(window, win::ResidentWindow::kNotifyIconMessage, MAKEWPARAM(10, 10),
                     MAKELPARAM(WM_CONTEXTMENU, 1));
    };
    menu(win::TrayCommand::Previous);
    ASSERT_TRUE(journal_.WaitFor(L"step previous"));
    menu(win::TrayCommand::PauseResume);
    ASSERT_TRUE(journal_.WaitFor(L"tip Tessera スライドショー (一時停止中)"));
    EXPECT_TRUE(win::ReadSlideshowState(win::SlideshowStatePath(settingsFile_)).state.paused);
    menu(win::TrayCommand::Quit);
    EXPECT_EQ(resident->Join(), 0);
    EXPECT_EQ(journal_.Lines().back(), L"loop end");
    EXPECT_EQ(journal_.Count(L"icon removed"), 2u);  // before it was added, and at the end
}

// Started by the command line for a slideshow alone, the resident answers its requests and
// ends with the slideshow.
TEST_F(ResidentTest, OneStartedForASlideshowEndsWhenItStops) {
    const auto resident = Start(Recorded(), false);
    EXPECT_EQ(win::AskResident({L"next", 1}, 60'000), (win::ResidentAnswer{0, L"shown\n", {}}));
    EXPECT_EQ(journal_.Count(L"step next 0 on 1"), 1u);
    EXPECT_EQ(win::AskResident({L"stop"}, 60'000),
              (win::ResidentAnswer{0, L"スライドショーを終了しました\n", {}}));
    EXPECT_EQ(resident->Join(), 0);
    const auto settings = win::ReadSlideshowSettings(win::SlideshowSettingsPath(settingsFile_));
    ASSERT_TRUE(settings && std::holds_alternative<SlideshowSettings>(*settings));
    EXPECT_FALSE(std::get<SlideshowSettings>(*settings).running);
}

}  // namespace
}  // namespace tessera::resident
