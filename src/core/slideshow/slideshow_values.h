#pragma once
// The slideshow's own values and their text: how often the pictures change (an interval,
// times of day), in which order and across which monitors. Each text is parsed strictly and
// printed in the one form the parser reads back, for the command line and the stored files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {

// An instant: seconds since 1970-01-01 00:00 UTC.
using SlideshowTime = std::int64_t;

inline constexpr std::int64_t kSecondsPerDay = 86400;
inline constexpr std::int64_t kShortestInterval = 10;
inline constexpr std::int64_t kLongestInterval = 366 * kSecondsPerDay;

// "30s", "15m", "2h" or "1d": a whole number and its unit, from 10 s to 366 days; seconds.
std::optional<std::int64_t> ParseInterval(std::wstring_view text);
// The largest unit that states the interval exactly.
std::wstring IntervalText(std::int64_t seconds);

// "HH:MM[,HH:MM...]" (the hour may have one digit): minutes after midnight, ascending and
// each once.
std::optional<std::vector<int>> ParseTimesOfDay(std::wstring_view text);
std::wstring TimesOfDayText(const std::vector<int>& minutes);

enum class PictureOrder : std::uint8_t { Sequential, Shuffle };
// "sequential" or "shuffle".
std::optional<PictureOrder> ParsePictureOrder(std::wstring_view text);
std::wstring_view PictureOrderText(PictureOrder order);

enum class MonitorMode : std::uint8_t {
    Each,  // every monitor its own picture
    Same,  // one picture on every monitor
    Span,  // one picture across the whole desktop
    One,   // one monitor changes per tick, each in turn
};
// "each", "same", "span" or "one".
std::optional<MonitorMode> ParseMonitorMode(std::wstring_view text);
std::wstring_view MonitorModeText(MonitorMode mode);
// Whether every monitor keeps a picture and a history of its own.
inline bool IsPerMonitor(MonitorMode mode) {
    return mode == MonitorMode::Each || mode == MonitorMode::One;
}

}  // namespace tessera
