// The slideshow's settings and state as stored beside the settings file: read back as they
// were written, and refused whole when a value or the file is damaged.
#include "core/slideshow/record_text.h"
#include "core/slideshow/slideshow_settings_file.h"
#include "core/slideshow/slideshow_state_file.h"

#include <gtest/gtest.h>

namespace tessera {
namespace {

// Every field differs from its default, so a field the writer or reader skips fails the round
// trip.
SlideshowSettings EverythingChanged() {
    SlideshowSettings settings;
    settings.running = true;
    settings.sources = {L"C:\\写真\\旅行", L"D:\\lists\\春.list"};
    settings.every = 15 * 60;
    settings.at = {480, 1230};
    settings.order = PictureOrder::Shuffle;
    settings.monitors = MonitorMode::Span;
    settings.style = DisplayStyle::Contain;
    settings.position = ImagePosition::BottomRight;
    settings.background = MakeRgb(10, 20, 30);
    settings.physical = true;
    settings.hotkeys[static_cast<std::size_t>(HotkeyAction::Next)] = {kHotkeyControl | kHotkeyAlt,
                                                                      0x27};
    settings.hotkeys[static_cast<std::size_t>(HotkeyAction::NextUnderMouse)] = {kHotkeyWin, 'N'};
    settings.startAtLogon = true;
    settings.notificationIcon = false;
    return settings;
}

// Returns the refusal text, or an empty string when parsing succeeded.
std::wstring RefusalOf(const std::variant<SlideshowSettings, std::wstring>& result) {
    const auto* reason = std::get_if<std::wstring>(&result);
    return reason ? *reason : L"";
}

TEST(SlideshowSettingsFile, ReadsBackWhatItWrote) {
    for (const SlideshowSettings& settings : {SlideshowSettings{}, EverythingChanged()}) {
        // Round trip for both the all-default settings and the fully changed ones.
        const auto read = ParseSlideshowSettings(SlideshowSettingsText(settings));
        ASSERT_TRUE(std::holds_alternative<SlideshowSettings>(read)) << RefusalOf(read);
        EXPECT_EQ(std::get<SlideshowSettings>(read), settings);
    }
}

// A person may write only what differs from the defaults, or clear the interval to change
// at the times of day alone.
TEST(SlideshowSettingsFile, MissingKeysKeepTheirDefaults) {
    // Line endings may be CRLF or LF, and values such as SHUFFLE are read regardless of case.
    // At=7:30 gives 7 * 60 + 30 = 450 minutes. An empty Every gives 0, changing at the times of
    // day alone.
    const auto read =
        ParseSlideshowSettings(L"[Slideshow]\r\nAt=7:30\r\nEvery=\r\nOrder=SHUFFLE\n");
    ASSERT_TRUE(std::holds_alternative<SlideshowSettings>(read)) << RefusalOf(read);
    SlideshowSettings expected;
    expected.at = {450};
    expected.every = 0;
    expected.order = PictureOrder::Shuffle;
    EXPECT_EQ(std::get<SlideshowSettings>(read), expected);
}

// One bad key anywhere must refuse the whole file, and the reason must name that key. An empty
// Every together with an empty At is refused because nothing would trigger a change. Keys outside
// a [Slideshow] section, or before its header, are also refused.
TEST(SlideshowSettingsFile, RefusesTheWholeFileForOneBadValue) {
    struct Case {
        const wchar_t* text;
        const wchar_t* reason;  // part of the refusal
    };
    const Case cases[] = {
        {L"[Slideshow]\nEvery=5s\n", L"Every"},
        {L"[Slideshow]\nEvery=\nAt=\n", L"Every"},  // no timer at all
        {L"[Slideshow]\nAt=25:00\n", L"At"},
        {L"[Slideshow]\nOrder=random\n", L"Order"},
        {L"[Slideshow]\nMonitors=all\n", L"Monitors"},
        {L"[Slideshow]\nStyle=6\n", L"Style"},
        {L"[Slideshow]\nPosition=10\n", L"Position"},
        {L"[Slideshow]\nBackground=red\n", L"Background"},
        {L"[Slideshow]\nHotkeyPause=Q\n", L"HotkeyPause"},
        {L"[Slideshow]\nRunning=yes\n", L"Running"},
        {L"[Slideshow]\nSource=\n", L"Source"},
        {L"[Slideshow]\nFormat=2\n", L"形式"},
        {L"[Other]\nEvery=1m\n", L"[Slideshow]"},
        {L"Every=1m\n[Slideshow]\n", L"読めない行"},
    };
    for (const Case& c : cases) {
        const std::wstring reason = RefusalOf(ParseSlideshowSettings(c.text));
        EXPECT_NE(reason.find(c.reason), std::wstring::npos) << c.text << L" -> " << reason;
    }
}

// Two monitors, so history entries use lane 0 or 1. An empty shown path and an empty entry field
// must survive writing. Bag names containing " = " and brackets check that values resembling key
// lines or section headers read back unchanged.
SlideshowState Travelled() {
    SlideshowState state;
    state.monitors = {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}};
    state.shown = {L"C:\\写真\\c.jpg", L""};
    state.back = {{{0, L"C:\\写真\\a.jpg", L"C:\\写真\\b.jpg"}},
                  {{0, L"C:\\写真\\b.jpg", L"C:\\写真\\c.jpg"}, {1, L"x.png", L"y.png"}}};
    state.forward = {{{1, L"", L"z.png"}}};
    state.bag = {L"d.jpg", L"e = f.jpg", L"[g].jpg"};
    state.sequenceLast = L"C:\\写真\\c.jpg";
    state.turn = 1;
    state.lastChange = 1700000000;
    state.paused = true;
    state.pausedAt = 1700000300;
    state.skipped = {L"C:\\壊れた.jpg"};
    return state;
}

TEST(SlideshowStateFile, ReadsBackWhatItWrote) {
    for (const SlideshowState& state : {SlideshowState{}, Travelled()}) {
        const auto read = ParseSlideshowState(SlideshowStateText(state));
        ASSERT_TRUE(std::holds_alternative<SlideshowState>(read)) << std::get<std::wstring>(read);
        EXPECT_EQ(std::get<SlideshowState>(read), state);
    }
}

// Each damage is refused as a whole, whatever part of the file it is in.
TEST(SlideshowStateFile, RefusesAFileCutShortChangedOrInconsistent) {
    const std::wstring text = SlideshowStateText(Travelled());
    std::wstring changed = text;
    // Changing one letter keeps every line well formed, so only the recorded Sum= can reveal the
    // change.
    changed[changed.find(L"b.jpg")] = L'B';
    SlideshowState badLane = Travelled();
    badLane.back[0][0].lane = 2;  // there are two lanes
    SlideshowState badTurn = Travelled();
    badTurn.turn = 5;
    // Damages in order: cut in half, cut just before the Sum= line, one changed letter, and a lane
    // out of range. Then a turn the reader does not accept, and empty text. The last two
    // inconsistent states are written by the writer itself, so the reader alone must catch them.
    const std::wstring damaged[] = {
        text.substr(0, text.size() / 2), text.substr(0, text.rfind(L"Sum=")), changed,
        SlideshowStateText(badLane),     SlideshowStateText(badTurn),         L"",
    };
    for (const std::wstring& input : damaged)
        EXPECT_TRUE(std::holds_alternative<std::wstring>(ParseSlideshowState(input))) << input;
}

TEST(SlideshowStateFile, AValueWithALineBreakIsNeverWritten) {
    SlideshowState state;
    // A line break inside a value would start a new line that the reader takes as structure, here
    // a fake [Check] header. The writer throws instead of writing it.
    state.bag = {L"a.jpg\r\n[Check]"};
    EXPECT_THROW(SlideshowStateText(state), std::invalid_argument);
}

}  // namespace
}  // namespace tessera
