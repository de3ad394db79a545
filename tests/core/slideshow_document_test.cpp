// What the publishing service gets for a slideshow step, and the pool it draws from.
#include "core/slideshow/slideshow_document.h"
#include "core/slideshow/slideshow_pool.h"

#include <gtest/gtest.h>

namespace tessera {
namespace {

// Three monitor rectangles: a 1920 x 1080 one at the origin, one to its left and one above it, so
// negative coordinates are covered.
const TMyScreen kThree({{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}, {0, -768, 1024, 0}});

// Position and background are set to values other than their defaults so the test can see them
// carried into each recipe.
SlideshowSettings Settings(MonitorMode mode, DisplayStyle style) {
    SlideshowSettings settings;
    settings.monitors = mode;
    settings.style = style;
    settings.position = ImagePosition::Top;
    settings.background = MakeRgb(1, 2, 3);
    return settings;
}

TEST(SlideshowDocument, EachMonitorItsPictureOrItsBackground) {
    const WallpaperDocument document = SlideshowDocument(
        Settings(MonitorMode::Each, DisplayStyle::Contain), {L"a.jpg", L"", L"c.jpg"}, kThree, {});
    ASSERT_EQ(document.MonitorCount(), 3);
    EXPECT_EQ(document.Recipe(0).source, PictureSource::File(L"a.jpg"));
    EXPECT_EQ(document.Recipe(0).params.Style, DisplayStyle::Contain);
    EXPECT_EQ(document.Recipe(0).params.Position, ImagePosition::Top);
    EXPECT_EQ(document.Recipe(1), MonitorRecipe::Background(MakeRgb(1, 2, 3)));
    EXPECT_EQ(document.Recipe(2).source, PictureSource::File(L"c.jpg"));
}

// The whole-desktop style belongs to the mode that spans; elsewhere each monitor is filled.
TEST(SlideshowDocument, OnlyTheSpanModeSpansTheDesktop) {
    const PhysicalDesk desk(3);
    SlideshowSettings span = Settings(MonitorMode::Span, DisplayStyle::Center);
    span.physical = true;
    // With physical set, every recipe gets the Span style and carries the given desk. Clearing
    // physical leaves Physical empty even though a desk was passed.
    const WallpaperDocument spanned =
        SlideshowDocument(span, {L"w.jpg", L"w.jpg", L"w.jpg"}, kThree, desk);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(spanned.Recipe(i).params.Style, DisplayStyle::Span);
        EXPECT_EQ(spanned.Recipe(i).params.Physical, desk);
    }
    span.physical = false;
    EXPECT_TRUE(SlideshowDocument(span, {L"w.jpg", L"w.jpg", L"w.jpg"}, kThree, desk)
                    .Recipe(0)
                    .params.Physical.empty());
    const WallpaperDocument same =
        SlideshowDocument(Settings(MonitorMode::Same, DisplayStyle::Span),
                          {L"w.jpg", L"w.jpg", L"w.jpg"}, kThree, desk);
    // In Same mode a Span style is turned into Cover, and no desk is attached.
    EXPECT_EQ(same.Recipe(1).params.Style, DisplayStyle::Cover);
    EXPECT_TRUE(same.Recipe(1).params.Physical.empty());
}

// A folder's own pictures come before those of its sub-folders.
TEST(SlideshowPool, EachPictureOnceInNaturalOrder) {
    // The second "写真2" differs only in letter case and is dropped, as is the empty path. Numbers
    // compare by value, so 2 precedes 10.
    EXPECT_EQ(
        NaturalPool(
            {L"C:\\写真10.jpg", L"C:\\a\\写真1.jpg", L"C:\\写真2.jpg", L"c:\\写真2.JPG", L""}),
        (std::vector<std::wstring>{L"C:\\写真2.jpg", L"C:\\写真10.jpg", L"C:\\a\\写真1.jpg"}));
}

}  // namespace
}  // namespace tessera
