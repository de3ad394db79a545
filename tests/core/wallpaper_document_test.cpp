// The wallpaper document: what each monitor shows.
#include "core/wallpaper_document.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessera {
namespace {

TEST(WallpaperDocument, ShowsARecipeOnOneMonitorOrOnAll) {
    // The second monitor lies left of the first at negative x. Reset gives every monitor a plain
    // background recipe in the given colour.
    const TMyScreen screen(std::vector<Rect>{{0, 0, 100, 50}, {-80, 0, 0, 60}});
    WallpaperDocument document;
    document.Reset(screen, MakeRgb(1, 2, 3));
    ASSERT_EQ(document.MonitorCount(), 2);
    EXPECT_EQ(document.Monitors()[1], (Rect{-80, 0, 0, 60}));
    EXPECT_EQ(document.Recipe(1), MonitorRecipe::Background(MakeRgb(1, 2, 3)));

    const MonitorRecipe photo{.source = PictureSource::File(L"C:\\a.jpg"),
                              .params = {.Style = DisplayStyle::Cover}};
    document.Show(1, photo);
    EXPECT_EQ(document.Recipe(0), MonitorRecipe::Background(MakeRgb(1, 2, 3)));
    EXPECT_EQ(document.Recipe(1), photo);
    // Index -1 shows the recipe on every monitor. A pixels source is expected not to be
    // redrawable.
    document.Show(-1, MonitorRecipe{.source = PictureSource::Pixels()});
    EXPECT_FALSE(document.Recipe(0).source.CanRedraw());
    EXPECT_FALSE(document.Recipe(1).source.CanRedraw());
    // An index past the last monitor throws rather than being ignored.
    EXPECT_THROW(document.Recipe(2), std::out_of_range);
}

}  // namespace
}  // namespace tessera
