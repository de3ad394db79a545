// The slideshow's values as the command line and the stored files write them.
#include "core/slideshow/slideshow_values.h"
#include "core/slideshow/hotkey.h"

#include <gtest/gtest.h>

namespace tessera {
namespace {

// Units s, m, h and d in either case ("90M" is 90 minutes), from 10 s up to 366 days (31622400 s).
// A bare number, a sign, a fraction, a compound, a space or a count past the range is refused.
TEST(SlideshowValues, IntervalsFromTenSecondsToAYear) {
    struct Case {
        const wchar_t* text;
        std::optional<std::int64_t> seconds;
    };
    const Case cases[] = {
        {L"10s", 10},        {L"30s", 30},   {L"15m", 900}, {L"2h", 7200},       {L"1d", 86400},
        {L"366d", 31622400}, {L"90M", 5400}, {L"9s", {}},   {L"0m", {}},         {L"367d", {}},
        {L"", {}},           {L"s", {}},     {L"10", {}},   {L"1.5h", {}},       {L"-1m", {}},
        {L"+1m", {}},        {L"1h30m", {}}, {L"10 s", {}}, {L"123456789s", {}}, {L"99999999d", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseInterval(c.text), c.seconds) << c.text;
}

// Each value must read back unchanged. The unit is the largest that divides it: 90 is no whole
// number of minutes, so it prints as "90s", and 5400 is 1.5 hours, so "90m".
TEST(SlideshowValues, IntervalsPrintInTheLargestExactUnit) {
    for (std::int64_t seconds : {10LL, 90LL, 900LL, 5400LL, 7200LL, 86400LL, 31622400LL}) {
        const std::wstring text = IntervalText(seconds);
        EXPECT_EQ(ParseInterval(text), seconds) << text;
    }
    EXPECT_EQ(IntervalText(90), L"90s");
    EXPECT_EQ(IntervalText(5400), L"90m");
    EXPECT_EQ(IntervalText(2 * 86400), L"2d");
}

// Times are minutes after midnight, 12:30 giving 750. "8:00" and "08:00" collapse to one, the hour
// may have one digit but the minutes need two, and printing pads both.
TEST(SlideshowValues, TimesOfDaySortedOnceEach) {
    EXPECT_EQ(ParseTimesOfDay(L"12:30,8:00,08:00,23:59,00:00"),
              (std::vector<int>{0, 480, 750, 1439}));
    EXPECT_EQ(TimesOfDayText({0, 480, 750, 1439}), L"00:00,08:00,12:30,23:59");
    for (const wchar_t* bad : {L"", L"24:00", L"12:60", L"12:5", L"12", L"12:00,", L",12:00",
                               L"1:2:3", L"123:00", L"12:00 ", L"-1:00"})
        EXPECT_FALSE(ParseTimesOfDay(bad)) << bad;
}

// Names match whatever their case, and each monitor mode's own text must parse back to that mode.
TEST(SlideshowValues, OrdersAndModesByName) {
    EXPECT_EQ(ParsePictureOrder(L"shuffle"), PictureOrder::Shuffle);
    EXPECT_EQ(ParsePictureOrder(L"Sequential"), PictureOrder::Sequential);
    EXPECT_FALSE(ParsePictureOrder(L"random"));
    for (MonitorMode mode :
         {MonitorMode::Each, MonitorMode::Same, MonitorMode::Span, MonitorMode::One})
        EXPECT_EQ(ParseMonitorMode(MonitorModeText(mode)), mode);
    EXPECT_FALSE(ParseMonitorMode(L"all"));
    EXPECT_FALSE(ParseMonitorMode(L"1"));
}

// Empty text is no hotkey rather than an error. A key needs Ctrl, Alt or Win, since Shift alone is
// typing. A modifier given twice under either spelling, a function key outside F1 to F24 or with a
// leading zero, #0 and #255 are refused.
TEST(SlideshowHotkeys, ModifiersAndOneKey) {
    struct Case {
        const wchar_t* text;
        std::optional<Hotkey> hotkey;
    };
    const Case cases[] = {
        {L"", Hotkey{}},
        {L"Ctrl+Alt+Right", Hotkey{kHotkeyControl | kHotkeyAlt, 0x27}},
        {L"win+n", Hotkey{kHotkeyWin, 'N'}},
        {L"Control+Shift+F13", Hotkey{kHotkeyControl | kHotkeyShift, 0x7C}},
        {L"Alt+0", Hotkey{kHotkeyAlt, '0'}},
        {L"Ctrl+PageDown", Hotkey{kHotkeyControl, 0x22}},
        {L"Ctrl+#97", Hotkey{kHotkeyControl, 0x61}},  // a key without a name (numpad 1)
        {L"Ctrl+#0", {}},
        {L"Ctrl+#255", {}},
        {L"Ctrl+#", {}},
        {L"Shift+A", {}},  // plain typing
        {L"A", {}},
        {L"Ctrl+Ctrl+A", {}},
        {L"Ctrl+Control+A", {}},
        {L"Ctrl+", {}},
        {L"Ctrl+F25", {}},
        {L"Ctrl+F0", {}},
        {L"Ctrl+F01", {}},
        {L"Ctrl+AB", {}},
        {L"Hyper+A", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseHotkey(c.text), c.hotkey) << c.text;
}

// Modifiers print as Ctrl, Alt, Shift, Win whatever order or spelling came in, and a key without a
// name prints back as its number.
TEST(SlideshowHotkeys, PrintInOneOrderAndReadBack) {
    const auto hotkey = ParseHotkey(L"shift+win+control+alt+pageup");
    ASSERT_TRUE(hotkey);
    EXPECT_EQ(HotkeyText(*hotkey), L"Ctrl+Alt+Shift+Win+PageUp");
    for (const wchar_t* text :
         {L"Ctrl+Alt+Right", L"Win+F24", L"Alt+Space", L"Ctrl+Z", L"Alt+#186"})
        EXPECT_EQ(HotkeyText(*ParseHotkey(text)), text);
    EXPECT_EQ(HotkeyText(Hotkey{}), L"");
}

}  // namespace
}  // namespace tessera
