#include "core/stand_in.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/resample.h"

namespace tessera {
namespace {

// Primary 1920 x 1080, one on its left, one above it: edges at odd multiples of the scales.
const std::vector<Rect> kThree{{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}, {0, -768, 1024, 0}};

TEST(ScaledScreen, MonitorsThatTouchStillTouchAndThePrimaryStaysAtTheOrigin) {
    for (const double scale : {0.3, 0.25, 0.0917}) {
        SCOPED_TRACE(scale);
        const TMyScreen scaled = ScaledScreen(TMyScreen(kThree), scale);
        ASSERT_EQ(scaled.MonitorCount(), 3);
        const Rect primary = scaled.Monitors(0).BoundsRect();
        const Rect left = scaled.Monitors(1).BoundsRect();
        const Rect above = scaled.Monitors(2).BoundsRect();
        EXPECT_EQ(primary.TopLeft(), (Point{0, 0}));
        EXPECT_EQ(left.right, primary.left);
        EXPECT_EQ(above.bottom, primary.top);
        EXPECT_NEAR(primary.Width(), 1920 * scale, 1.0);
        EXPECT_NEAR(left.left, -1280 * scale, 1.0);
        EXPECT_NEAR(above.Height(), 768 * scale, 1.0);
    }
}

// Smooth colours with a pattern coarse enough to survive a reduction to a quarter.
PixelImage Gradient(int width, int height) {
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.View().At(x, y);
            p[0] = static_cast<std::uint8_t>(x * 255 / width);
            p[1] = static_cast<std::uint8_t>(y * 255 / height);
            p[2] = static_cast<std::uint8_t>((x / 100 + y / 100) % 2 ? 200 : 50);
        }
    }
    return image;
}

PixelImage Reduced(const PixelImage& image, Size size) {
    PixelImage reduced(size.width, size.height);
    StretchSmooth(reduced.View(), {0, 0, size.width, size.height}, image.View());
    return reduced;
}

double MeanDifference(const PixelImage& a, const PixelImage& b) {
    long long sum = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width() * 3; ++x)
            sum += std::abs(a.View().Row(y)[x] - b.View().Row(y)[x]);
    }
    return static_cast<double>(sum) / (a.Width() * 3.0 * a.Height());
}

// A stand-in drawn from a reduced picture is what the exact image reduced alike looks like,
// within what resampling in another order changes (a mean difference near 1 of 255; a
// picture placed by its unscaled size or offsets, or tiles of the wrong size, differ by 17
// to 58): every style, the positions that place the picture by its size or by offsets, the
// tiles' origin.
TEST(DrawMonitorsScaled, LooksLikeTheExactImageReducedAlike) {
    struct Case {
        const char* name;
        WallpaperParams params;
    };
    const Color background = MakeRgb(0, 90, 180), outside = MakeRgb(255, 255, 0);
    const auto layout = [&](DisplayStyle style, ImagePosition position = ImagePosition::Default) {
        return WallpaperParams{.Style = style,
                               .BackgroundColor = background,
                               .Position = position,
                               .OutsideColor = outside};
    };
    WallpaperParams offset = layout(DisplayStyle::Center, ImagePosition::Offset);
    offset.OffsetX = 400, offset.OffsetY = -120;
    WallpaperParams tiledFromLeft = layout(DisplayStyle::Tile);
    tiledFromLeft.Origin = 1;
    const Case cases[] = {
        {"center", layout(DisplayStyle::Center)},
        {"tile", layout(DisplayStyle::Tile)},
        {"tile from the left monitor", tiledFromLeft},
        {"stretch", layout(DisplayStyle::Stretch)},
        {"contain, bottom right", layout(DisplayStyle::Contain, ImagePosition::BottomRight)},
        {"cover", layout(DisplayStyle::Cover)},
        {"span", layout(DisplayStyle::Span)},
        {"center at an offset", offset},
    };
    const TMyScreen screen(kThree);
    const PixelImage picture = Gradient(800, 600);
    constexpr double kScale = 0.25;
    const TMyScreen scaled = ScaledScreen(screen, kScale);
    const Size standInSize{scaled.DesktopWidth(), scaled.DesktopHeight()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelImage exact(screen.DesktopWidth(), screen.DesktopHeight());
        FillOutsideMonitors(exact.View(), screen, outside);
        DrawMonitors(exact.View(), picture.View(), c.params, screen);
        PixelImage standIn(standInSize.width, standInSize.height);
        // From a picture smaller than the scaled one, as a DCT-reduced decode may be.
        DrawMonitorsScaled(standIn.View(), Reduced(picture, {150, 113}).View(), {800, 600},
                           c.params, screen, kScale);
        EXPECT_LT(MeanDifference(standIn, Reduced(exact, standInSize)), 3.0);
    }
}

}  // namespace
}  // namespace tessera
