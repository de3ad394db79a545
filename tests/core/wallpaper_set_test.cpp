// Remembered sets: the name of a display configuration, a document remembered against the
// monitors' identities, the set file read back whole or refused, and the folder's limits.
#include "core/sets/wallpaper_set.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/sets/set_file.h"
#include "core/sets/set_limits.h"

namespace tessera {
namespace {

// Three monitors keyed A, B and C: A at the origin, B to its left, C above it.
const DisplayConfiguration kThree({{L"A", {0, 0, 1920, 1080}},
                                   {L"B", {-1280, 0, 0, 1024}},
                                   {L"C", {0, -768, 1024, 0}}});

TEST(DisplayConfiguration, IsNamedAfterItsMonitorsWhateverTheirOrder) {
    // Listing the same monitors in another order keeps the name. Moving one monitor or swapping a
    // key changes the name, and names are expected to be 16 characters long.
    const DisplayConfiguration reordered(
        {{L"C", {0, -768, 1024, 0}}, {L"A", {0, 0, 1920, 1080}}, {L"B", {-1280, 0, 0, 1024}}});
    EXPECT_TRUE(reordered.SameAs(kThree));
    EXPECT_EQ(reordered.Name(), kThree.Name());
    EXPECT_EQ(kThree.Name().size(), 16u);
    const DisplayConfiguration moved(
        {{L"A", {0, 0, 1920, 1080}}, {L"B", {-1280, 56, 0, 1080}}, {L"C", {0, -768, 1024, 0}}});
    const DisplayConfiguration otherMonitor(
        {{L"A", {0, 0, 1920, 1080}}, {L"D", {-1280, 0, 0, 1024}}, {L"C", {0, -768, 1024, 0}}});
    EXPECT_NE(moved.Name(), kThree.Name());
    EXPECT_NE(otherMonitor.Name(), kThree.Name());
    // PrimaryIndex is expected to be 0, A's index. IndexOf gives -1 for a key not in the
    // configuration.
    EXPECT_EQ(kThree.PrimaryIndex(), 0);
    EXPECT_EQ(kThree.IndexOf(L"C"), 2);
    EXPECT_EQ(kThree.IndexOf(L"D"), -1);
}

// Each of the three monitors exercises something a set must keep. Monitor 0 holds a file with an
// orientation, a tile offset from origin 2 and non-default colours. Monitor 1 holds a blank
// picture spanning with a per-monitor tile origin and a physical desk. Monitor 2 holds a pixels
// source.
WallpaperDocument ThreeMonitorDocument() {
    WallpaperDocument document;
    document.Reset(
        TMyScreen(std::vector<Rect>{{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}, {0, -768, 1024, 0}}),
        kDesktopBackgroundRef);
    document.Show(0, {.source = {.kind = PictureSource::Kind::File,
                                 .path = L"C:\\写真\\a b.jpg",
                                 .orientation = codecs::Orientation::TurnedRight()},
                      .params = {.Style = DisplayStyle::Tile,
                                 .BackgroundColor = MakeRgb(10, 20, 30),
                                 .Position = ImagePosition::Offset,
                                 .Origin = 2,
                                 .OffsetX = -30,
                                 .OffsetY = 15,
                                 .OutsideColor = kWhite}});
    document.Show(1, {.source = PictureSource::Blank(MakeRgb(1, 2, 3), {300, 200}),
                      .params = {.Style = DisplayStyle::Span,
                                 .Origin = kTileOriginEachMonitor,
                                 .Physical = PhysicalDesk(3)}});
    document.Show(2, {.source = PictureSource::Pixels(), .params = {.Style = DisplayStyle::Cover}});
    return document;
}

TEST(RememberDocument, KeepsTheTileOriginAndTheDeskByIdentity) {
    // Origin 2 is expected to be stored as C, the key of monitor 2, and kTileOriginEachMonitor is
    // kept as is. The desk is replaced by a flag. The pixels monitor gets a part file named from
    // the configuration name, 42 and its 1-based number 3.
    const WallpaperSet set = RememberDocument(ThreeMonitorDocument(), kThree, MakeRgb(9, 8, 7), 42);
    ASSERT_EQ(set.monitors.size(), 3u);
    EXPECT_EQ(set.monitors[0].originKey, L"C");
    EXPECT_EQ(set.monitors[1].params.Origin, kTileOriginEachMonitor);
    EXPECT_TRUE(set.monitors[1].physical);
    EXPECT_TRUE(set.monitors[1].params.Physical.empty());
    EXPECT_EQ(set.monitors[2].part, kThree.Name() + L"-42-3.png");
    EXPECT_EQ(set.Configuration().Name(), kThree.Name());

    // On two of the monitors, listed the other way round: C is first now, A gone.
    const DisplayConfiguration two({{L"C", {0, 0, 1024, 768}}, {L"B", {-1280, 0, 0, 1024}}});
    // RecipeOn is expected to map the key C to its index in the new configuration (0 here) and to
    // leave a monitor without the flag deskless. A monitor remembered as physical gets the current
    // desk. Once C is gone, the origin falls back to kTileOriginDefault.
    const PhysicalDesk desk(2, PhysicalMonitor{.screen = {300, 200}});
    EXPECT_EQ(RecipeOn(set.monitors[0], two, desk).params.Origin, 0);
    EXPECT_TRUE(RecipeOn(set.monitors[0], two, desk).params.Physical.empty());
    EXPECT_EQ(RecipeOn(set.monitors[1], two, desk).params.Physical, desk);
    const DisplayConfiguration withoutC({{L"A", {0, 0, 1920, 1080}}});
    EXPECT_EQ(RecipeOn(set.monitors[0], withoutC, {}).params.Origin, kTileOriginDefault);
    // Remembering a three-monitor document against a two-monitor configuration throws
    // std::invalid_argument.
    EXPECT_THROW(RememberDocument(ThreeMonitorDocument(), two, 0, 1), std::invalid_argument);
}

TEST(SetFile, ReadsBackWhatWasWritten) {
    const WallpaperSet set = RememberDocument(ThreeMonitorDocument(), kThree, MakeRgb(9, 8, 7), 42);
    const auto read = ParseSetFile(SetFileText(set));
    // On failure only the length of the returned message is printed.
    ASSERT_TRUE(std::holds_alternative<WallpaperSet>(read)) << std::get<std::wstring>(read).size();
    EXPECT_EQ(std::get<WallpaperSet>(read), set);
}

// Any cut leaves out the check; any changed character fails it.
TEST(SetFile, RefusesAFileCutShortOrChanged) {
    const std::wstring text =
        SetFileText(RememberDocument(ThreeMonitorDocument(), kThree, MakeRgb(9, 8, 7), 42));
    // Takes a prefix every 37 characters, stopping before the last two; each prefix must give the
    // not-finished message.
    for (std::size_t cut = 0; cut + 2 < text.size(); cut += 37) {
        const auto read = ParseSetFile(std::wstring_view(text).substr(0, cut));
        ASSERT_TRUE(std::holds_alternative<std::wstring>(read)) << "cut at " << cut;
        EXPECT_EQ(std::get<std::wstring>(read), L"最後まで書かれていません");
    }
    // Changes every 23rd character before the check section, skipping line breaks. A '1' becomes
    // '2' and anything else becomes '1', and every change must be refused.
    for (std::size_t at = 0; at < text.find(L"[Check]"); at += 23) {
        std::wstring changed = text;
        if (changed[at] == L'\r' || changed[at] == L'\n') continue;
        changed[at] = changed[at] == L'1' ? L'2' : L'1';
        const auto read = ParseSetFile(changed);
        ASSERT_TRUE(std::holds_alternative<std::wstring>(read)) << "changed at " << at;
    }
}

// A file whose check holds but whose values would reach outside the folder or make no
// sense is refused all the same.
TEST(SetFile, RefusesValuesOutOfPlace) {
    struct Case {
        const wchar_t* what;
        void (*spoil)(WallpaperSet&);
        const wchar_t* reason;
    };
    // Each case spoils one value of a valid set and writes it with SetFileText, so the check
    // matches. The expected reason names the 1-based monitor section or the duplicate key.
    const Case cases[] = {
        {L"part in another folder", [](WallpaperSet& s) { s.monitors[0].part = L"..\\x.png"; },
         L"[Monitor1] の Part が正しくありません"},
        {L"part of another kind", [](WallpaperSet& s) { s.monitors[1].part = L"x.bmp"; },
         L"[Monitor2] の Part が正しくありません"},
        {L"style beyond Span",
         [](WallpaperSet& s) { s.monitors[2].params.Style = static_cast<DisplayStyle>(9); },
         L"[Monitor3] の Style が正しくありません"},
        {L"same monitor twice", [](WallpaperSet& s) { s.monitors[2].monitor.key = L"A"; },
         L"同じモニターが二度あります"},
        {L"empty monitor",
         [](WallpaperSet& s) {
             // Left equals right, so the rectangle has no width.
             s.monitors[1].monitor.bounds = {5, 5, 5, 9};
         },
         L"[Monitor2] の Bounds が正しくありません"},
    };
    for (const Case& c : cases) {
        WallpaperSet set = RememberDocument(ThreeMonitorDocument(), kThree, 0, 1);
        c.spoil(set);
        const auto read = ParseSetFile(SetFileText(set));
        ASSERT_TRUE(std::holds_alternative<std::wstring>(read)) << c.what;
        EXPECT_EQ(std::get<std::wstring>(read), c.reason);
    }
}

TEST(SetsToDrop, DropsTheLeastRecentlyShownUntilTheRestFit) {
    // The second number orders recency: the larger it is, the more recent the set. The third
    // number is the set's size.
    const std::vector<StoredSetSize> sets = {
        {L"new", 30, 100}, {L"old", 10, 100}, {L"middle", 20, 100}, {L"just-set", 5, 100}};
    // With room for 4 sets and 400, nothing goes. With room for 2, the oldest two go and just-set
    // stays although its number is lowest. A limit of 250 drops old and middle, leaving 200.
    // Limits of 1 and 0 drop all but just-set.
    EXPECT_EQ(SetsToDrop(sets, L"just-set", 4, 400), std::vector<std::wstring>{});
    EXPECT_EQ(SetsToDrop(sets, L"just-set", 2, 400),
              (std::vector<std::wstring>{L"old", L"middle"}));
    EXPECT_EQ(SetsToDrop(sets, L"just-set", 10, 250),
              (std::vector<std::wstring>{L"old", L"middle"}));
    EXPECT_EQ(SetsToDrop(sets, L"just-set", 1, 0),
              (std::vector<std::wstring>{L"old", L"middle", L"new"}));
}

}  // namespace
}  // namespace tessera
