#include "resident/resident.h"

#include <new>
#include <string>

#include "core/text/translation.h"
#include "resident/slideshow_actions.h"
#include "win/resident/full_screen.h"
#include "win/resident/idle_memory.h"
#include "win/resident/resident_loop.h"
#include "win/resident/slideshow_files.h"

namespace tessera::resident {
namespace {

// The text of an error a task ended with, in the words of the message it carries.
std::wstring ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return Tr(L"メモリが足りません");
    } catch (const std::exception& exception) {
        const std::string what = exception.what();
        return std::wstring(what.begin(), what.end());
    } catch (...) {
        return {};
    }
}

}  // namespace

Resident::Resident(ResidentOptions options, ResidentClock& clock, const TimeZone& zone,
                   StepFunction step, FollowFunction follow)
    : options_(std::move(options)),
      clock_(clock),
      zone_(zone),
      step_(std::move(step)),
      follow_(std::move(follow)),
      window_(options_.settleMs),
      hotkeys_(window_.Handle()) {
    window_.onDisplayChanged = [this] { OnDisplayChanged(); };
    window_.onResume = [this] { Arm(); };
    window_.onLockChanged = [this](bool locked) { OnLockChanged(locked); };
    window_.onTimeChanged = [this] { Arm(); };
    window_.onEnd = [this] { End(); };
    window_.onHotkey = [this](int id) { OnHotkey(id); };
    window_.onNotifyIcon = [this](UINT event, POINT anchor) { OnIcon(event, anchor); };
    window_.onTaskbarCreated = [this] { ShowIcon(); };
    window_.onRequest = [this](const win::ResidentRequest& request, win::ResidentReply reply) {
        OnRequest(request, reply);
    };
}

Resident::~Resident() = default;

int Resident::Run() {
    Start();
    if (ending_) return 0;
    return win::RunResidentLoop({{clock_.Handle(), [this] { OnTimer(); }}});
}

bool Resident::Running() const {
    return settings_ && settings_->running;
}

// A slideshow that ran goes on: monitors that changed meanwhile get their pictures, and a
// change that fell due while nothing ran happens once. Without one, the monitors are
// followed once, as a display change would.
void Resident::Start() {
    Reload();
    if (ending_) return;
    if (Running()) {
        QueueStep({.request = {.kind = SlideshowRequest::Kind::Show}});
    } else {
        QueueFollow();
    }
}

void Resident::Reload() {
    ReadSettings();
    Arm();
}

// The settings as they are now: the keys and the icon follow them.
void Resident::ReadSettings() {
    settings_ = StoredSettings(options_.settingsFile);
    takenHotkeys_.clear();
    failedAt_.reset();
    if (!Running()) {
        hotkeys_.Clear();
        icon_.reset();
    } else {
        const std::vector<HotkeyAction> taken = hotkeys_.Register(settings_->hotkeys);
        for (HotkeyAction action : taken)
            takenHotkeys_ +=
                (takenHotkeys_.empty() ? L"" : L", ") + HotkeyText(settings_->HotkeyFor(action));
        if (settings_->notificationIcon) {
            ShowIcon();
        } else {
            icon_.reset();
        }
        if (!takenHotkeys_.empty())
            Notice(Tr(L"ほかのプログラムが使っているため、ホットキーを登録できませんでした: %1",
                      takenHotkeys_));
    }
}

void Resident::ShowIcon() {
    if (!Running() || !settings_->notificationIcon) return;
    if (!icon_) {
        HICON icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
        if (!icon) icon = LoadIconW(nullptr, IDI_APPLICATION);
        icon_ = std::make_unique<win::NotifyIcon>(window_.Handle(),
                                                  win::ResidentWindow::kNotifyIconMessage, icon);
    }
    icon_->Show(Tr(L"Tessera スライドショー"));
}

void Resident::Notice(const std::wstring& text) {
    if (onNotice) {
        onNotice(text);
    } else if (icon_) {
        icon_->Tell(Tr(L"Tessera スライドショー"), text);
    }
}

