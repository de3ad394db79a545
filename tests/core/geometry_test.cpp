/*
 * Checks Rect's half-open bounds, intersection and union, where an empty rectangle adds nothing,
 * and size and offset arithmetic that throws std::overflow_error rather than wrapping.
 */
#include "core/geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

namespace tessera {
namespace {

TEST(Rect, ContainsTreatsRightAndBottomAsExclusive) {
    const Rect left{-1280, 0, 0, 1024};
    EXPECT_FALSE(left.Contains({0, 0}));
    EXPECT_TRUE(left.Contains({-1, 0}));
    EXPECT_TRUE(left.Contains({-1280, 1023}));
    EXPECT_FALSE(left.Contains({-1280, 1024}));
}

TEST(Rect, IntersectionAndUnion) {
    const Rect a{-1280, 0, 0, 1024};
    const Rect b{0, 0, 1920, 1080};
    EXPECT_TRUE(a.Intersect(b).Empty());  // touching edges share no pixel
    EXPECT_EQ(a.Union(b), (Rect{-1280, 0, 1920, 1080}));
    EXPECT_EQ(b.Intersect(Rect{100, -50, 2000, 60}), (Rect{100, 0, 1920, 60}));
    EXPECT_EQ(Rect{}.Union(a), a);  // an empty rectangle adds nothing, not the origin
    // {5, 5, 5, 9} has zero width, so it leaves a unchanged even though it lies outside a.
    EXPECT_EQ(a.Union(Rect{5, 5, 5, 9}), a);
    EXPECT_FALSE(b.Empty());
    EXPECT_TRUE((Rect{3, 3, 3, 10}).Empty());
}

TEST(Rect, SizesAndOffsetsRefuseToWrapAround) {
    // INT_MAX - INT_MIN does not fit in an int.
    EXPECT_THROW((Rect{INT_MIN, 0, INT_MAX, 1}.Width()), std::overflow_error);
    EXPECT_THROW((Rect{0, 0, 10, 10}.Offset(INT_MAX, 0)), std::overflow_error);
    EXPECT_EQ((Rect{-1280, 0, 0, 1024}.Offset(1280, 0)), (Rect{0, 0, 1280, 1024}));
}

}  // namespace
}  // namespace tessera
