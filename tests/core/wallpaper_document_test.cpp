// The wallpaper document: what each monitor shows, and the turn of a source after the
// page's flips and rotations as one orientation code.
#include "core/wallpaper_document.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/codecs/orientation.h"

namespace tessera {
namespace {

// A 3 x 2 picture whose pixels are all different, so any turn shows.
PixelImage Numbered() {
    PixelImage image(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) image.View().At(x, y)[0] = static_cast<std::uint8_t>(y * 3 + x);
    }
    return image;
}

PixelImage Turned(const PixelImage& from, int orientation) {
    const Size size = codecs::OrientedSize({from.Width(), from.Height()}, orientation);
    PixelImage to(size.width, size.height);
    codecs::OrientPixels(from.View(), to.View(), orientation);
    return to;
}

std::vector<int> Values(const PixelImage& image) {
    std::vector<int> values;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) values.push_back(image.View().At(x, y)[0]);
    }
    return values;
}

// Every pair of page transforms (flips 2 and 4, rotations 6, 8 and 3) on top of every
// orientation: one code must turn the picture as the two steps do.
TEST(ThenOrientation, TurnsAsBothStepsDo) {
    const PixelImage picture = Numbered();
    for (int first = 1; first <= 8; ++first) {
        for (int then : {2, 4, 6, 8, 3, 1}) {
            const PixelImage stepwise = Turned(Turned(picture, first), then);
            const PixelImage atOnce = Turned(picture, ThenOrientation(first, then));
            EXPECT_EQ(Values(atOnce), Values(stepwise)) << first << " then " << then;
            EXPECT_EQ(atOnce.Width(), stepwise.Width()) << first << " then " << then;
        }
    }
}

TEST(WallpaperDocument, ShowsARecipeOnOneMonitorOrOnAll) {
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
    document.Show(-1, MonitorRecipe{.source = PictureSource::Pixels()});
    EXPECT_FALSE(document.Recipe(0).source.CanRedraw());
    EXPECT_FALSE(document.Recipe(1).source.CanRedraw());
    EXPECT_THROW(document.Recipe(2), std::out_of_range);
}

}  // namespace
}  // namespace tessera
