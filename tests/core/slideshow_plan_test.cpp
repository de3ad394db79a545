// The slideshow's steps: the order, the shared bag, the monitor modes, the history, skipped
// pictures, a change of monitors and a restart in between.
#include "core/slideshow/slideshow_plan.h"

#include <gtest/gtest.h>

#include <set>

#include "core/slideshow/slideshow_state_file.h"

namespace tessera {
namespace {

using Kind = SlideshowRequest::Kind;
using Outcome = SlideshowPlan::Outcome;
using Pictures = std::vector<std::wstring>;

const Rect kPrimary{0, 0, 1920, 1080};
const Rect kLeft{-1280, 0, 0, 1024};
const Rect kAbove{0, -768, 1024, 0};

Pictures Pool(int count) {
    Pictures pool;
    for (int i = 1; i <= count; ++i) pool.push_back(L"p" + std::to_wstring(i) + L".jpg");
    return pool;
}

// One slideshow between its steps, as the resident keeps it.
struct Slides {
    explicit Slides(MonitorMode mode, PictureOrder order, int pictures, std::uint64_t seed = 1)
        : pool(Pool(pictures)), random(seed) {
        settings.monitors = mode;
        settings.order = order;
    }

    SlideshowPlan Step(Kind kind, int monitor = -1) {
        now += 60;
        const SlideshowContext context{
            .now = now, .random = random, .showable = [this](const std::wstring& p) {
                asked.push_back(p);
                return !unreadable.contains(p);
            }};
        SlideshowPlan plan =
            PlanSlideshow(settings, state, pool, monitors, {kind, monitor}, context);
        state = plan.state;
        return plan;
    }
    Pictures Show() { return Step(Kind::Show).pictures; }
    Pictures Next(int monitor = -1) { return Step(Kind::Next, monitor).pictures; }
    Pictures Previous(int monitor = -1) { return Step(Kind::Previous, monitor).pictures; }

    SlideshowSettings settings;
    SlideshowState state;
    Pictures pool;
    std::vector<Rect> monitors{kPrimary, kLeft, kAbove};
    SplitMix64 random;
    std::set<std::wstring> unreadable;
    Pictures asked;
    SlideshowTime now = 1'700'000'000;
};

bool AllDifferent(const Pictures& pictures) {
    return std::set<std::wstring>(pictures.begin(), pictures.end()).size() == pictures.size();
}

TEST(SlideshowOrder, SequentialGoesThroughThePoolAcrossTheMonitors) {
    Slides run(MonitorMode::Each, PictureOrder::Sequential, 7);
    EXPECT_EQ(run.Show(), (Pictures{L"p1.jpg", L"p2.jpg", L"p3.jpg"}));
    EXPECT_EQ(run.Next(), (Pictures{L"p4.jpg", L"p5.jpg", L"p6.jpg"}));
    EXPECT_EQ(run.Next(), (Pictures{L"p7.jpg", L"p1.jpg", L"p2.jpg"}));
}

// Pictures added or removed meanwhile neither shift the sequence nor restart it.
TEST(SlideshowOrder, SequentialGoesOnAfterThePictureShownLast) {
    Slides run(MonitorMode::Same, PictureOrder::Sequential, 5);
    run.pool = {L"p1.jpg", L"p2.jpg", L"p10.jpg", L"p20.jpg"};
    run.Show();
    EXPECT_EQ(run.Next()[0], L"p2.jpg");
    run.pool = {L"p1.jpg", L"p2.jpg", L"p3.jpg", L"p10.jpg", L"p20.jpg"};
    EXPECT_EQ(run.Next()[0], L"p3.jpg");
    run.pool = {L"p1.jpg", L"p2.jpg", L"p10.jpg", L"p20.jpg"};  // p3 is gone
    EXPECT_EQ(run.Next()[0], L"p10.jpg");
}

// Every round of the bag shows each picture once; no picture follows itself, also where
// one round ends and the next begins.
TEST(SlideshowOrder, TheShuffledBagShowsEachPictureOnceARound) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Slides run(MonitorMode::Same, PictureOrder::Shuffle, 10, seed);
        Pictures drawn = {run.Show()[0]};
        for (int i = 1; i < 100; ++i) drawn.push_back(run.Next()[0]);
        for (std::size_t round = 0; round < drawn.size(); round += 10) {
            const Pictures one(drawn.begin() + round, drawn.begin() + round + 10);
            EXPECT_TRUE(AllDifferent(one)) << "seed " << seed << " round " << round / 10;
        }
        for (std::size_t i = 1; i < drawn.size(); ++i)
            EXPECT_NE(drawn[i], drawn[i - 1]) << "seed " << seed << " draw " << i;
    }
}