// The timer is set for the next change, or the change happens now. Nothing is asked of the
// files or the shell that the decision does not need; a resident with nothing left to do
// ends.
void Resident::Arm() {
    if (ending_) return;
    if (!Running()) {
        clock_.Cancel();
        if (!options_.follow) End();
        return;
    }
    const SlideshowState state =
        win::ReadSlideshowState(win::SlideshowStatePath(options_.settingsFile)).state;
    if (icon_)
        icon_->SetTip(state.paused ? Tr(L"Tessera スライドショー (一時停止中)")
                                   : Tr(L"Tessera スライドショー"));
    if (timerStepQueued_) return;  // it arms again when it is done
    const SlideshowTime now = clock_.Now();
    ScheduleConditions conditions{.now = now, .locked = locked_};
    const auto due = DueTime(*settings_, state, now, zone_);
    if (due && *due <= now && !locked_) conditions.fullScreen = win::FullScreenProgramRuns();
    ScheduleStep step = DecideSchedule(*settings_, state, conditions, zone_);
    if (step.changeNow && failedAt_) {
        const auto after = ChangeAfter(*settings_, *failedAt_, zone_);
        if (after && *after > now) step = {.wakeAt = *after};
    }
    if (step.changeNow) {
        clock_.Cancel();
        QueueStep({.request = {.kind = SlideshowRequest::Kind::Next}, .timer = true});
    } else if (step.wakeAt) {
        clock_.WakeAt(*step.wakeAt);
    } else {
        clock_.Cancel();
    }
}

void Resident::OnTimer() {
    Arm();
}

// With a slideshow, the new monitors get pictures and every monitor is drawn again for
// its new place; without one, the monitors are followed as the program does.
void Resident::OnDisplayChanged() {
    if (Running()) {
        QueueStep({.request = {.kind = SlideshowRequest::Kind::Show}});
    } else if (options_.follow) {
        QueueFollow();
    }
}

// A change that fell due while nobody saw the desktop happens once, at the unlock.
void Resident::OnLockChanged(bool locked) {
    locked_ = locked;
    if (!locked) Arm();
}

// Nothing new starts; the running step stops at its next safe point and the worker is joined
// here: at the end of the session the process may go as soon as this returns.
void Resident::End() {
    if (ending_) return;
    ending_ = true;
    clock_.Cancel();
    hotkeys_.Clear();
    icon_.reset();
    queue_.Stop();
    PostQuitMessage(0);
}

void Resident::Queue(Work work, std::function<void(const StepResult&)> done) {
    queue_.Queue(
        [work = std::move(work)](ui::TaskContext& context) {
            StepResult result = work(context.CancelFlag());
            win::ReleaseIdleMemory();
            return result;
        },
        [done = std::move(done)](ui::TaskResult<StepResult> result) {
            StepResult step;
            if (result.Failed()) {
                step.answer =
                    Refusal(3, Tr(L"エラーが発生しました: %1", ErrorText(result.Error())));
            } else {
                step = std::move(result).Get();
            }
            if (done) done(step);
        },
        false);
}

void Resident::QueueStep(StepOrder order) {
    if (order.timer) timerStepQueued_ = true;
    StepInput input{.settingsFile = options_.settingsFile,
                    .request = order.request,
                    .newRound = order.newRound,
                    .now = clock_.Now(),
                    .seed = SystemSeed()};
    const bool resume = order.resume;
    Queue(
        [this, input, resume](const std::atomic<bool>& cancel) {
            if (resume) ResumeStored(input.settingsFile, input.now);
            return step_(input, cancel);
        },
        [this, order = std::move(order), started = input.now](const StepResult& result) {
            StepDone(order, started, result);
        });
}

// A change nobody asked for that failed is told, since no console shows it.
void Resident::StepDone(const StepOrder& order, SlideshowTime started, const StepResult& result) {
    if (order.timer) {
        timerStepQueued_ = false;
        if (!result.cancelled) failedAt_ = result.published ? std::nullopt : std::optional(started);
    }
    if (order.reply && !result.cancelled) order.reply->Send(result.answer);
    if (!order.reply && result.answer.exitCode != 0) Notice(result.answer.error);
    if (onStepDone) onStepDone(result);
    Arm();
}

void Resident::QueueFollow() {
    if (!follow_) return;
    Queue(
        [this](const std::atomic<bool>& cancel) {
            follow_(cancel);
            return StepResult{};
        },
        nullptr);
}

void Resident::QueueStored(std::function<win::ResidentAnswer(SlideshowTime now)> action,
                           std::optional<win::ResidentReply> reply, bool reload) {
    Queue([action = std::move(action),
           now = clock_.Now()](const std::atomic<bool>&) { return StepResult{action(now)}; },
          [this, reply, reload](const StepResult& result) {
              if (reply) reply->Send(result.answer);
              if (reload) ReadSettings();
              Arm();
          });
}

}  // namespace tessera::resident
