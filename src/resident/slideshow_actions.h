#pragma once
// What the slideshow's commands do to its stored files, and the answers they give: the same
// whether the resident carries them out or tessera-cli does, when no resident runs.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/slideshow/slideshow_report.h"
#include "core/slideshow/slideshow_settings.h"
#include "win/resident/resident_request.h"

namespace tessera::resident {

// A message for the error output with its exit code; "\r" in a message breaks the line.
win::ResidentAnswer Refusal(int exitCode, std::wstring_view message);
// A message for the standard output, exit code 0.
win::ResidentAnswer Told(std::wstring_view message);

// The stored settings; nothing when there are none or they cannot be read.
std::optional<SlideshowSettings> StoredSettings(const std::wstring& settingsFile);
// The settings of a slideshow that runs, else the answer why there is none to act on.
std::variant<SlideshowSettings, win::ResidentAnswer> RunningSettings(
    const std::wstring& settingsFile);

// Pause and resume keep the time left until the next change.
win::ResidentAnswer PauseStored(const std::wstring& settingsFile, SlideshowTime now);
win::ResidentAnswer ResumeStored(const std::wstring& settingsFile, SlideshowTime now);
// The slideshow ends; the wallpaper stays as it is.
win::ResidentAnswer StopStored(const std::wstring& settingsFile);
win::ResidentAnswer StatusOfStored(const std::wstring& settingsFile,
                                   const ReportConditions& conditions, const TimeZone& zone);

// The settings of a new setup are written; whether the slideshow begins a new round (its
// pictures, order or monitors changed, or none ran before).
struct SetupWritten {
    std::optional<win::ResidentAnswer> failure;
    bool newRound = true;
};
SetupWritten WriteSetup(const std::wstring& settingsFile, const SlideshowSettings& settings);

}  // namespace tessera::resident
