#pragma once
// A grid picture laid over a desk, worked out from the desk alone, for the tests of the
// whole-desktop style on the desk: which cell of the picture lies behind each screen pixel
// that shows a cell's centre.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/desk/physical_layout.h"
#include "core/geometry.h"

namespace tessera::testing {

struct TestDesk {
    std::string name;
    std::vector<Rect> monitors;
    PhysicalDesk physical;
};

// `left` and `three` as Wine reports them, with screens of unlike densities (px/mm: 3.62,
// 3.40, 4.18), frames of their own on every side, and placed as people place them rather
// than as the Windows arrangement says: the monitor on the left stands a little lower, the
// one above a little to the right.
inline const std::vector<TestDesk>& UnequalDesks() {
    static const std::vector<TestDesk> desks = {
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

// Square cells of one colour each, no two neighbours alike.
inline Color GridCellColor(int column, int row) {
    return MakeRgb(static_cast<std::uint8_t>(column * 53 % 256),
                   static_cast<std::uint8_t>(row * 97 % 256),
                   static_cast<std::uint8_t>((column + row) * 31 % 256));
}

// The picture covers the box of every screen with its frame and is centred in it. For each
// cell whose centre lies on a screen, `visit` gets the monitor's index, the cell and the
// screen pixel (screen coordinates) behind that point of the desk.
inline void ForEachVisibleCellCentre(
    const std::vector<Rect>& monitors, const PhysicalDesk& desk, Size picture, int cell,
    const std::function<void(std::size_t monitor, int column, int row, Point pixel)>& visit) {
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (const PhysicalMonitor& m : desk) {
        left = std::min(left, m.desk.x - m.bezel.left);
        top = std::min(top, m.desk.y - m.bezel.top);
        right = std::max(right, m.desk.x + m.screen.width + m.bezel.right);
        bottom = std::max(bottom, m.desk.y + m.screen.height + m.bezel.bottom);
    }
    const double mmPerPixel =
        std::max((right - left) / picture.width, (bottom - top) / picture.height);
    const double pictureLeft = (left + right - picture.width * mmPerPixel) / 2;
    const double pictureTop = (top + bottom - picture.height * mmPerPixel) / 2;
    for (int row = 0; row < picture.height / cell; ++row) {
        for (int column = 0; column < picture.width / cell; ++column) {
            const double x = pictureLeft + (column + 0.5) * cell * mmPerPixel;
            const double y = pictureTop + (row + 0.5) * cell * mmPerPixel;
            for (std::size_t i = 0; i < desk.size(); ++i) {
                const PhysicalMonitor& m = desk[i];
                const double u = (x - m.desk.x) / m.screen.width;
                const double v = (y - m.desk.y) / m.screen.height;
                if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;  // behind no screen of this one
                const Rect& r = monitors[i];
                visit(i, column, row,
                      {r.left + static_cast<std::int32_t>(u * r.Width()),
                       r.top + static_cast<std::int32_t>(v * r.Height())});
            }
        }
    }
}

}  // namespace tessera::testing
