// The whole-desktop style on the desk. A grid picture is composed across the `left` and
// `three` layouts with unequal densities and frames; the colour at each cell's centre, as
// each monitor shows it, must be the colour of the picture at the point of the desk behind
// that pixel, worked out here from the desk alone. With equal densities, no frames and the
// Windows arrangement, the pixels are those of the plain style.
#include "core/desk/physical_span.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/compose.h"
#include "support/desk_grid.h"
#include "support/layouts.h"

namespace tessera {
namespace {

// kOutside fills the desktop parts no monitor covers; Compose paints it before the monitors, so
// those parts hold the same colour in both composes the second test compares.
constexpr Color kBackground = MakeRgb(10, 20, 30);
constexpr Color kOutside = MakeRgb(250, 240, 230);

// Square cells of one colour each, no two neighbours alike.
PixelImage GridPicture(int width, int height, int cell) {
    // Pixels are stored blue, green, red in byte order, the layout ColorAt reads back. Each pixel
    // takes the colour of cell (x / cell, y / cell), so with cell 40 the pixel (85, 3) belongs to
    // column 2, row 0.
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = testing::GridCellColor(x / cell, y / cell);
            std::uint8_t* p = image.View().At(x, y);
            p[0] = BlueOf(c), p[1] = GreenOf(c), p[2] = RedOf(c);
        }
    }
    return image;
}

// Reverses the byte order GridPicture writes, giving a Color comparable with GridCellColor.
Color ColorAt(const PixelImage& image, int x, int y) {
    const std::uint8_t* p = image.View().At(x, y);
    return MakeRgb(p[2], p[1], p[0]);
}

// The canvas spans the whole desktop with its pixel (0, 0) at the desktop's top-left corner, so
// callers subtract DesktopLeft and DesktopTop from screen coordinates. Areas outside every monitor
// are filled first, and DrawMonitors then paints each monitor over them.
PixelImage Compose(const PixelImage& picture, const WallpaperParams& params,
                   const TMyScreen& screen) {
    PixelImage composed(screen.DesktopWidth(), screen.DesktopHeight());
    FillOutsideMonitors(composed.View(), screen, kOutside);
    DrawMonitors(composed.View(), picture.View(), params, screen);
    return composed;
}

TEST(PhysicalSpan, EveryCellCentreShowsThePictureBehindItsPixel) {
    struct Picture {
        int width, height, cell;
    } const pictures[] = {{1600, 1000, 40}, {6000, 4000, 150}};  // enlarged, reduced
    for (const testing::TestDesk& desk : testing::UnequalDesks()) {
        const TMyScreen screen(desk.monitors);
        const WallpaperParams params{.Style = DisplayStyle::Span,
                                     .BackgroundColor = kBackground,
                                     .OutsideColor = kOutside,
                                     .Physical = desk.physical};
        for (const Picture& p : pictures) {
            const PixelImage composed =
                Compose(GridPicture(p.width, p.height, p.cell), params, screen);
            // Cell centres are counted per monitor; the check below demands more than 20 on each,
            // so a monitor whose cells the helper never visits cannot pass unchecked.
            std::vector<int> checked(desk.monitors.size(), 0);
            testing::ForEachVisibleCellCentre(
                desk.monitors, desk.physical, {p.width, p.height}, p.cell,
                [&](std::size_t monitor, int column, int row, Point pixel) {
                    // A failed ASSERT returns from this callback only, before the count below, so
                    // a wrong cell is reported but not counted toward the monitor's 20.
                    ASSERT_EQ(ColorAt(composed, pixel.x - screen.DesktopLeft(),
                                      pixel.y - screen.DesktopTop()),
                              testing::GridCellColor(column, row))
                        << desk.name << " " << p.width << " monitor " << monitor + 1 << " cell "
                        << column << "," << row;
                    ++checked[monitor];
                });
            for (std::size_t i = 0; i < checked.size(); ++i)
                EXPECT_GT(checked[i], 20) << desk.name << " monitor " << i + 1;
        }
    }
}

TEST(PhysicalSpan, EqualDensitiesWithoutFramesGiveThePlainStylesPixels) {
    const PixelImage picture = GridPicture(1000, 777, 37);
    for (const testing::DisplayLayout& layout : testing::AllLayouts()) {
        const std::vector<Rect>& monitors = layout.monitors;
        const TMyScreen screen(monitors);
        // The desk repeats what the plain style assumes: each screen at the nominal size for its
        // pixels, no frames, and places from the Windows arrangement, which the layout tests show
        // equals the pixel arrangement in millimetres.
        PhysicalDesk desk;
        std::vector<MmSize> screens;
        for (const Rect& r : monitors)
            screens.push_back(NominalScreenSize({r.Width(), r.Height()}));
        const std::vector<MmPoint> places =
            WindowsArrangement(monitors, screens, std::vector<Bezel>(monitors.size()));
        for (std::size_t i = 0; i < monitors.size(); ++i)
            desk.push_back({screens[i], {}, places[i]});
        // Offset is included with offsets on both axes, so position and offsets must carry over
        // unchanged once a desk is attached.
        for (ImagePosition position :
             {ImagePosition::Default, ImagePosition::BottomRight, ImagePosition::Offset}) {
            WallpaperParams plain{.Style = DisplayStyle::Span,
                                  .BackgroundColor = kBackground,
                                  .Position = position,
                                  .OffsetX = -333,
                                  .OffsetY = 71,
                                  .OutsideColor = kOutside};
            WallpaperParams onDesk = plain;
            onDesk.Physical = desk;
            const PixelImage expected = Compose(picture, plain, screen);
            const PixelImage actual = Compose(picture, onDesk, screen);
            // Copies stride times height bytes, so any bytes past each row's pixels must match
            // too, not only the visible ones.
            const auto bytes = [](const PixelImage& image) {
                const Bgr24View v = image.View();
                return std::vector<std::uint8_t>(v.data, v.data + v.stride * v.height);
            };
            EXPECT_EQ(bytes(actual), bytes(expected))
                << monitors.size() << " monitors, position " << static_cast<int>(position);
        }
    }
}

// Each step fixes one fault and checks the next: one entry for two monitors, then a second entry
// of zero width, then a negative left frame. Only with all three fixed does it return one target
// per monitor.
TEST(PhysicalSpan, RefusesADeskOfOtherMonitors) {
    const TMyScreen screen(std::vector<Rect>{{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}});
    WallpaperParams params{.Style = DisplayStyle::Span, .Physical = {{{531, 299}, {}, {0, 0}}}};
    EXPECT_THROW(PhysicalSpanTargets({800, 600}, params, screen), std::invalid_argument);
    params.Physical.push_back({{0, 301}, {}, {-400, 0}});  // no width
    EXPECT_THROW(PhysicalSpanTargets({800, 600}, params, screen), std::invalid_argument);
    params.Physical.back().screen.width = 376;
    params.Physical.back().bezel.left = -1;
    EXPECT_THROW(PhysicalSpanTargets({800, 600}, params, screen), std::invalid_argument);
    params.Physical.back().bezel.left = 0;
    EXPECT_EQ(PhysicalSpanTargets({800, 600}, params, screen).size(), 2u);
}

}  // namespace
}  // namespace tessera
