/*
 * Drives the resident slideshow from the page: each request runs as a task on runner_ using
 * Commands(), or through answerFor when that is set. A task's answer goes to Told, which shows any
 * error and then calls Refresh; Refresh asks for the status and passes StatusLine's text to
 * onStatus. Every entry point returns at once while Busy(), so only one task runs at a time.
 */
#include "app/slideshow/slideshow_control.h"

#include <algorithm>
#include <exception>

#include "app/follow/monitor_follow.h"
#include "app/slideshow/slideshow_dialog.h"
#include "core/my_wstrings.h"
#include "core/text/translation.h"
#include "resident/slideshow_actions.h"
#include "win/files/list_file.h"
#include "win/resident/slideshow_files.h"
#include "win/system/program_identity.h"
#include "win/system/prompts.h"

namespace tessera::app {
namespace {

std::wstring FirstLine(std::wstring_view text) {
    // Text up to the first newline; with none, find returns npos, the min picks size, and the
    // whole text is kept.
    return std::wstring(text.substr(0, std::min(text.find(L'\n'), text.size())));
}

// The answer's error output as a message box shows it.
std::wstring MessageOf(std::wstring text) {
    while (!text.empty() && text.back() == L'\n') text.pop_back();
    // Trailing newlines are dropped first, so only inner ones become carriage returns.
    std::replace(text.begin(), text.end(), L'\n', L'\r');
    return text;
}

}  // namespace

std::wstring StatusLine(const win::ResidentAnswer& status) {
    // A nonzero exit code, or the first line saying no slideshow is set up, gives an empty status.
    if (status.exitCode != 0) return {};
    const std::wstring first = FirstLine(status.out);
    if (first == Tr(L"スライドショーは設定されていません")) return {};
    const std::size_t end = status.out.find(L'\n');
    const std::wstring second =
        end == std::wstring::npos ? L"" : FirstLine(std::wstring_view(status.out).substr(end + 1));
    // The second line is appended, two spaces apart, only when it starts with the translated
    // next-change prefix (its %1 filled with nothing).
    return second.starts_with(Tr(L"次の変更: %1", L"")) ? first + L"  " + second : first;
}

resident::SlideshowCommands SlideshowControl::Commands() const {
    const std::wstring& watcher = follow_.WatcherProgram();
    // An empty watcher program falls back to this program's own path.
    return {follow_.SettingsFile(), watcher.empty() ? win::ProgramPath() : watcher};
}

// What the page lists is what the slideshow shows: the list is stored where the slideshow
// reads it before anything is asked.
void SlideshowControl::Start(TMyWStrings& list) {
    if (Busy()) return;
    const std::wstring settingsFile = follow_.SettingsFile();
    const std::wstring listFile = win::SlideshowListPath(settingsFile);
    // When the list cannot be stored, nothing is sent to the slideshow.
    if (win::StoreListFile(list, listFile) == win::StoreResult::Failed) {
        win::ShowInfo(Tr(L"%1\r保存できませんでした", listFile));
        return;
    }
    SlideshowSettings settings =
        resident::StoredSettings(settingsFile).value_or(SlideshowSettings{});
    // The stored settings, or defaults when none are stored, are sent with their sources emptied.
    settings.sources.clear();
    Run({L"start"}, [settings](const resident::SlideshowCommands& commands) {
        return commands.SetUp(settings);
    });
}

void SlideshowControl::Stop() {
    Run({L"stop"}, [](const resident::SlideshowCommands& commands) { return commands.Stop(); });
}

void SlideshowControl::Step(SlideshowRequest::Kind kind) {
    const bool back = kind == SlideshowRequest::Kind::Previous;
    // Only Previous sends "previous"; any other kind sends "next".
    Run({back ? L"previous" : L"next"}, [kind](const resident::SlideshowCommands& commands) {
        return commands.Step({.kind = kind});
    });
}

// The dialog edits the stored settings; a running slideshow takes them at once.
void SlideshowControl::ShowSettings() {
    if (Busy()) return;
    const std::wstring settingsFile = follow_.SettingsFile();
    const SlideshowSettings stored =
        resident::StoredSettings(settingsFile).value_or(SlideshowSettings{});
    const auto choice = ShowSlideshowDialog(stored, follow_.StartsAtLogon());
    if (!choice) return;
    const std::wstring path = win::SlideshowSettingsPath(settingsFile);
    if (!win::WriteSlideshowSettings(path, choice->settings)) {
        win::ShowInfo(Tr(L"%1\r保存できませんでした", path));
        return;
    }
    // The logon setting is written only when the dialog changed it.
    if (choice->startAtLogon != follow_.StartsAtLogon())
        follow_.SetStartAtLogon(choice->startAtLogon);
    Run({L"reload"}, [](const resident::SlideshowCommands& commands) { return commands.Reload(); });
}

void SlideshowControl::Refresh() {
    if (Busy()) return;
    runner_.Start(
        [commands = Commands(), answerFor = answerFor](ui::TaskContext&) {
            return answerFor ? answerFor({L"status"}) : commands.Status();
        },
        [this](ui::TaskResult<win::ResidentAnswer> result) {
            // A failed task reports an empty status.
            if (onStatus) onStatus(result.Failed() ? L"" : StatusLine(result.Get()));
        });
}

void SlideshowControl::Run(
    win::ResidentRequest request,
    std::function<win::ResidentAnswer(const resident::SlideshowCommands&)> act) {
    if (Busy()) return;
    auto task = [commands = Commands(), answerFor = answerFor, request = std::move(request),
                 act = std::move(act)](ui::TaskContext&) {
        // When answerFor is set, it answers the named request instead of the real commands.
        return answerFor ? answerFor(request) : act(commands);
    };
    runner_.Start(std::move(task), [this](ui::TaskResult<win::ResidentAnswer> result) {
        // A failed task is turned into a refusal with a fixed message, so Told still shows an
        // error and refreshes.
        Told(result.Failed() ? resident::Refusal(3, Tr(L"スライドショーを操作できませんでした"))
                             : result.Get());
    });
}

// Whatever went wrong is told, then what runs now is asked.
void SlideshowControl::Told(const win::ResidentAnswer& answer) {
    if (!answer.error.empty()) win::ShowInfo(MessageOf(answer.error));
    Refresh();
}

}  // namespace tessera::app
