/*
 * Carries out the slideshow's commands against its stored files (the settings and, beside them,
 * the state) and shapes each result as an answer of exit code, standard output and error output.
 * RunningSettings stands before pause and resume: settings that are missing, unreadable or stopped
 * become a refusal with exit code 1 before the state is read. Pause, resume and stop each read,
 * change and write back one file, and a failed write becomes a refusal that names it. WriteSetup
 * compares the old settings with the new to decide whether a new round begins.
 */
#include "resident/slideshow_actions.h"

#include <algorithm>

#include "core/text/translation.h"
#include "win/resident/slideshow_files.h"

namespace tessera::resident {
namespace {

// Each "\r" becomes a line break and one is added at the end: "path\rmessage" becomes
// "path\nmessage\n".
std::wstring Line(std::wstring_view message) {
    std::wstring line(message);
    std::replace(line.begin(), line.end(), L'\r', L'\n');
    return line + L"\n";
}

bool WriteState(const std::wstring& settingsFile, const SlideshowState& state) {
    return win::WriteSlideshowState(win::SlideshowStatePath(settingsFile), state);
}

// Exit code 1, with the file's path on the first line of the message.
win::ResidentAnswer Unwritten(const std::wstring& path) {
    return Refusal(1, Tr(L"%1\r保存できませんでした", path));
}

}  // namespace

// The message goes in the error text and the output text stays empty; Told fills the other one.
win::ResidentAnswer Refusal(int exitCode, std::wstring_view message) {
    return {exitCode, {}, Line(message)};
}

win::ResidentAnswer Told(std::wstring_view message) {
    return {0, Line(message), {}};
}

std::optional<SlideshowSettings> StoredSettings(const std::wstring& settingsFile) {
    auto read = win::ReadSlideshowSettings(win::SlideshowSettingsPath(settingsFile));
    if (!read) return std::nullopt;
    // A read error, which comes back as text, is dropped here; RunningSettings reports it instead.
    if (auto* settings = std::get_if<SlideshowSettings>(&*read)) return std::move(*settings);
    return std::nullopt;
}

std::variant<SlideshowSettings, win::ResidentAnswer> RunningSettings(
    const std::wstring& settingsFile) {
    const std::wstring path = win::SlideshowSettingsPath(settingsFile);
    auto read = win::ReadSlideshowSettings(path);
    if (!read) return Refusal(1, Tr(L"スライドショーは設定されていません"));
    if (auto* refusal = std::get_if<std::wstring>(&*read))
        return Refusal(1, Tr(L"%1\rスライドショーの設定を読めません: %2", path, *refusal));
    auto& settings = std::get<SlideshowSettings>(*read);
    if (!settings.running) return Refusal(1, Tr(L"スライドショーは停止しています"));
    return std::move(settings);
}

win::ResidentAnswer PauseStored(const std::wstring& settingsFile, SlideshowTime now) {
    const auto settings = RunningSettings(settingsFile);
    if (const auto* refusal = std::get_if<win::ResidentAnswer>(&settings)) return *refusal;
    SlideshowState state = win::ReadSlideshowState(win::SlideshowStatePath(settingsFile)).state;
    // Pausing twice is not an error: exit code 0, and the file is left as it is.
    if (state.paused) return Told(Tr(L"スライドショーはすでに一時停止しています"));
    PauseSlideshow(state, now);
    if (!WriteState(settingsFile, state)) return Unwritten(win::SlideshowStatePath(settingsFile));
    return Told(Tr(L"スライドショーを一時停止しました"));
}

win::ResidentAnswer ResumeStored(const std::wstring& settingsFile, SlideshowTime now) {
    const auto settings = RunningSettings(settingsFile);
    if (const auto* refusal = std::get_if<win::ResidentAnswer>(&settings)) return *refusal;
    SlideshowState state = win::ReadSlideshowState(win::SlideshowStatePath(settingsFile)).state;
    // Resuming what is not paused is likewise exit code 0 with nothing written.
    if (!state.paused) return Told(Tr(L"スライドショーは一時停止していません"));
    ResumeSlideshow(state, now);
    if (!WriteState(settingsFile, state)) return Unwritten(win::SlideshowStatePath(settingsFile));
    return Told(Tr(L"スライドショーを再開しました"));
}

win::ResidentAnswer StopStored(const std::wstring& settingsFile) {
    const std::wstring path = win::SlideshowSettingsPath(settingsFile);
    std::optional<SlideshowSettings> settings = StoredSettings(settingsFile);
    // No settings is a refusal, but stopping a slideshow that is already stopped answers with exit
    // code 0 and writes nothing.
    if (!settings) return Refusal(1, Tr(L"スライドショーは設定されていません"));
    if (!settings->running) return Told(Tr(L"スライドショーは停止しています"));
    settings->running = false;
    if (!win::WriteSlideshowSettings(path, *settings)) return Unwritten(path);
    return Told(Tr(L"スライドショーを終了しました"));
}

win::ResidentAnswer StatusOfStored(const std::wstring& settingsFile,
                                   const ReportConditions& conditions, const TimeZone& zone) {
    const SlideshowState state =
        win::ReadSlideshowState(win::SlideshowStatePath(settingsFile)).state;
    // StatusText gets the settings as read, including nothing when none are stored, and the state
    // file is read either way.
    return {0, StatusText(StoredSettings(settingsFile), state, conditions, zone), {}};
}

// The bag and the history belong to the pictures, the order and the lanes they were made
// for: with another of these the slideshow starts afresh.
SetupWritten WriteSetup(const std::wstring& settingsFile, const SlideshowSettings& settings) {
    // Read before the write, so the comparison is with the settings as they were.
    const std::optional<SlideshowSettings> before = StoredSettings(settingsFile);
    const std::wstring path = win::SlideshowSettingsPath(settingsFile);
    if (!win::WriteSlideshowSettings(path, settings)) return {Unwritten(path)};
    // With no earlier settings, same is false and a new round begins; a change only in fields
    // other than sources, order and monitors keeps the round. A failed write returns with newRound
    // left at its default of true.
    const bool same = before && before->sources == settings.sources &&
                      before->order == settings.order && before->monitors == settings.monitors;
    return {std::nullopt, !same};
}

}  // namespace tessera::resident