// One bag for all monitors: never the same picture on two at once, never the same twice in
// a row on one, each picture once a round (7 pictures fill no whole number of ticks).
TEST(SlideshowOrder, TheBagIsSharedByAllMonitors) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Slides run(MonitorMode::Each, PictureOrder::Shuffle, 7, seed);
        std::vector<Pictures> ticks = {run.Show()};
        for (int i = 1; i < 28; ++i) ticks.push_back(run.Next());
        Pictures drawn;
        for (std::size_t t = 0; t < ticks.size(); ++t) {
            EXPECT_TRUE(AllDifferent(ticks[t])) << "seed " << seed << " tick " << t;
            for (std::size_t m = 0; t > 0 && m < 3; ++m)
                EXPECT_NE(ticks[t][m], ticks[t - 1][m]) << "seed " << seed << " tick " << t;
            drawn.insert(drawn.end(), ticks[t].begin(), ticks[t].end());
        }
        for (std::size_t round = 0; round + 7 <= drawn.size(); round += 7)
            EXPECT_TRUE(AllDifferent({drawn.begin() + round, drawn.begin() + round + 7}))
                << "seed " << seed << " round " << round / 7;
    }
}

// Three or four pictures are enough for three monitors: still never two alike at once and
// no monitor keeps its picture; two are too few, and pictures repeat rather than stay blank.
TEST(SlideshowOrder, SmallPoolsRepeatOnlyWhatTheyMust) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const auto order = seed % 4 == 0 ? PictureOrder::Sequential : PictureOrder::Shuffle;
        Slides run(MonitorMode::Each, order, 3 + static_cast<int>(seed % 2), seed);
        Pictures before = run.Show();
        for (int i = 0; i < 30; ++i) {
            const Pictures after = run.Next();
            EXPECT_TRUE(AllDifferent(after)) << "seed " << seed;
            for (std::size_t m = 0; m < 3; ++m) EXPECT_NE(after[m], before[m]) << "seed " << seed;
            before = after;
        }
    }
    Slides tiny(MonitorMode::Each, PictureOrder::Shuffle, 2);
    const SlideshowPlan plan = tiny.Step(Kind::Show);
    EXPECT_EQ(plan.outcome, Outcome::Changed);
    for (const std::wstring& picture : plan.pictures) EXPECT_FALSE(picture.empty());
}

TEST(SlideshowModes, SameAndSpanShowOnePictureEverywhere) {
    for (MonitorMode mode : {MonitorMode::Same, MonitorMode::Span}) {
        Slides run(mode, PictureOrder::Sequential, 5);
        EXPECT_EQ(run.Show(), Pictures(3, L"p1.jpg"));
        EXPECT_EQ(run.Next(), Pictures(3, L"p2.jpg"));
        EXPECT_EQ(run.Step(Kind::Next, 1).outcome, Outcome::NotPerMonitor);
        EXPECT_EQ(run.Step(Kind::Previous, 0).outcome, Outcome::NotPerMonitor);
        EXPECT_EQ(run.state.shown, Pictures{L"p2.jpg"});
    }
}

TEST(SlideshowModes, OneChangesOneMonitorEachTickInTurn) {
    Slides run(MonitorMode::One, PictureOrder::Sequential, 6);
    EXPECT_EQ(run.Show(), (Pictures{L"p1.jpg", L"p2.jpg", L"p3.jpg"}));
    EXPECT_EQ(run.Next(), (Pictures{L"p4.jpg", L"p2.jpg", L"p3.jpg"}));
    EXPECT_EQ(run.Next(), (Pictures{L"p4.jpg", L"p5.jpg", L"p3.jpg"}));
    EXPECT_EQ(run.Next(), (Pictures{L"p4.jpg", L"p5.jpg", L"p6.jpg"}));
    EXPECT_EQ(run.Next(), (Pictures{L"p1.jpg", L"p5.jpg", L"p6.jpg"}));
}

