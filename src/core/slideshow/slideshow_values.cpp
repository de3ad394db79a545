/*
 * Converts the slideshow's values to and from the text used in settings and on the command line:
 * intervals as a count and a unit letter, times of day as comma-separated hours and minutes, and
 * the names of the picture order and the monitor mode. Each parser returns nothing on any form it
 * does not accept, and each text function writes a form its parser takes back. The name tables are
 * indexed by enum value, so their order must follow the enums'.
 */
#include "core/slideshow/slideshow_values.h"

#include <algorithm>
#include <array>

namespace tessera {
namespace {

struct Unit {
    wchar_t letter;
    std::int64_t seconds;
};
// Largest first, so that printing picks the largest exact one.
constexpr std::array<Unit, 4> kUnits = {
    {{L'd', kSecondsPerDay}, {L'h', 3600}, {L'm', 60}, {L's', 1}}};

// Position in each table is the enum value: Choice casts the found index, the Text functions index
// by the enum.
constexpr std::array<std::wstring_view, 2> kOrderNames = {L"sequential", L"shuffle"};
constexpr std::array<std::wstring_view, 4> kModeNames = {L"each", L"same", L"span", L"one"};

// Digits only, at most `most` of them (no sign, no blanks).
std::optional<std::int64_t> Digits(std::wstring_view text, std::size_t most) {
    // Limiting the digit count keeps the value from overflowing: eight digits stay below 10^8.
    if (text.empty() || text.size() > most) return std::nullopt;
    std::int64_t value = 0;
    for (wchar_t c : text) {
        // Signs, blanks and non-ASCII digits all fail.
        if (c < L'0' || c > L'9') return std::nullopt;
        value = value * 10 + (c - L'0');
    }
    return value;
}

// Only ASCII letters are lowered; any other character stays as it is.
wchar_t Lower(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

// In any case, as the command line's other names.
template <typename T, std::size_t N>
std::optional<T> Choice(std::wstring_view text, const std::array<std::wstring_view, N>& names) {
    // Lowered first, then matched exactly: "Shuffle" becomes "shuffle" and yields index 1.
    std::wstring lower(text);
    for (wchar_t& c : lower) c = Lower(c);
    const auto found = std::find(names.begin(), names.end(), lower);
    if (found == names.end()) return std::nullopt;
    return static_cast<T>(found - names.begin());
}

// Meant for 0 to 99: 7 gives "07".
std::wstring TwoDigits(int value) {
    return std::wstring(1, static_cast<wchar_t>(L'0' + value / 10)) +
           static_cast<wchar_t>(L'0' + value % 10);
}

}  // namespace

std::optional<std::int64_t> ParseInterval(std::wstring_view text) {
    if (text.empty()) return std::nullopt;
    const auto unit = std::find_if(kUnits.begin(), kUnits.end(),
                                   [&](const Unit& u) { return u.letter == Lower(text.back()); });
    if (unit == kUnits.end()) return std::nullopt;
    // Eight digits of seconds already pass the longest interval: no overflow below.
    const auto count = Digits(text.substr(0, text.size() - 1), 8);
    if (!count) return std::nullopt;
    const std::int64_t seconds = *count * unit->seconds;
    // The product is checked against the shortest and longest intervals after the unit is applied.
    if (seconds < kShortestInterval || seconds > kLongestInterval) return std::nullopt;
    return seconds;
}

std::wstring IntervalText(std::int64_t seconds) {
    // Tries the units largest first: 5400 is no whole number of days or hours but is of minutes,
    // so it prints "90m".
    for (const Unit& unit : kUnits) {
        if (seconds % unit.seconds == 0)
            return std::to_wstring(seconds / unit.seconds) + unit.letter;
    }
    return std::to_wstring(seconds) + L's';
}

// Each comma-separated item is an hour of one or two digits, a colon and exactly two minute
// digits; an empty text or a trailing comma leaves an item without a colon and fails.
std::optional<std::vector<int>> ParseTimesOfDay(std::wstring_view text) {
    std::vector<int> minutes;
    for (;;) {
        const std::size_t comma = text.find(L',');
        const std::wstring_view item = text.substr(0, comma);
        const std::size_t colon = item.find(L':');
        if (colon == std::wstring_view::npos) return std::nullopt;
        const auto hour = Digits(item.substr(0, colon), 2);
        const std::wstring_view minuteText = item.substr(colon + 1);
        const auto minute = minuteText.size() == 2 ? Digits(minuteText, 2) : std::nullopt;
        if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
        minutes.push_back(static_cast<int>(*hour * 60 + *minute));
        if (comma == std::wstring_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    // "18:00,7:30,07:30" gives 1080, 450, 450, then sorted and deduplicated 450, 1080.
    std::sort(minutes.begin(), minutes.end());
    minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());
    return minutes;
}

// Writes every time as HH:MM, so 450 becomes "07:30" and a list ParseTimesOfDay accepts.
std::wstring TimesOfDayText(const std::vector<int>& minutes) {
    std::wstring text;
    for (int minute : minutes) {
        if (!text.empty()) text += L',';
        text += TwoDigits(minute / 60) + L':' + TwoDigits(minute % 60);
    }
    return text;
}

std::optional<PictureOrder> ParsePictureOrder(std::wstring_view text) {
    return Choice<PictureOrder>(text, kOrderNames);
}

std::wstring_view PictureOrderText(PictureOrder order) {
    return kOrderNames[static_cast<std::size_t>(order)];
}

std::optional<MonitorMode> ParseMonitorMode(std::wstring_view text) {
    return Choice<MonitorMode>(text, kModeNames);
}

std::wstring_view MonitorModeText(MonitorMode mode) {
    return kModeNames[static_cast<std::size_t>(mode)];
}

}  // namespace tessera
