// tessera-cli's slideshow commands: through the resident when it runs, else on the stored
// files in this process, with the same answers either way.
#include <windows.h>

#include <atomic>
#include <functional>

#include "cli/cli_commands.h"
#include "cli/cli_settings.h"
#include "cli/console_output.h"
#include "core/file_names.h"
#include "core/text/translation.h"
#include "resident/slideshow_actions.h"
#include "resident/slideshow_step.h"
#include "win/files/file_kind.h"
#include "win/resident/resident_client.h"
#include "win/resident/system_time.h"
#include "win/resident/resident_instance.h"
#include "win/system/program_identity.h"

namespace tessera::cli {
namespace {

// A step may wait for another writer of the wallpaper (10 s) and then compose.
constexpr DWORD kAskMs = 120'000;

int Tell(const win::ResidentAnswer& answer) {
    WriteOut(answer.out);
    std::wstring_view error = answer.error;
    while (!error.empty()) {
        const std::size_t end = error.find(L'\n');
        WriteError(L"tessera-cli: " + std::wstring(error.substr(0, end)) + L"\n");
        error.remove_prefix(end == std::wstring_view::npos ? error.size() : end + 1);
    }
    return answer.exitCode;
}

// The resident's answer when one runs and answers; else what `act` does here.
win::ResidentAnswer AskOrAct(const win::ResidentRequest& request,
                             const std::function<win::ResidentAnswer()>& act) {
    if (win::ResidentRuns()) {
        if (auto answer = win::AskResident(request, kAskMs)) return *answer;
    }
    return act();
}

win::ResidentAnswer StepHere(SlideshowRequest request, bool newRound = false) {
    static const std::atomic<bool> never = false;
    return resident::RunSlideshowStep({.settingsFile = SettingsFileName(),
                                       .request = request,
                                       .newRound = newRound,
                                       .now = win::CurrentTime(),
                                       .seed = resident::SystemSeed()},
                                      never)
        .answer;
}

std::wstring FullPath(const std::wstring& path) {
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return path;
    full.resize(length);
    return full;
}

// The resident reads the sources from another folder: they are stored as full paths, and
// one that is neither a folder nor a file is refused now rather than at every change.
std::vector<std::wstring> CheckedSources(const std::vector<std::wstring>& sources) {
    std::vector<std::wstring> full;
    for (const std::wstring& source : sources) {
        full.push_back(FullPath(source));
        if (!win::IsFolder(full.back()) && !win::IsFile(full.back()))
            throw CliError(Tr(L"フォルダーもファイルも見つかりません: %1", source), kExitFailed);
    }
    return full;
}

// The resident that goes on changing the pictures, beside this program; it ends when the
// slideshow does unless it follows the monitors too.
win::ResidentAnswer StartResident() {
    const std::wstring watcher = FolderWithSeparator(win::ProgramPath()) + L"tessera-watch.exe";
    if (!win::IsFile(watcher))
        return resident::Refusal(
            1, Tr(L"%1\rが見つからないため、スライドショーの画像は自動では変わりません", watcher));
    if (!win::StartResident(watcher, L"--slideshow") && !win::ResidentRuns())
        return resident::Refusal(
            1, Tr(L"%1\rを起動できないため、スライドショーの画像は自動では変わりません", watcher));
    return {};
}

// A first step that showed nothing ends the slideshow again: it would only fail on and on.
int SetUp(const SlideshowSetup& setup) {
    const std::wstring settingsFile = SettingsFileName();
    SlideshowSettings settings =
        SettingsOf(setup, resident::StoredSettings(settingsFile).value_or(SlideshowSettings{}));
    settings.sources = CheckedSources(settings.sources);
    const resident::SetupWritten written = resident::WriteSetup(settingsFile, settings);
    if (written.failure) return Tell(*written.failure);
    const bool residentRuns = win::ResidentRuns();
    const win::ResidentAnswer shown = AskOrAct({written.newRound ? L"restart" : L"start"}, [&] {
        if (!written.newRound) resident::ResumeStored(settingsFile, win::CurrentTime());
        return written.newRound ? StepHere({.kind = SlideshowRequest::Kind::Show}, true)
                                : StepHere({.kind = SlideshowRequest::Kind::Next});
    });
    const int code = Tell(shown);
    if (code != kExitOk) {
        AskOrAct({L"stop"}, [&] { return resident::StopStored(settingsFile); });
        return code;
    }
    return residentRuns ? kExitOk : Tell(StartResident());
}

}  // namespace

int RunSlideshow(const SlideshowCommand& command) {
    if (!command.stop) return SetUp(command.setup);
    return Tell(AskOrAct({L"stop"}, [] { return resident::StopStored(SettingsFileName()); }));
}

int RunStep(SlideshowRequest::Kind kind, int monitor) {
    const win::ResidentRequest request{
        kind == SlideshowRequest::Kind::Previous ? L"previous" : L"next", monitor};
    return Tell(AskOrAct(request, [&] { return StepHere({kind, monitor}); }));
}

int RunPause(bool pause) {
    return Tell(AskOrAct({pause ? L"pause" : L"resume"}, [&] {
        return pause ? resident::PauseStored(SettingsFileName(), win::CurrentTime())
                     : resident::ResumeStored(SettingsFileName(), win::CurrentTime());
    }));
}

int RunStatus() {
    return Tell(AskOrAct({L"status"}, [] {
        return resident::StatusOfStored(SettingsFileName(),
                                        {.now = win::CurrentTime(), .resident = false},
                                        win::SystemTimeZone());
    }));
}

}  // namespace tessera::cli