// "next --monitor N": that monitor alone, with a picture no other monitor shows.
TEST(SlideshowModes, NextForOneMonitorChangesOnlyThatOne) {
    Slides run(MonitorMode::Each, PictureOrder::Sequential, 6);
    run.Show();
    run.state.sequenceLast = L"p1.jpg";  // the next in order is on monitor 2
    EXPECT_EQ(run.Next(2), (Pictures{L"p1.jpg", L"p2.jpg", L"p4.jpg"}));
    EXPECT_EQ(run.Step(Kind::Next, 3).outcome, Outcome::NoSuchMonitor);
}

// Back to exactly the pictures shown before, forward again to where it was, then on.
TEST(SlideshowHistory, PreviousWalksBackAndNextForwardAgain) {
    Slides run(MonitorMode::Each, PictureOrder::Shuffle, 30);
    const Pictures first = run.Show(), second = run.Next(), third = run.Next();
    EXPECT_EQ(run.Previous(), second);
    EXPECT_EQ(run.Previous(), first);
    EXPECT_EQ(run.Step(Kind::Previous).outcome, Outcome::NoHistory);
    EXPECT_EQ(run.state.shown, first);
    EXPECT_EQ(run.Next(), second);
    EXPECT_EQ(run.Next(), third);
    const Pictures fourth = run.Next();
    for (std::size_t m = 0; m < 3; ++m) EXPECT_NE(fourth[m], third[m]);
    EXPECT_EQ(run.Previous(), third);
}

TEST(SlideshowHistory, EachMonitorGoesBackOnItsOwn) {
    Slides run(MonitorMode::Each, PictureOrder::Sequential, 30);
    const Pictures first = run.Show();   // p1 p2 p3
    const Pictures second = run.Next();  // p4 p5 p6
    const Pictures third = run.Next(1);  // p4 p7 p6
    EXPECT_EQ(run.Previous(0), (Pictures{first[0], third[1], third[2]}));
    // Without a monitor the latest change left goes back: monitor 1's.
    EXPECT_EQ(run.Previous(), (Pictures{first[0], second[1], third[2]}));
    EXPECT_EQ(run.Previous(1), (Pictures{first[0], first[1], third[2]}));
    EXPECT_EQ(run.Next(0), (Pictures{second[0], first[1], third[2]}));
}

// The mode "one" goes back on the monitor that changed last.
TEST(SlideshowHistory, OneModeGoesBackInTheOrderOfTheChanges) {
    Slides run(MonitorMode::One, PictureOrder::Sequential, 30);
    const Pictures first = run.Show();
    run.Next();
    const Pictures second = run.Next();
    EXPECT_EQ(run.Previous(), (Pictures{second[0], first[1], first[2]}));
    EXPECT_EQ(run.Previous(), first);
    EXPECT_EQ(run.Next(), (Pictures{second[0], first[1], first[2]}));
}

TEST(SlideshowHistory, KeepsTheLatestChangesOnly) {
    Slides run(MonitorMode::Same, PictureOrder::Sequential, 500);
    Pictures shown = {run.Show()[0]};
    for (std::size_t i = 0; i < kHistoryChanges + 50; ++i) shown.push_back(run.Next()[0]);
    EXPECT_EQ(run.state.back.size(), kHistoryChanges);
    for (std::size_t back = 1; back <= kHistoryChanges; ++back)
        EXPECT_EQ(run.Previous()[0], shown[shown.size() - 1 - back]) << back;
    EXPECT_EQ(run.Step(Kind::Previous).outcome, Outcome::NoHistory);
}

TEST(SlideshowSkipping, UnreadablePicturesArePassedOverAndNoted) {
    Slides run(MonitorMode::Each, PictureOrder::Sequential, 6);
    run.unreadable = {L"p2.jpg", L"p5.jpg"};
    const SlideshowPlan plan = run.Step(Kind::Show);
    EXPECT_EQ(plan.pictures, (Pictures{L"p1.jpg", L"p3.jpg", L"p4.jpg"}));
    EXPECT_EQ(plan.skipped, Pictures{L"p2.jpg"});
    EXPECT_EQ(run.Next(), (Pictures{L"p6.jpg", L"p1.jpg", L"p3.jpg"}));
    EXPECT_EQ(run.state.skipped, (Pictures{L"p5.jpg", L"p2.jpg"}));  // newest last
    // Asked once per plan, however often a picture comes up in it.
    EXPECT_EQ(std::count(run.asked.begin(), run.asked.end(), L"p5.jpg"), 1);
}

