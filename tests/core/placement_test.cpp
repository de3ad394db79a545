/*
 * Checks how a picture's drawn size and top-left corner are worked out on a monitor for each
 * display style and position. A table of hand-worked cases drives one parameterised test, which
 * asks TargetSize for the size and then passes that size to PlaceImage, comparing both with the
 * expected values in desktop coordinates. Separate tests pin the rounding of ContainSize and
 * CoverSize and the errors at the int32 limits. Others cover the area each style places within,
 * the default position per style, and that the list labels sit at their enum values.
 */
#include "core/placement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessera {
namespace {

using Style = DisplayStyle;
using Pos = ImagePosition;

// Rects are left, top, right, bottom, so the second monitor in the last two layouts is 1280 x
// 1024, beside the primary at (0, 0).
const std::vector<Rect> kOne = {{0, 0, 1920, 1080}};
const std::vector<Rect> kSideBySide = {{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}};
const std::vector<Rect> kRightOfPrimary = {{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};
const std::vector<Rect> kLeftOfPrimary = {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}};

// drawn is the size TargetSize should return, and at is the top-left corner PlaceImage should
// return for it, both in desktop coordinates.
struct PlacementCase {
    const char* name;
    std::vector<Rect> monitors;
    int monitor;  // the monitor being drawn
    Size source;
    WallpaperParams params;
    Size drawn;
    Point at;
};

// The default origin of -2 lies below -1, which the tile cases show falls back to monitor 0.
WallpaperParams Params(Style style, Pos position = Pos::Default, TileOrigin origin = -2,
                       std::int32_t offsetX = 0, std::int32_t offsetY = 0) {
    WallpaperParams params;
    params.Style = style;
    params.Position = position;
    params.Origin = origin;
    params.OffsetX = offsetX;
    params.OffsetY = offsetY;
    return params;
}

// Worked example: centring 800 x 600 on the 1280 x 1024 monitor at x 1920 gives x = 1920 + (1280 -
// 800) / 2 = 2160 and y = (1024 - 600) / 2 = 212. Odd leftovers truncate toward zero, so (1920 -
// 1925) / 2 = -2.5 becomes -2. Span covers the whole desktop, so 320 x 100 on the 3200 x 1080
// desktop starting at x -1280 grows to 3456 x 1080, at x = -1280 + (3200 - 3456) / 2 = -1408.
const PlacementCase kPlacementCases[] = {
    {"center on a monitor right of the primary",
     kRightOfPrimary,
     1,
     {800, 600},
     Params(Style::Center),
     {800, 600},
     {2160, 212}},
    {"contain limited by height",
     kOne,
     0,
     {1600, 1200},
     Params(Style::Contain),
     {1440, 1080},
     {240, 0}},
    {"contain limited by width",
     kOne,
     0,
     {1000, 200},
     Params(Style::Contain),
     {1920, 384},
     {0, 348}},
    {"cover", kOne, 0, {1000, 1000}, Params(Style::Cover), {1920, 1920}, {0, -420}},
    {"cover limited by height",
     kOne,
     0,
     {100, 10},
     Params(Style::Cover),
     {10800, 1080},
     {-4440, 0}},
    {"span across two monitors",
     kSideBySide,
     1,
     {1920, 1080},
     Params(Style::Span),
     {3840, 2160},
     {0, -540}},
    {"span on the left monitor uses the desktop",
     kLeftOfPrimary,
     1,
     {320, 100},
     Params(Style::Span),
     {3456, 1080},
     {-1408, 0}},
    {"stretch ignores position, origin and offsets",
     kLeftOfPrimary,
     1,
     {10, 10},
     Params(Style::Stretch, Pos::Offset, 0, 99, 99),
     {1280, 1024},
     {-1280, 0}},
    {"odd overhang centres toward zero",
     kOne,
     0,
     {1925, 1085},
     Params(Style::Center),
     {1925, 1085},
     {-2, -2}},
    {"offsets on a monitor at negative x",
     kLeftOfPrimary,
     1,
     {100, 100},
     Params(Style::Center, Pos::Offset, -2, -30, 15),
     {100, 100},
     {-1310, 15}},
    {"tile default position starts at the first monitor",
     kLeftOfPrimary,
     1,
     {64, 64},
     Params(Style::Tile),
     {64, 64},
     {0, 0}},
    {"tile from each monitor",
     kLeftOfPrimary,
     1,
     {64, 64},
     Params(Style::Tile, Pos::Default, kTileOriginEachMonitor),
     {64, 64},
     {-1280, 0}},
    {"tile from monitor 1",
     kLeftOfPrimary,
     0,
     {64, 64},
     Params(Style::Tile, Pos::Default, 1),
     {64, 64},
     {-1280, 0}},
    {"tile origin beyond the list uses monitor 0",
     kLeftOfPrimary,
     1,
     {64, 64},
     Params(Style::Tile, Pos::Default, 7),
     {64, 64},
     {0, 0}},
    {"tile origin below -1 uses monitor 0",
     kLeftOfPrimary,
     1,
     {64, 64},
     Params(Style::Tile, Pos::Default, -3),
     {64, 64},
     {0, 0}},
    {"tile centred on the origin monitor",
     kLeftOfPrimary,
     1,
     {100, 100},
     Params(Style::Tile, Pos::Center, 1),
     {100, 100},
     {-690, 462}},
    {"origin only matters for tiles",
     kLeftOfPrimary,
     1,
     {100, 100},
     Params(Style::Center, Pos::Default, 0),
     {100, 100},
     {-690, 462}},
    {"a style above 5 behaves as centre",
     kOne,
     0,
     {100, 100},
     Params(static_cast<Style>(9)),
     {100, 100},
     {910, 490}},
    {"right", kOne, 0, {100, 101}, Params(Style::Center, Pos::Right), {100, 101}, {1820, 489}},
    {"left", kOne, 0, {100, 101}, Params(Style::Center, Pos::Left), {100, 101}, {0, 489}},
    {"top", kOne, 0, {101, 100}, Params(Style::Center, Pos::Top), {101, 100}, {909, 0}},
    {"bottom", kOne, 0, {101, 100}, Params(Style::Center, Pos::Bottom), {101, 100}, {909, 980}},
    {"top left", kOne, 0, {100, 100}, Params(Style::Center, Pos::TopLeft), {100, 100}, {0, 0}},
    {"bottom left",
     kOne,
     0,
     {100, 100},
     Params(Style::Center, Pos::BottomLeft),
     {100, 100},
     {0, 980}},
    {"top right", kOne, 0, {100, 100}, Params(Style::Center, Pos::TopRight), {100, 100}, {1820, 0}},
    {"bottom right",
     kOne,
     0,
     {100, 100},
     Params(Style::Center, Pos::BottomRight),
     {100, 100},
     {1820, 980}},
    {"bottom right of a larger image",
     kOne,
     0,
     {2000, 1100},
     Params(Style::Center, Pos::BottomRight),
     {2000, 1100},
     {-80, -20}},
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

// PlaceImage is fed the size TargetSize returned rather than the expected one, so a wrong size
// also fails the corner check.
TEST_P(Placement, SizeAndCorner) {
    const PlacementCase& c = GetParam();
    const TMyScreen screen(c.monitors);
    const TMyMonitor& monitor = screen.Monitors(c.monitor);
    const Size drawn = TargetSize(c.params.Style, c.source.width, c.source.height, monitor, screen);
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_EQ(PlaceImage(monitor, drawn.width, drawn.height, c.params, screen), c.at);
}

// Test names may hold only letters, digits and underscores, so every other character of the
// description becomes an underscore.
std::string CaseName(const ::testing::TestParamInfo<PlacementCase>& param) {
    std::string name = param.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Placement, ::testing::ValuesIn(kPlacementCases), CaseName);

// area is what the picture must fit or fill, and the last two fields are the expected ContainSize
// and CoverSize; a zero or negative side of the source or the area gives 0 x 0.
struct SizeCase {
    Size source;
    Size area;
    Size contain;
    Size cover;
};

// The ratio is rounded before it is multiplied: 25 / 3 * 1920 lands just below 16000.
const SizeCase kSizeCases[] = {
    {{3, 25}, {1920, 20000}, {1920, 15999}, {2400, 20000}},
    {{21, 25}, {1920, 1200}, {1007, 1200}, {1920, 2285}},  // 21 / 25 * 1200 < 1008
    {{21, 25}, {1000, 1200}, {1000, 1190}, {1007, 1200}},
    {{1600, 1200}, {1920, 1080}, {1440, 1080}, {1920, 1440}},
    {{1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}},
    {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
    {{7, 3}, {100, 100}, {100, 42}, {233, 100}},
    {{0, 600}, {1920, 1080}, {0, 0}, {0, 0}},
    {{800, 0}, {1920, 1080}, {0, 0}, {0, 0}},
    {{-4, 3}, {1920, 1080}, {0, 0}, {0, 0}},
    {{800, 600}, {0, 0}, {0, 0}, {0, 0}},
};

// With 21 x 25 in 1920 x 1200, cover fills the width, and 1920 * 25 / 21 = 2285.7 is truncated to
// 2285.
TEST(AspectSizes, ContainAndCoverFollowTheExtendedPrecisionRule) {
    for (const SizeCase& c : kSizeCases) {
        SCOPED_TRACE(::testing::Message() << c.source.width << "x" << c.source.height << " in "
                                          << c.area.width << "x" << c.area.height);
        EXPECT_EQ(ContainSize(c.source.width, c.source.height, c.area.width, c.area.height),
                  c.contain);
        EXPECT_EQ(CoverSize(c.source.width, c.source.height, c.area.width, c.area.height), c.cover);
    }
}

// ContainSize(2, 1, INT_MAX, INT_MAX) still fits: the width fills INT_MAX and the height INT_MAX /
// 2 = 1073741823.5 truncates. CoverSize(1, 3000, 1000000, 1) would need a height of 3,000,000,000,
// above INT_MAX.
TEST(AspectSizes, ResultsOutsideInt32AreRangeErrors) {
    EXPECT_THROW(CoverSize(1, INT_MAX, 2, 1), std::range_error);
    EXPECT_THROW(CoverSize(1, 3000, 1000000, 1), std::range_error);
    EXPECT_THROW(ContainSize(1, 3, INT_MAX, INT_MAX), std::range_error);
    EXPECT_EQ(ContainSize(2, 1, INT_MAX, INT_MAX), (Size{INT_MAX, 1073741823}));
}

// The Offset case adds 100 to a left edge 10 below INT_MAX, and the Right case subtracts INT_MIN +
// 5 from a right edge of 10; both results leave the int range and must throw rather than wrap.
TEST(Placement, CornerArithmeticRefusesToWrapAround) {
    const TMyScreen screen({{INT_MAX - 10, 0, INT_MAX, 10}, {0, 0, 10, 10}});
    const WallpaperParams offset = Params(Style::Center, Pos::Offset, -2, 100, 0);
    EXPECT_THROW(PlaceImage(screen.Monitors(0), 1, 1, offset, screen), std::overflow_error);
    const WallpaperParams right = Params(Style::Center, Pos::Right);
    EXPECT_THROW(PlaceImage(screen.Monitors(1), INT_MIN + 5, 1, right, screen),
                 std::overflow_error);
}

// Span places within the whole desktop. Tile places within the origin monitor: the drawn monitor
// itself for -1, and monitor 0 for an origin past the list. Every other style, including an
// unknown value, places within the drawn monitor whatever the origin.
TEST(Placement, PlacementAreaPerStyle) {
    const TMyScreen screen(kLeftOfPrimary);
    const TMyMonitor& left = screen.Monitors(1);
    EXPECT_EQ(PlacementArea(Style::Span, -1, left, screen), (Rect{-1280, 0, 1920, 1080}));
    EXPECT_EQ(PlacementArea(Style::Tile, -1, left, screen), left.BoundsRect());
    EXPECT_EQ(PlacementArea(Style::Tile, 0, left, screen), (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(PlacementArea(Style::Tile, 2, left, screen), (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(PlacementArea(Style::Cover, 0, left, screen), left.BoundsRect());
    EXPECT_EQ(PlacementArea(static_cast<Style>(200), 0, left, screen), left.BoundsRect());
}

// Default resolves to TopLeft for tiles and to Center otherwise; an explicit position is kept.
TEST(Placement, DefaultPositionDependsOnTheStyle) {
    EXPECT_EQ(ResolvePosition(Style::Tile, Pos::Default), Pos::TopLeft);
    EXPECT_EQ(ResolvePosition(Style::Center, Pos::Default), Pos::Center);
    EXPECT_EQ(ResolvePosition(Style::Span, Pos::Default), Pos::Center);
    EXPECT_EQ(ResolvePosition(Style::Tile, Pos::BottomRight), Pos::BottomRight);
}

// Labels are looked up by enum value, so these checks fail if either list falls out of step with
// its enum.
TEST(Placement, ListLabelsMatchTheValues) {
    EXPECT_EQ(kDisplayStyleLabels[static_cast<int>(Style::Tile)], L"並べて表示");
    EXPECT_EQ(kDisplayStyleLabels[static_cast<int>(Style::Span)], L"デスクトップ全体に拡大");
    EXPECT_EQ(kImagePositionLabels[static_cast<int>(Pos::Default)], L"デフォルト");
    EXPECT_EQ(kImagePositionLabels[static_cast<int>(Pos::BottomRight)], L"右下に寄せる");
}

}  // namespace
}  // namespace tessera
