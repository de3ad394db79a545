/*
 * Carries out the slideshow's commands by asking a running resident or, when none runs or none
 * answers, by doing the same work in this process on the stored files. AskOrAct is the one branch
 * point: each public method pairs a resident request word with a lambda that does the local
 * equivalent. StepHere runs one step to its end, with a cancel flag that is never set. SetUp
 * writes the settings, then shows pictures. If that showing fails, it stops the slideshow again.
 * It starts the watcher only when no resident ran before the call.
 */
#include "resident/slideshow_commands.h"

#include <atomic>
#include <functional>

#include "core/file_names.h"
#include "core/text/translation.h"
#include "resident/slideshow_actions.h"
#include "resident/slideshow_step.h"
#include "win/files/file_kind.h"
#include "win/resident/resident_client.h"
#include "win/resident/resident_instance.h"
#include "win/resident/system_time.h"

namespace tessera::resident {
namespace {

// A step may wait for another writer of the wallpaper (10 s) and then compose.
constexpr DWORD kAskMs = 120'000;

// The resident's answer when one runs and answers; else what `act` does here.
win::ResidentAnswer AskOrAct(const win::ResidentRequest& request,
                             const std::function<win::ResidentAnswer()>& act) {
    // When the resident runs but AskResident yields no answer, control falls through to the local
    // action, so the caller always gets an answer.
    if (win::ResidentRuns()) {
        if (auto answer = win::AskResident(request, kAskMs)) return *answer;
    }
    return act();
}

}  // namespace

// The output and error texts are appended in order. Only the first nonzero exit code survives: {0}
// joined with {1} gives 1, and {1} joined with {2} keeps 1.
win::ResidentAnswer Joined(win::ResidentAnswer first, const win::ResidentAnswer& second) {
    first.out += second.out;
    first.error += second.error;
    if (first.exitCode == 0) first.exitCode = second.exitCode;
    return first;
}

SlideshowCommands::SlideshowCommands(std::wstring settingsFile, std::wstring besideProgram)
    : settingsFile_(std::move(settingsFile)), besideProgram_(std::move(besideProgram)) {}

win::ResidentAnswer SlideshowCommands::StepHere(SlideshowRequest request, bool newRound) const {
    // Never set, so a step run here cannot be cancelled and the command waits for the step's full
    // result.
    static const std::atomic<bool> never = false;
    return RunSlideshowStep({.settingsFile = settingsFile_,
                             .request = request,
                             .newRound = newRound,
                             .now = win::CurrentTime(),
                             .seed = SystemSeed()},
                            never)
        .answer;
}

// The resident that goes on changing the pictures; it ends when the slideshow does unless
// it follows the monitors too.
win::ResidentAnswer SlideshowCommands::StartResident() const {
    // The watcher must lie in the folder of besideProgram_; its absence is refused before any
    // launch is tried.
    const std::wstring watcher = FolderWithSeparator(besideProgram_) + L"tessera-watch.exe";
    if (!win::IsFile(watcher))
        return Refusal(
            1, Tr(L"%1\rが見つからないため、スライドショーの画像は自動では変わりません", watcher));
    // A failed launch still counts as success when a resident runs anyway; only when both fail is
    // the refusal returned.
    if (!win::StartResident(watcher, L"--slideshow") && !win::ResidentRuns())
        return Refusal(
            1, Tr(L"%1\rを起動できないため、スライドショーの画像は自動では変わりません", watcher));
    return {};
}

win::ResidentAnswer SlideshowCommands::SetUp(const SlideshowSettings& settings) const {
    const SetupWritten written = WriteSetup(settingsFile_, settings);
    if (written.failure) return *written.failure;
    // Sampled before the request so that a resident already running is not started a second time
    // at the end.
    const bool residentRuns = win::ResidentRuns();
    // A new round restarts the resident, or locally shows with a fresh state. Otherwise the stored
    // slideshow is resumed, ignoring that answer, and advanced with Next.
    const win::ResidentAnswer shown = AskOrAct({written.newRound ? L"restart" : L"start"}, [&] {
        if (!written.newRound) ResumeStored(settingsFile_, win::CurrentTime());
        return written.newRound ? StepHere({.kind = SlideshowRequest::Kind::Show}, true)
                                : StepHere({.kind = SlideshowRequest::Kind::Next});
    });
    // A failed first showing stops the slideshow again through the same road, and the showing's
    // answer is returned, not the stop's.
    if (shown.exitCode != 0) {
        AskOrAct({L"stop"}, [&] { return StopStored(settingsFile_); });
        return shown;
    }
    // The shown answer has exit code 0 here, so Joined reports the watcher's exit code and appends
    // any refusal of it.
    return residentRuns ? shown : Joined(shown, StartResident());
}

win::ResidentAnswer SlideshowCommands::Stop() const {
    return AskOrAct({L"stop"}, [&] { return StopStored(settingsFile_); });
}

win::ResidentAnswer SlideshowCommands::Step(SlideshowRequest request) const {
    // Every kind but Previous is sent as next, with the monitor; the local fallback receives the
    // full request.
    const win::ResidentRequest asked{
        request.kind == SlideshowRequest::Kind::Previous ? L"previous" : L"next", request.monitor};
    return AskOrAct(asked, [&] { return StepHere(request); });
}

win::ResidentAnswer SlideshowCommands::Pause(bool pause) const {
    return AskOrAct({pause ? L"pause" : L"resume"}, [&] {
        return pause ? PauseStored(settingsFile_, win::CurrentTime())
                     : ResumeStored(settingsFile_, win::CurrentTime());
    });
}

win::ResidentAnswer SlideshowCommands::Status() const {
    return AskOrAct({L"status"}, [&] {
        return StatusOfStored(settingsFile_, {.now = win::CurrentTime(), .resident = false},
                              win::SystemTimeZone());
    });
}

// Without a resident the files are all there is: nothing to tell.
win::ResidentAnswer SlideshowCommands::Reload() const {
    return AskOrAct({L"reload"}, [] { return win::ResidentAnswer{}; });
}

}  // namespace tessera::resident