TEST(SlideshowSkipping, NothingShowableIsAClearOutcome) {
    Slides run(MonitorMode::Each, PictureOrder::Shuffle, 3);
    const Pictures shown = run.Show();
    run.unreadable = {L"p1.jpg", L"p2.jpg", L"p3.jpg"};
    const SlideshowPlan plan = run.Step(Kind::Next);
    EXPECT_EQ(plan.outcome, Outcome::NothingShowable);
    EXPECT_EQ(plan.pictures, shown);  // nothing changed on the screen
    run.pool.clear();
    EXPECT_EQ(run.Step(Kind::Next).outcome, Outcome::EmptyPool);
}

// A picture of the history that cannot be read any more is passed over, not shown.
TEST(SlideshowSkipping, PreviousPassesOverPicturesThatAreGone) {
    Slides run(MonitorMode::Same, PictureOrder::Sequential, 5);
    run.Show();
    run.Next();
    run.Next();
    run.unreadable = {L"p2.jpg"};
    const SlideshowPlan plan = run.Step(Kind::Previous);
    EXPECT_EQ(plan.pictures[0], L"p1.jpg");
    EXPECT_EQ(plan.skipped, Pictures{L"p2.jpg"});
}

// A lane stays with its monitor where it still is; a monitor that comes gets a picture of
// its own, and the history of the one that left goes with it.
TEST(SlideshowMonitors, ContinuesOnTheNewMonitors) {
    Slides run(MonitorMode::Each, PictureOrder::Shuffle, 20);
    run.Show();
    const Pictures docked = run.Next();
    run.monitors = {kAbove, kPrimary};
    SlideshowPlan plan = run.Step(Kind::Show);
    EXPECT_EQ(plan.outcome, Outcome::Unchanged);
    EXPECT_EQ(plan.pictures, (Pictures{docked[2], docked[0]}));
    run.monitors = {kPrimary, kLeft, kAbove};
    plan = run.Step(Kind::Show);
    EXPECT_EQ(plan.outcome, Outcome::Changed);
    EXPECT_EQ(plan.pictures[0], docked[0]);
    EXPECT_EQ(plan.pictures[2], docked[2]);
    EXPECT_TRUE(AllDifferent(plan.pictures));
    EXPECT_FALSE(plan.pictures[1].empty());
    for (const SlideshowChange& change : run.state.back) {
        for (const LaneStep& step : change) EXPECT_NE(step.lane, 1);
    }
}

// Stored and read between every step, the slideshow goes on exactly as without a restart.
TEST(SlideshowState, ARestartChangesNothing) {
    Slides kept(MonitorMode::Each, PictureOrder::Shuffle, 11, 7);
    Slides restarted(MonitorMode::Each, PictureOrder::Shuffle, 11, 7);
    kept.Show();
    restarted.Show();
    for (int i = 0; i < 12; ++i) {
        const auto read = ParseSlideshowState(SlideshowStateText(restarted.state));
        ASSERT_TRUE(std::holds_alternative<SlideshowState>(read));
        restarted.state = std::get<SlideshowState>(read);
        const Kind kind = i % 4 == 3 ? Kind::Previous : Kind::Next;
        EXPECT_EQ(restarted.Step(kind).pictures, kept.Step(kind).pictures) << i;
    }
    EXPECT_EQ(restarted.state, kept.state);
}

TEST(SlideshowState, TheLastChangeIsTheTimeOfAChosenChange) {
    Slides run(MonitorMode::Each, PictureOrder::Sequential, 10);
    run.Show();
    const SlideshowTime shown = run.state.lastChange;
    EXPECT_EQ(shown, run.now);
    run.monitors = {kPrimary};
    run.Show();
    EXPECT_EQ(run.state.lastChange, shown);  // a new layout is no change of pictures
    run.Next();
    EXPECT_EQ(run.state.lastChange, run.now);
}

}  // namespace
}  // namespace tessera
