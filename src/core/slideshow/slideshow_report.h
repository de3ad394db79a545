#pragma once
// What the slideshow tells the user on the command line, in the resident's answers and on
// the selection page: where it stands, when it changes next and what each monitor shows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/slideshow/slideshow_schedule.h"
#include "core/slideshow/slideshow_settings.h"
#include "core/slideshow/slideshow_state.h"

namespace tessera {

enum class SlideshowRun : std::uint8_t {
    None,     // never set up
    Stopped,  // set up and stopped
    Running,
    Paused,
};

SlideshowRun RunOf(const std::optional<SlideshowSettings>& settings, const SlideshowState& state);

// What is known of the moment beside the files.
struct ReportConditions {
    SlideshowTime now = 0;
    bool resident = false;    // a resident runs: only then does the timer run
    bool locked = false;      // a change waits for the unlock
    bool fullScreen = false;  // a change waits for the full-screen program
};

// "2025-01-06 08:30": a local time as seconds counted like SlideshowTime (TimeZone::ToLocal).
std::wstring LocalTimeText(std::int64_t local);

// One line: "スライドショー: 実行中" and the like.
std::wstring RunText(SlideshowRun run, bool resident);

// When the next change falls due, as a line; empty when nothing will change by itself.
std::wstring NextChangeText(const SlideshowSettings& settings, const SlideshowState& state,
                            const ReportConditions& conditions, const TimeZone& zone);

// "モニター N: path" for each monitor the state was planned for.
std::wstring ShownText(const SlideshowState& state, MonitorMode mode);

// The pictures passed over, a line each, for the error output.
std::wstring SkippedText(const std::vector<std::wstring>& skipped);

// The status as `tessera-cli status` prints it: where it stands, the next change, every
// monitor's picture and the pictures passed over lately.
std::wstring StatusText(const std::optional<SlideshowSettings>& settings,
                        const SlideshowState& state, const ReportConditions& conditions,
                        const TimeZone& zone);

}  // namespace tessera
