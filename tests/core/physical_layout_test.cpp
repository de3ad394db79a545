// The default desk: the Windows arrangement at each screen's own size, neighbours pushed
// apart by the frames between them and aligned where the arrangement aligns them.
#include "core/desk/physical_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/layouts.h"

namespace tessera {
namespace {

constexpr double kPixelsPerMm = 96 / 25.4;

std::vector<MmSize> Nominal(const std::vector<Rect>& monitors) {
    std::vector<MmSize> sizes;
    for (const Rect& r : monitors) sizes.push_back(NominalScreenSize({r.Width(), r.Height()}));
    return sizes;
}

void ExpectNear(MmPoint actual, MmPoint expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

TEST(WindowsArrangement, WithEqualDensitiesAndNoFramesIsThePixelArrangement) {
    std::vector<std::vector<Rect>> layouts = {
        {{-1280, 0, 0, 1024}, {0, 0, 1920, 1080}, {1920, 300, 3000, 2220}},  // primary second
        {{0, 0, 1920, 1080}, {2020, 100, 3300, 1124}},                       // a gap of 100
    };
    for (const testing::DisplayLayout& layout : testing::AllLayouts())
        layouts.push_back(layout.monitors);
    for (const std::vector<Rect>& monitors : layouts) {
        const std::vector<MmPoint> desk =
            WindowsArrangement(monitors, Nominal(monitors), std::vector<Bezel>(monitors.size()));
        for (std::size_t i = 0; i < monitors.size(); ++i) {
            ExpectNear(desk[i], {monitors[i].left / kPixelsPerMm, monitors[i].top / kPixelsPerMm},
                       "monitor");
        }
    }
}

TEST(WindowsArrangement, PushesNeighboursApartByTheFramesBetweenThem) {
    // three: the primary, a monitor to its left and one above it.
    const std::vector<Rect> monitors = {
        {0, 0, 1920, 1080}, {-1280, 0, 0, 1024}, {0, -768, 1024, 0}};
    const std::vector<MmSize> screens = {{531, 299}, {376, 301}, {245, 184}};
    const std::vector<Bezel> bezels = {{10, 12, 11, 20}, {15, 15, 16, 25}, {8, 9, 8, 14}};
    const std::vector<MmPoint> desk = WindowsArrangement(monitors, screens, bezels);
    ExpectNear(desk[0], {0, 0}, "primary");
    // Left of the primary: its right frame and the primary's left frame between the screens,
    // tops aligned as in the arrangement.
    ExpectNear(desk[1], {-10 - 16 - 376, 0}, "left");
    // Above: the primary's top frame and its own bottom frame; left edges aligned.
    ExpectNear(desk[2], {0, -12 - 14 - 184}, "above");
}

TEST(WindowsArrangement, AlignsTheEdgesTheArrangementAlignsAtTheScreensOwnSizes) {
    // A 27-inch 4K screen left of a 24-inch full-HD one: 597 x 336 and 531 x 299 mm.
    const std::vector<MmSize> screens = {{531, 299}, {597, 336}};
    const std::vector<Bezel> none(2);
    struct Case {
        Rect left;
        double deskY;
    } const cases[] = {
        {{-3840, 0, 0, 2160}, 0},                                            // tops aligned
        {{-3840, -1080, 0, 1080}, 299 - 336},                                // bottoms aligned
        {{-3840, -540, 0, 1620}, (299 - 336) / 2.0},                         // centres aligned
        {{-3840, 100, 0, 2260}, 100 / ((1080 / 299.0 + 2160 / 336.0) / 2)},  // tops, 100 px down
    };
    for (const Case& c : cases) {
        const std::vector<Rect> monitors = {{0, 0, 1920, 1080}, c.left};
        const std::vector<MmPoint> desk = WindowsArrangement(monitors, screens, none);
        ExpectNear(desk[1], {-597, c.deskY}, "4K");
    }
}

TEST(WindowsArrangement, KeepsMirroredMonitorsTogetherAndRefusesMismatchedLists) {
    const std::vector<Rect> mirrored = {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}};
    const std::vector<MmPoint> desk =
        WindowsArrangement(mirrored, Nominal(mirrored), std::vector<Bezel>(2));
    ExpectNear(desk[1], desk[0], "mirror");
    EXPECT_THROW(WindowsArrangement(mirrored, Nominal(mirrored), std::vector<Bezel>(1)),
                 std::invalid_argument);
}

TEST(OrientedLike, TurnsAPanelsSizeWithItsPixels) {
    EXPECT_EQ(OrientedLike({597, 336}, {2160, 3840}), (MmSize{336, 597}));
    EXPECT_EQ(OrientedLike({597, 336}, {3840, 2160}), (MmSize{597, 336}));
    EXPECT_EQ(NominalScreenSize({1920, 1080}), (MmSize{508, 285.75}));
}

}  // namespace
}  // namespace tessera
