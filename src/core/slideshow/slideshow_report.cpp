/*
 * Builds the text the slideshow shows the user from the settings, the saved state and the moment's
 * conditions. StatusText drives it: RunOf sorts the slideshow into one of four runs, RunText gives
 * the first line, and the text stops there when nothing is set up. Otherwise NextChangeText asks
 * DueTime when the next change falls due and formats it through the zone and LocalTimeText,
 * ShownText adds a line per monitor, and the skipped pictures close the text. Every user-facing
 * line goes through Tr.
 */
#include "core/slideshow/slideshow_report.h"

#include <algorithm>
#include <cstdio>

#include "core/text/translation.h"

namespace tessera {
namespace {

// Rounds toward negative infinity for the positive divisors used here, where C++ division
// truncates toward zero: -1 / 86400 gives 0 with remainder -1, so the result is -1 and a second
// before 1970 falls on 1969-12-31.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

// The year is 64-bit because the day count it comes from is.
struct CivilDate {
    std::int64_t year;
    int month;
    int day;
};

// Days since 1970-01-01 to a date of the proleptic Gregorian calendar, counted in eras of
// 400 years from 0000-03-01 so that leap days fall at the end of a year.
CivilDate DateOfDays(std::int64_t days) {
    // Worked for day 0: days becomes 719468, era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306,
    // monthIndex 10, so day 1, month 1 and year 369 + 1600 + 1, giving 1970-01-01.
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month index 0 is March and 11 is February; the 153 and 5 spread 153 days over each five
    // months of the March-based year.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    // January and February close the March-based year, so they move to the next civil year below.
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

// A paused flag counts only while the settings are running; a stopped slideshow reports Stopped
// whatever the state says.
SlideshowRun RunOf(const std::optional<SlideshowSettings>& settings, const SlideshowState& state) {
    if (!settings) return SlideshowRun::None;
    if (!settings->running) return SlideshowRun::Stopped;
    return state.paused ? SlideshowRun::Paused : SlideshowRun::Running;
}

// The day and the second of the day both come from floor division, so a negative local time stays
// in range: -60 gives day -1 (1969-12-31) and second 86340, printed as 23:59. Seconds are not
// shown.
std::wstring LocalTimeText(std::int64_t local) {
    const CivilDate date = DateOfDays(FloorDiv(local, kSecondsPerDay));
    const std::int64_t second = local - FloorDiv(local, kSecondsPerDay) * kSecondsPerDay;
    wchar_t text[40];
    std::swprintf(text, std::size(text), L"%04lld-%02d-%02d %02d:%02d",
                  static_cast<long long>(date.year), date.month, date.day,
                  static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60));
    return text;
}

// A running slideshow without a resident gets its own line, since only the resident runs the
// timer.
std::wstring RunText(SlideshowRun run, bool resident) {
    switch (run) {
        case SlideshowRun::None: return Tr(L"スライドショーは設定されていません");
        case SlideshowRun::Stopped: return Tr(L"スライドショー: 停止中");
        case SlideshowRun::Paused: return Tr(L"スライドショー: 一時停止中");
        case SlideshowRun::Running: break;
    }
    return resident ? Tr(L"スライドショー: 実行中")
                    : Tr(L"スライドショー: 実行中 (常駐していません)");
}

// A change that fell due waits for the unlock or for the full-screen program; without the
// resident nothing changes by itself.
std::wstring NextChangeText(const SlideshowSettings& settings, const SlideshowState& state,
                            const ReportConditions& conditions, const TimeZone& zone) {
    // No line when nothing would change by itself: no resident, stopped or paused.
    if (!conditions.resident || !settings.running || state.paused) return {};
    const auto due = DueTime(settings, state, conditions.now, zone);
    if (!due) return {};
    // A due time already reached waits on the lock before the full-screen program, so a locked
    // session reports the unlock even when both hold.
    if (*due <= conditions.now && conditions.locked)
        return Tr(L"次の変更: 画面のロックが解除されたとき");
    if (*due <= conditions.now && conditions.fullScreen)
        return Tr(L"次の変更: 全画面表示のプログラムが終わったとき");
    // A past due time with nothing holding it back is shown as now, so the line never names a time
    // already gone.
    return Tr(L"次の変更: %1", LocalTimeText(zone.ToLocal(std::max(*due, conditions.now))));
}

// Goes over the monitors the state was planned for, numbered from 1; ShownOn maps each to its lane
// under the mode.
std::wstring ShownText(const SlideshowState& state, MonitorMode mode) {
    std::wstring text;
    for (std::size_t i = 0; i < state.monitors.size(); ++i) {
        const std::wstring& shown = state.ShownOn(static_cast<int>(i), mode);
        text += shown.empty() ? Tr(L"モニター %1: (画像なし)", i + 1)
                              : Tr(L"モニター %1: %2", i + 1, shown);
        text += L"\n";
    }
    return text;
}

std::wstring SkippedText(const std::vector<std::wstring>& skipped) {
    std::wstring text;
    for (const std::wstring& path : skipped)
        text += Tr(L"読み込めない画像を飛ばしました: %1", path) + L"\n";
    return text;
}

// Returning right after the first line for None matters: settings is empty then and is
// dereferenced below.
std::wstring StatusText(const std::optional<SlideshowSettings>& settings,
                        const SlideshowState& state, const ReportConditions& conditions,
                        const TimeZone& zone) {
    const SlideshowRun run = RunOf(settings, state);
    std::wstring text = RunText(run, conditions.resident) + L"\n";
    if (run == SlideshowRun::None) return text;
    if (const std::wstring next = NextChangeText(*settings, state, conditions, zone); !next.empty())
        text += next + L"\n";
    text += ShownText(state, settings->monitors);
    // The skipped pictures get a heading and an indented line each, unlike SkippedText's one
    // sentence per picture.
    if (!state.skipped.empty()) {
        text += Tr(L"読み込めなかった画像:") + L"\n";
        for (const std::wstring& path : state.skipped) text += L"  " + path + L"\n";
    }
    return text;
}

}  // namespace tessera
