// What the resident does when asked: by a command line, a hotkey or the icon's menu.
#include <array>
#include <string_view>

#include "core/file_names.h"
#include "core/text/translation.h"
#include "resident/resident.h"
#include "resident/slideshow_actions.h"
#include "win/desktop/monitors.h"
#include "win/resident/cursor_monitor.h"
#include "win/resident/full_screen.h"
#include "win/resident/slideshow_files.h"
#include "win/system/program_identity.h"
#include "win/system/program_start.h"

namespace tessera::resident {
namespace {

using Handler = void (Resident::*)(const win::ResidentRequest&, win::ResidentReply);

// A command name paired with the member that answers it; OnRequest looks the command up in a table
// of these.
struct RequestRow {
    std::wstring_view command;
    Handler handler;
};

// Read from the state file on every call, not from anything the resident holds, so it shows what
// the last step or pause wrote.
bool Paused(const std::wstring& settingsFile) {
    return win::ReadSlideshowState(win::SlideshowStatePath(settingsFile)).state.paused;
}

}  // namespace

void Resident::OnRequest(const win::ResidentRequest& request, win::ResidentReply reply) {
    // "start" and "restart" share SetUp, which tells them apart by the command itself.
    static constexpr std::array<RequestRow, 11> kRequests = {{
        {L"next", &Resident::Next},
        {L"previous", &Resident::Previous},
        {L"pause", &Resident::Pause},
        {L"resume", &Resident::Resume},
        {L"status", &Resident::Status},
        {L"start", &Resident::SetUp},
        {L"restart", &Resident::SetUp},
        {L"stop", &Resident::Stop},
        {L"reload", &Resident::ReloadRequest},
        {L"follow", &Resident::Follow},
        {L"quit", &Resident::Quit},
    }};
    if (ending_) return;  // the asker learns of it when the resident's thread ends
    for (const RequestRow& row : kRequests) {
        // The first row whose name equals the command exactly wins; a command not in the table
        // queues nothing and gets no reply.
        if (row.command == request.command) return (this->*row.handler)(request, reply);
    }
}

// The reply is sent from StepDone once the worker is done, and not at all if the step was
// cancelled.
void Resident::Next(const win::ResidentRequest& request, win::ResidentReply reply) {
    QueueStep({.request = {SlideshowRequest::Kind::Next, request.monitor}, .reply = reply});
}

void Resident::Previous(const win::ResidentRequest& request, win::ResidentReply reply) {
    QueueStep({.request = {SlideshowRequest::Kind::Previous, request.monitor}, .reply = reply});
}

// Queued rather than done here, so the state file is written only after any step already running;
// the time is taken when the request is queued.
void Resident::Pause(const win::ResidentRequest&, win::ResidentReply reply) {
    QueueStored(
        [file = options_.settingsFile](SlideshowTime now) { return PauseStored(file, now); },
        reply);
}

void Resident::Resume(const win::ResidentRequest&, win::ResidentReply reply) {
    QueueStored(
        [file = options_.settingsFile](SlideshowTime now) { return ResumeStored(file, now); },
        reply);
}

// At once: the files are read as they are, and the resident knows what holds a change back.
void Resident::Status(const win::ResidentRequest&, win::ResidentReply reply) {
    // Unlike Arm, which asks about full-screen programs only when a change is due, a status asks
    // every time.
    const ReportConditions conditions{.now = clock_.Now(),
                                      .resident = true,
                                      .locked = locked_,
                                      .fullScreen = win::FullScreenProgramRuns()};
    reply.Send(StatusOfStored(options_.settingsFile, conditions, zone_));
}

// The command line wrote the new settings: the keys and the icon follow them, and the
// first pictures show at once, ending a pause. "restart" begins a new round.
void Resident::SetUp(const win::ResidentRequest& request, win::ResidentReply reply) {
    // Read first, so the hotkeys, the icon and the timer's failure mark match the settings just
    // written before the step is queued.
    ReadSettings();
    if (request.command == L"restart") {
        // Only "start" sets resume, which runs ResumeStored on the worker just before the step;
        // "restart" shows with a new round and does not resume here.
        QueueStep(
            {.request = {.kind = SlideshowRequest::Kind::Show}, .reply = reply, .newRound = true});
    } else {
        QueueStep(
            {.request = {.kind = SlideshowRequest::Kind::Next}, .reply = reply, .resume = true});
    }
}

// With reload set, the settings are read again after running is cleared: the hotkeys and icon go,
// and Arm then cancels the timer and ends the resident unless it follows the monitors.
void Resident::Stop(const win::ResidentRequest&, win::ResidentReply reply) {
    QueueStored([file = options_.settingsFile](SlideshowTime) { return StopStored(file); }, reply,
                true);
}

// The dialog changed the settings: the answer tells the keys another program holds.
void Resident::ReloadRequest(const win::ResidentRequest&, win::ResidentReply reply) {
    // ReadSettings inside Reload refills takenHotkeys_, so the answer below reflects this reload
    // only.
    Reload();
    reply.Send(
        takenHotkeys_.empty()
            ? win::ResidentAnswer{}
            : Refusal(0,
                      Tr(L"ほかのプログラムが使っているため、ホットキーを登録できませんでした: %1",
                         takenHotkeys_)));
}

void Resident::Follow(const win::ResidentRequest&, win::ResidentReply reply) {
    // Only the flag changes: from now on Arm no longer ends the resident when no slideshow runs,
    // and display changes queue a follow.
    options_.follow = true;
    reply.Send({});
}

void Resident::Quit(const win::ResidentRequest&, win::ResidentReply reply) {
    // The answer goes out before End, which posts the quit message and stops the worker.
    reply.Send(Told(Tr(L"常駐を終了しました")));
    End();
}

void Resident::OnHotkey(int id) {
    // An id that maps to no action is ignored.
    if (const auto action = win::ResidentHotkeys::ActionOf(id)) OnCommand(*action);
}

// "Next for the monitor under the mouse" is the plain next where the monitors share one
// picture.
void Resident::OnCommand(HotkeyAction action) {
    using Kind = SlideshowRequest::Kind;
    switch (action) {
        case HotkeyAction::Next: QueueStep({.request = {Kind::Next}}); break;
        case HotkeyAction::Previous: QueueStep({.request = {Kind::Previous}}); break;
        case HotkeyAction::PauseResume: PauseOrResume(std::nullopt); break;
        case HotkeyAction::NextUnderMouse: {
            // With no settings loaded, or monitors that share one picture, the monitor is -1.
            const bool each = settings_ && IsPerMonitor(settings_->monitors);
            const int monitor =
                each ? win::MonitorUnderCursor(TMyScreen(win::EnumerateMonitors)) : -1;
            QueueStep({.request = {Kind::Next, monitor}});
            break;
        }
    }
}

void Resident::PauseOrResume(std::optional<win::ResidentReply> reply) {
    QueueStored(
        [file = options_.settingsFile](SlideshowTime now) {
            // The paused state is read on the worker when the task runs, so a toggle queued behind
            // another pause or resume sees what that one wrote.
            return Paused(file) ? ResumeStored(file, now) : PauseStored(file, now);
        },
        reply);
}

void Resident::OnIcon(UINT event, POINT anchor) {
    if (!icon_) return;
    // The state file is read for each icon event and handed to the icon along with the event.
    const auto command = icon_->OnEvent(event, anchor, Paused(options_.settingsFile));
    if (!command) return;
    switch (*command) {
        case win::TrayCommand::Next: OnCommand(HotkeyAction::Next); break;
        case win::TrayCommand::Previous: OnCommand(HotkeyAction::Previous); break;
        case win::TrayCommand::PauseResume: OnCommand(HotkeyAction::PauseResume); break;
        case win::TrayCommand::OpenProgram:
            // The program is started from the folder this program runs from.
            win::StartProgram(FolderWithSeparator(win::ProgramPath()) + L"tessera.exe");
            break;
        // Ends like a close: no answer is owed to anyone.
        case win::TrayCommand::Quit: End(); break;
    }
}

}  // namespace tessera::resident
