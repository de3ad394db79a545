// The slideshow's command lines, which scripts rely on: what each states, and exit code 2
// with a message for what is wrong.
#include "cli/slideshow_arguments.h"

#include <gtest/gtest.h>

namespace tessera::cli {
namespace {

using Args = std::vector<std::wstring>;

// Both the "--opt value" and "--opt=value" forms are mixed here. Repeating --from appends sources
// in order.
TEST(SlideshowArguments, ReadsEveryOption) {
    const SlideshowCommand command = ParseSlideshow(
        {L"--from", L"C:\\写真", L"--from=D:\\春.list", L"--every", L"15m", L"--at=8:00,21:30",
         L"--order", L"shuffle", L"--monitors", L"one", L"--style", L"fit", L"--position",
         L"top-left", L"--background", L"#102030"});
    EXPECT_FALSE(command.stop);
    const SlideshowSetup& setup = command.setup;
    EXPECT_EQ(setup.sources, (Args{L"C:\\写真", L"D:\\春.list"}));
    // 15m is 15 * 60 = 900 seconds. Times of day become minutes after midnight: 8:00 is 480 and
    // 21:30 is 21 * 60 + 30 = 1290.
    EXPECT_EQ(setup.every, 900);
    EXPECT_EQ(setup.at, (std::vector<int>{480, 1290}));
    EXPECT_EQ(setup.order, PictureOrder::Shuffle);
    EXPECT_EQ(setup.monitors, MonitorMode::One);
    // The word "fit" is read as DisplayStyle::Contain.
    EXPECT_EQ(setup.style, DisplayStyle::Contain);
    EXPECT_EQ(setup.position, ImagePosition::TopLeft);
    EXPECT_EQ(setup.background, MakeRgb(0x10, 0x20, 0x30));
    EXPECT_FALSE(setup.physical);
    // --physical is only accepted together with --monitors span; on its own it is an error below.
    EXPECT_TRUE(ParseSlideshow({L"--monitors", L"span", L"--physical"}).setup.physical);
    EXPECT_TRUE(ParseSlideshow({L"--stop"}).stop);
}

// What the command line leaves out is the default, except what only the dialog sets.
TEST(SlideshowArguments, ASetupReplacesTheSlideshowButKeepsTheDialogsChoices) {
    SlideshowSettings stored;
    stored.order = PictureOrder::Shuffle;
    stored.sources = {L"C:\\old"};
    stored.hotkeys[0] = {kHotkeyControl, 'N'};
    stored.startAtLogon = true;
    stored.notificationIcon = false;
    // The stored order and sources are dropped for the defaults, while hotkeys, startAtLogon and
    // notificationIcon come from stored. Giving only --at sets every to 0, so the slideshow
    // changes at 7:00 (420 minutes) alone.
    const SlideshowSettings settings = SettingsOf(ParseSlideshow({L"--at", L"7:00"}).setup, stored);
    SlideshowSettings expected;
    expected.running = true;
    expected.every = 0;  // the times of day alone
    expected.at = {420};
    expected.hotkeys = stored.hotkeys;
    expected.startAtLogon = true;
    expected.notificationIcon = false;
    EXPECT_EQ(settings, expected);
    // With neither option given the default interval applies. With both given, --every keeps its
    // value: 1h is 3600 seconds.
    EXPECT_EQ(SettingsOf(ParseSlideshow({}).setup, {}).every, kDefaultInterval);
    EXPECT_EQ(SettingsOf(ParseSlideshow({L"--at=7:00", L"--every=1h"}).setup, {}).every, 3600);
}

TEST(SlideshowArguments, StepsForOneMonitorOrAll) {
    // Without --monitor the step applies to all monitors (-1). The option counts from 1 while the
    // result counts from 0, so 2 gives 1.
    EXPECT_EQ(ParseStep(L"next", {}), -1);
    EXPECT_EQ(ParseStep(L"next", {L"--monitor", L"2"}), 1);
    EXPECT_EQ(ParseStep(L"previous", {L"--monitor=1"}), 0);
    ParseNoArguments(L"status", {});
}

// Each case must throw CliError with the usage exit code. Its message must contain the listed
// fragment, which mostly names the offending option or the option it depends on.
TEST(SlideshowArguments, AWrongCommandLineIsExitCodeTwoWithAMessage) {
    struct Case {
        Args args;
        const wchar_t* message;  // part of it
    };
    const Case cases[] = {
        {{L"--every", L"5s"}, L"--every"},
        {{L"--every", L"fast"}, L"10s 以上"},
        {{L"--at", L"25:00"}, L"--at"},
        {{L"--order", L"random"}, L"--order"},
        {{L"--monitors", L"all"}, L"--monitors"},
        {{L"--style", L"huge"}, L"--style"},
        {{L"--position", L"offset"}, L"--position"},
        {{L"--background", L"red"}, L"--background"},
        {{L"--from", L""}, L"--from"},
        {{L"--every"}, L"値がありません"},
        {{L"--physical=1"}, L"値は要りません"},
        {{L"--speed", L"1"}, L"不明なオプション"},
        {{L"photo.jpg"}, L"余分な引数"},
        {{L"--stop", L"--every", L"1m"}, L"--stop"},
        {{L"--style", L"span"}, L"--monitors span"},
        {{L"--monitors", L"span", L"--style", L"fit"}, L"--style"},
        {{L"--physical"}, L"--monitors span"},
    };
    for (const Case& c : cases) {
        try {
            ParseSlideshow(c.args);
            // Reached only if parsing returned, that is, the bad command line was accepted.
            ADD_FAILURE() << c.args.front() << L" was accepted";
        } catch (const CliError& error) {
            EXPECT_EQ(error.ExitCode(), kExitUsage);
            EXPECT_NE(error.Message().find(c.message), std::wstring::npos) << error.Message();
        }
    }
    // Monitor 0 is below the 1-based range. Lists, a bare number and a missing value are all
    // refused.
    for (const Args& args :
         {Args{L"--monitor", L"0"}, Args{L"--monitor", L"1,2"}, Args{L"2"}, Args{L"--monitor"}}) {
        EXPECT_THROW(ParseStep(L"next", args), CliError) << args.front();
    }
    // Commands that take no arguments refuse any argument at all.
    EXPECT_THROW(ParseNoArguments(L"pause", {L"--now"}), CliError);
}

}  // namespace
}  // namespace tessera::cli
