// The whole-desktop style on the desk. A grid picture is composed across the `left` and
// `three` layouts with unequal densities and frames; the colour at each cell's centre, as
// each monitor shows it, must be the colour of the picture at the point of the desk behind
// that pixel, worked out here from the desk alone. With equal densities, no frames and the
// Windows arrangement, the pixels are those of the plain style.
#include "core/desk/physical_span.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/compose.h"

namespace tessera {
namespace {

constexpr Color kBackground = MakeRgb(10, 20, 30);
constexpr Color kOutside = MakeRgb(250, 240, 230);

Color CellColor(int column, int row) {
    return MakeRgb(static_cast<std::uint8_t>(column * 53 % 256),
                   static_cast<std::uint8_t>(row * 97 % 256),
                   static_cast<std::uint8_t>((column + row) * 31 % 256));
}

// Square cells of one colour each, no two neighbours alike.
PixelImage GridPicture(int width, int height, int cell) {
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = CellColor(x / cell, y / cell);
            std::uint8_t* p = image.View().At(x, y);
            p[0] = BlueOf(c), p[1] = GreenOf(c), p[2] = RedOf(c);
        }
    }
    return image;
}

Color ColorAt(const PixelImage& image, int x, int y) {
    const std::uint8_t* p = image.View().At(x, y);
    return MakeRgb(p[2], p[1], p[0]);
}

PixelImage Compose(const PixelImage& picture, const WallpaperParams& params,
                   const TMyScreen& screen) {
    PixelImage composed(screen.DesktopWidth(), screen.DesktopHeight());
    FillOutsideMonitors(composed.View(), screen, kOutside);
    DrawMonitors(composed.View(), picture.View(), params, screen);
    return composed;
}

struct Desk {
    std::string name;
    std::vector<Rect> monitors;
    PhysicalDesk physical;
};

// `left` and `three` as Wine reports them, with screens of unlike densities (px/mm: 3.62,
// 3.40, 4.18), frames of their own on every side, and placed as people place them: the
// small monitor on the left standing on the desk like the primary (bottoms aligned, not the
// tops of the Windows arrangement), the one above moved a little to the right.
const std::vector<Desk>& Desks() {
    static const std::vector<Desk> desks = {
        {"left",
         {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}},
         {{{531, 299}, {12, 11, 13, 21}, {0, 0}}, {{376, 301}, {16, 15, 17, 24}, {-405, 1.5}}}},
        {"three",
         {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}, {0, -768, 1024, 0}},
         {{{531, 299}, {12, 11, 13, 21}, {0, 0}},
          {{376, 301}, {16, 15, 17, 24}, {-405, 1.5}},
          {{245, 184}, {9, 9, 9, 14}, {40.5, -207}}}},
    };
    return desks;
}

// Where the picture lies on the desk in millimetres, covering the box of every screen with
// its frame and centred in it, and where a point of the desk shows on a monitor.
struct DeskGeometry {
    double left = 0, top = 0, mmPerPixel = 0;

    DeskGeometry(const PhysicalDesk& desk, Size picture) {
        double boxLeft = 1e9, boxTop = 1e9, boxRight = -1e9, boxBottom = -1e9;
        for (const PhysicalMonitor& m : desk) {
            boxLeft = std::min(boxLeft, m.desk.x - m.bezel.left);
            boxTop = std::min(boxTop, m.desk.y - m.bezel.top);
            boxRight = std::max(boxRight, m.desk.x + m.screen.width + m.bezel.right);
            boxBottom = std::max(boxBottom, m.desk.y + m.screen.height + m.bezel.bottom);
        }
        mmPerPixel =
            std::max((boxRight - boxLeft) / picture.width, (boxBottom - boxTop) / picture.height);
        left = (boxLeft + boxRight - picture.width * mmPerPixel) / 2;
        top = (boxTop + boxBottom - picture.height * mmPerPixel) / 2;
    }
};

TEST(PhysicalSpan, EveryCellCentreShowsThePictureBehindItsPixel) {
    struct Picture {
        int width, height, cell;
    } const pictures[] = {{1600, 1000, 40}, {6000, 4000, 150}};  // enlarged, reduced
    for (const Desk& desk : Desks()) {
        const TMyScreen screen(desk.monitors);
        const WallpaperParams params{.Style = DisplayStyle::Span,
                                     .BackgroundColor = kBackground,
                                     .OutsideColor = kOutside,
                                     .Physical = desk.physical};
        for (const Picture& p : pictures) {
            const PixelImage composed =
                Compose(GridPicture(p.width, p.height, p.cell), params, screen);
            const DeskGeometry geometry(desk.physical, {p.width, p.height});
            std::vector<int> checked(desk.monitors.size(), 0);
            for (int row = 0; row < p.height / p.cell; ++row) {
                for (int column = 0; column < p.width / p.cell; ++column) {
                    const double x = geometry.left + (column + 0.5) * p.cell * geometry.mmPerPixel;
                    const double y = geometry.top + (row + 0.5) * p.cell * geometry.mmPerPixel;
                    for (std::size_t i = 0; i < desk.monitors.size(); ++i) {
                        const PhysicalMonitor& m = desk.physical[i];
                        const Rect& r = desk.monitors[i];
                        const double u = (x - m.desk.x) / m.screen.width;
                        const double v = (y - m.desk.y) / m.screen.height;
                        if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;  // not this screen
                        const int px = r.left + static_cast<int>(u * r.Width());
                        const int py = r.top + static_cast<int>(v * r.Height());
                        ASSERT_EQ(
                            ColorAt(composed, px - screen.DesktopLeft(), py - screen.DesktopTop()),
                            CellColor(column, row))
                            << desk.name << " " << p.width << " monitor " << i + 1 << " cell "
                            << column << "," << row;
                        ++checked[i];
                    }
                }
            }
            for (std::size_t i = 0; i < checked.size(); ++i)
                EXPECT_GT(checked[i], 20) << desk.name << " monitor " << i + 1;
        }
    }
}

TEST(PhysicalSpan, EqualDensitiesWithoutFramesGiveThePlainStylesPixels) {
    const std::vector<std::vector<Rect>> layouts = {
        {{0, 0, 1920, 1080}},
        {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}},
        {{0, 0, 1024, 768}, {0, -768, 1024, 0}},
        {{0, 0, 1920, 1080}, {-500, -1080, 1420, 0}},
        {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}, {0, -768, 1024, 0}},
    };
    const PixelImage picture = GridPicture(1000, 777, 37);
    for (const std::vector<Rect>& monitors : layouts) {
        const TMyScreen screen(monitors);
        PhysicalDesk desk;
        std::vector<MmSize> screens;
        for (const Rect& r : monitors)
            screens.push_back(NominalScreenSize({r.Width(), r.Height()}));
        const std::vector<MmPoint> places =
            WindowsArrangement(monitors, screens, std::vector<Bezel>(monitors.size()));
        for (std::size_t i = 0; i < monitors.size(); ++i)
            desk.push_back({screens[i], {}, places[i]});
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
            const auto bytes = [](const PixelImage& image) {
                const Bgr24View v = image.View();
                return std::vector<std::uint8_t>(v.data, v.data + v.stride * v.height);
            };
            EXPECT_EQ(bytes(actual), bytes(expected))
                << monitors.size() << " monitors, position " << static_cast<int>(position);
        }
    }
}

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
