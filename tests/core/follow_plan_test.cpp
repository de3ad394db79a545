// What each monitor shows after a change of the display configuration.
#include "core/sets/follow_plan.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessera {
namespace {

using Kind = MonitorPlan::Kind;

// Differs from the other set's background (1, 1, 1), so plan.background shows which set was
// chosen.
constexpr Color kSetBackground = MakeRgb(40, 50, 60);

// A remembered monitor with the given key and bounds, a Cover style unless told otherwise, and a
// part file named after the key, e.g. "A" gives "A.png".
RememberedMonitor Remembered(const wchar_t* key, Rect bounds, PictureSource source,
                             DisplayStyle style = DisplayStyle::Cover) {
    return {.monitor = {key, bounds},
            .source = std::move(source),
            .params = {.Style = style},
            .part = std::wstring(key) + L".png"};
}

// Set on A (primary) and B left of it; later, on A alone at another resolution.
std::vector<WallpaperSet> Sets() {
    // Set 1 has the higher recorded value (10 against 5), and the cases below expect set 1, not
    // the later position in the vector, to count as the newest.
    WallpaperSet docked{.background = kSetBackground, .recorded = 10};
    docked.monitors = {Remembered(L"A", {0, 0, 1920, 1080}, PictureSource::File(L"a.jpg")),
                       Remembered(L"B", {-1280, 0, 0, 1024}, PictureSource::Pixels())};
    WallpaperSet alone{.background = MakeRgb(1, 1, 1), .recorded = 5};
    alone.monitors = {Remembered(L"A", {0, 0, 1280, 720}, PictureSource::Blank(0, {300, 300}))};
    return {alone, docked};
}

// Even with every source available, a source that cannot redraw is not drawn again: B's Pixels
// source gives FilledPart below.
const SourceAvailable kEverything = [](const PictureSource& s) { return s.CanRedraw(); };
const SourceAvailable kNothing = [](const PictureSource&) { return false; };

TEST(PlanFollow, ShowsTheSetOfTheSameConfigurationAsItIs) {
    const std::vector<WallpaperSet> sets = Sets();
    // The configuration lists B first. The plan keeps that order, while each entry's monitor index
    // points into the set's own list.
    const DisplayConfiguration docked({{L"B", {-1280, 0, 0, 1024}}, {L"A", {0, 0, 1920, 1080}}});
    const FollowPlan plan =
        PlanFollow(docked, sets, NewMonitorContent::Background, kEverything, {});
    // Exact because every key and rectangle matches set 1 as recorded.
    EXPECT_TRUE(plan.exact);
    EXPECT_EQ(plan.background, kSetBackground);
    ASSERT_EQ(plan.monitors.size(), 2u);
    EXPECT_EQ(plan.monitors[0].kind, Kind::Part);
    EXPECT_EQ(plan.monitors[0].monitor, 1u);  // B, in the set's order
    EXPECT_EQ(plan.monitors[1].monitor, 0u);
    EXPECT_EQ(plan.used, std::vector<std::size_t>{1});
}

TEST(PlanFollow, NothingWithoutSetsOrMonitors) {
    // With no sets, or with no monitors in the configuration, the plan holds no monitors.
    const DisplayConfiguration one({{L"A", {0, 0, 1920, 1080}}});
    EXPECT_TRUE(
        PlanFollow(one, {}, NewMonitorContent::Background, kEverything, {}).monitors.empty());
    EXPECT_TRUE(
        PlanFollow({}, Sets(), NewMonitorContent::Background, kEverything, {}).monitors.empty());
}

// Each case: where the monitors are now, whether sources can be read, what new monitors
// get, and per monitor the kind of content, the set and its monitor.
TEST(PlanFollow, AdaptsEveryMonitorFromTheNewestSetThatKnowsIt) {
    // Kind of content, index of the set in the vector, and index of the monitor within that set.
    struct Expected {
        Kind kind;
        std::size_t set;
        std::size_t monitor;
    };
    struct Case {
        const char* what;
        std::vector<ConfiguredMonitor> monitors;
        const SourceAvailable* available;
        NewMonitorContent newMonitors;
        std::vector<Expected> expected;
    };
    // "A moved" keeps both sizes: B only shifts from left to right, so both get their parts. At
    // 2560x1440, A matches neither remembered size. Redraw then uses set 1, which has the higher
    // recorded value, not set 0. B at 1920x1200 differs from its 1280x1024, and a Pixels source
    // cannot redraw, so its part is stretched. Unknown N gets set 1's background, or A's recipe
    // under PrimaryRecipe.
    const Case cases[] = {
        {"A moved, same size: its part",
         {{L"A", {0, 0, 1920, 1080}}, {L"B", {1920, 0, 3200, 1024}}},
         &kEverything,
         NewMonitorContent::Background,
         {{Kind::Part, 1, 0}, {Kind::Part, 1, 1}}},
        {"A at another resolution: drawn again from the newest recipe",
         {{L"A", {0, 0, 2560, 1440}}},
         &kEverything,
         NewMonitorContent::Background,
         {{Kind::Redraw, 1, 0}}},
        {"the source is gone: the part fills the monitor",
         {{L"A", {0, 0, 2560, 1440}}},
         &kNothing,
         NewMonitorContent::Background,
         {{Kind::FilledPart, 1, 0}}},
        {"a clipboard picture cannot be drawn again",
         {{L"B", {0, 0, 1920, 1200}}},
         &kEverything,
         NewMonitorContent::Background,
         {{Kind::FilledPart, 1, 1}}},
        {"a monitor never seen: the newest set's background",
         {{L"A", {0, 0, 1920, 1080}}, {L"N", {1920, 0, 3840, 1080}}},
         &kEverything,
         NewMonitorContent::Background,
         {{Kind::Part, 1, 0}, {Kind::Background, 1, 0}}},
        {"a monitor never seen, by choice: the primary's recipe",
         {{L"A", {0, 0, 1920, 1080}}, {L"N", {1920, 0, 3840, 1200}}},
         &kEverything,
         NewMonitorContent::PrimaryRecipe,
         {{Kind::Part, 1, 0}, {Kind::Redraw, 1, 0}}},
    };
    const std::vector<WallpaperSet> sets = Sets();
    for (const Case& c : cases) {
        const FollowPlan plan =
            PlanFollow(DisplayConfiguration(c.monitors), sets, c.newMonitors, *c.available, {});
        // No case reproduces a recorded configuration, and each takes its background from set 1.
        EXPECT_FALSE(plan.exact) << c.what;
        EXPECT_EQ(plan.background, kSetBackground) << c.what;
        ASSERT_EQ(plan.monitors.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(plan.monitors[i].kind, c.expected[i].kind) << c.what << ", monitor " << i;
            // A Background entry refers to no remembered monitor, so its set and monitor are not
            // checked.
            if (c.expected[i].kind == Kind::Background) continue;
            EXPECT_EQ(plan.monitors[i].set, c.expected[i].set) << c.what << ", monitor " << i;
            EXPECT_EQ(plan.monitors[i].monitor, c.expected[i].monitor) << c.what;
        }
    }
}

// A Redraw entry carries the remembered monitor's source and parameters: A's "a.jpg" with Cover.
TEST(PlanFollow, DrawsARecipeForTheNewMonitors) {
    const std::vector<WallpaperSet> sets = Sets();
    const DisplayConfiguration bigger({{L"A", {0, 0, 2560, 1440}}});
    const FollowPlan plan =
        PlanFollow(bigger, sets, NewMonitorContent::Background, kEverything, {});
    ASSERT_EQ(plan.monitors.size(), 1u);
    EXPECT_EQ(plan.monitors[0].recipe.source, PictureSource::File(L"a.jpg"));
    EXPECT_EQ(plan.monitors[0].recipe.params.Style, DisplayStyle::Cover);
    EXPECT_EQ(plan.used, std::vector<std::size_t>{1});
}

}  // namespace
}  // namespace tessera
