#pragma once
// The resident program: it carries the slideshow's timer, following the monitors, the
// hotkeys and the notification-area icon. It sleeps on one timer set for the next change and
// on the system's notifications, never polls, and holds no picture between changes. Steps
// and follows run on a worker, one after the other; the window's thread only plans, answers
// and arms the timer, so that a close or the end of the session is carried out at once and
// never in the middle of a step.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/slideshow/slideshow_schedule.h"
#include "resident/resident_clock.h"
#include "resident/slideshow_step.h"
#include "ui/serial_task_queue.h"
#include "win/resident/notify_icon.h"
#include "win/resident/resident_hotkeys.h"
#include "win/resident/resident_window.h"

namespace tessera::resident {

using StepFunction = std::function<StepResult(const StepInput&, const std::atomic<bool>& cancel)>;
// Following the monitors after a display change (or at the start), on the worker.
using FollowFunction = std::function<void(const std::atomic<bool>& cancel)>;

struct ResidentOptions {
    std::wstring settingsFile;  // tessera.ini; the slideshow's files lie beside it
    // Follows the monitors while no slideshow runs (started at logon or by "watch"); one
    // started for a slideshow alone ends when the slideshow does.
    bool follow = true;
    UINT settleMs = 200;  // a burst of display changes is one change
};

class Resident {
public:
    Resident(ResidentOptions options, ResidentClock& clock, const TimeZone& zone, StepFunction step,
             FollowFunction follow);
    Resident(const Resident&) = delete;
    Resident& operator=(const Resident&) = delete;
    ~Resident();

    // Runs until a close, the end of the session, "quit" or nothing left to do; the exit code.
    int Run();
    HWND Window() const { return window_.Handle(); }

    // What the user should learn of (a hotkey that another program holds, a change that
    // failed) goes here, the console of tessera-cli watch; without it, to the icon's balloon.
    std::function<void(const std::wstring&)> onNotice;
    // After every step, on the window's thread (tests wait for them).
    std::function<void(const StepResult&)> onStepDone;

private:
    // Requests (resident_requests.cpp), hotkeys, the icon.
    void OnRequest(const win::ResidentRequest& request, win::ResidentReply reply);
    void Next(const win::ResidentRequest& request, win::ResidentReply reply);
    void Previous(const win::ResidentRequest& request, win::ResidentReply reply);
    void Pause(const win::ResidentRequest& request, win::ResidentReply reply);
    void Resume(const win::ResidentRequest& request, win::ResidentReply reply);
    void Status(const win::ResidentRequest& request, win::ResidentReply reply);
    void SetUp(const win::ResidentRequest& request, win::ResidentReply reply);
    void Stop(const win::ResidentRequest& request, win::ResidentReply reply);
    void ReloadRequest(const win::ResidentRequest& request, win::ResidentReply reply);
    void Follow(const win::ResidentRequest& request, win::ResidentReply reply);
    void Quit(const win::ResidentRequest& request, win::ResidentReply reply);
    void OnHotkey(int id);
    void OnIcon(UINT event, POINT anchor);
    void OnCommand(HotkeyAction action);
    void PauseOrResume(std::optional<win::ResidentReply> reply);

    // The slideshow's life.
    void Start();
    void ReadSettings();
    void Reload();
    void Arm();
    void OnTimer();
    void OnDisplayChanged();
    void OnLockChanged(bool locked);
    void End();
    bool Running() const;
    void ShowIcon();
    void Notice(const std::wstring& text);

    // The worker.
    using Work = std::function<StepResult(const std::atomic<bool>& cancel)>;
    void Queue(Work work, std::function<void(const StepResult&)> done);
    struct StepOrder {
        SlideshowRequest request;
        std::optional<win::ResidentReply> reply;  // who asked; nobody for the resident's own
        bool timer = false;                       // the change the timer was set for
        bool newRound = false;                    // the slideshow was set up with new pictures
        bool resume = false;                      // a setup ends a pause
    };
    void QueueStep(StepOrder order);
    void StepDone(const StepOrder& order, SlideshowTime started, const StepResult& result);
    void QueueFollow();
    // Pause, resume and stop write the files too: they wait for the step that runs.
    void QueueStored(std::function<win::ResidentAnswer(SlideshowTime now)> action,
                     std::optional<win::ResidentReply> reply, bool reload = false);

    ResidentOptions options_;
    ResidentClock& clock_;
    const TimeZone& zone_;
    StepFunction step_;
    FollowFunction follow_;
    win::ResidentWindow window_;
    win::ResidentHotkeys hotkeys_;
    std::unique_ptr<win::NotifyIcon> icon_;
    std::optional<SlideshowSettings> settings_;  // as last read
    std::wstring takenHotkeys_;                  // told once a reload
    bool locked_ = false;
    bool timerStepQueued_ = false;
    // When a change of the timer showed nothing new (no pictures): the next one waits for
    // the time after it instead of trying again at once.
    std::optional<SlideshowTime> failedAt_;
    bool ending_ = false;
    // Last: it is stopped first, before anything its tasks use goes.
    ui::SerialTaskQueue queue_;
};

}  // namespace tessera::resident
