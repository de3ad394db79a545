#include "core/desk/physical_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace tessera {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kNominalPixelsPerInch = 96;

bool InRange(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

// How two pixel rectangles lie to each other along one axis: the gap between them (0 when
// they touch, negative when they overlap) and the extent they share on the other axis.
struct Relation {
    bool horizontal = true;  // m beside p (left or right); otherwise above or below
    bool after = true;       // m right of or below p
    std::int64_t gap = 0;
    std::int64_t shared = 0;
};

Relation Relate(const Rect& p, const Rect& m) {
    const std::int64_t gapRight = std::int64_t{m.left} - p.right;
    const std::int64_t gapLeft = std::int64_t{p.left} - m.right;
    const std::int64_t gapBelow = std::int64_t{m.top} - p.bottom;
    const std::int64_t gapAbove = std::int64_t{p.top} - m.bottom;
    const std::int64_t gapX = std::max(gapRight, gapLeft);
    const std::int64_t gapY = std::max(gapBelow, gapAbove);
    const std::int64_t sharedY =
        std::int64_t{std::min(p.bottom, m.bottom)} - std::max(p.top, m.top);
    const std::int64_t sharedX =
        std::int64_t{std::min(p.right, m.right)} - std::max(p.left, m.left);
    if (gapX >= gapY) return {true, gapRight >= gapLeft, gapX, sharedY};
    return {false, gapBelow >= gapAbove, gapY, sharedX};
}

// The pair to place next: touching before apart, then the longest shared edge.
bool Closer(const Relation& a, const Relation& b) {
    const std::int64_t gapA = std::max<std::int64_t>(a.gap, 0);
    const std::int64_t gapB = std::max<std::int64_t>(b.gap, 0);
    if (gapA != gapB) return gapA < gapB;
    return a.shared > b.shared;
}

// One axis of a monitor: its pixel extent, its screen and frame in millimetres.
struct Axis {
    std::int32_t begin, end;  // pixels
    double mm;                // screen length
    double before, after;     // frame widths
    // A monitor without pixels (its information could not be read) counts as nominal.
    double Density() const {
        return end > begin ? (end - begin) / mm : kNominalPixelsPerInch / kMmPerInch;
    }
};

Axis HorizontalAxis(const Rect& r, MmSize s, const Bezel& b) {
    return {r.left, r.right, s.width, b.left, b.right};
}
Axis VerticalAxis(const Rect& r, MmSize s, const Bezel& b) {
    return {r.top, r.bottom, s.height, b.top, b.bottom};
}

// Across the shared edge: m follows p (or precedes it) with both frames and the
// arrangement's gap between the screens.
double Across(double placed, const Axis& p, const Axis& m, const Relation& relation) {
    const double density = (p.Density() + m.Density()) / 2;
    const double gap = static_cast<double>(std::max<std::int64_t>(relation.gap, 0)) / density;
    if (relation.after) return placed + p.mm + p.after + m.before + gap;
    return placed - p.before - m.after - m.mm - gap;
}

// Along the shared edge: the edge pair (start, centre or end) that the arrangement aligns
// most closely keeps its pixel offset, in millimetres.
double Along(double placed, const Axis& p, const Axis& m) {
    const double density = (p.Density() + m.Density()) / 2;
    const double start = m.begin - p.begin;
    const double end = m.end - p.end;
    const double centre = (m.begin + m.end - p.begin - p.end) / 2.0;
    const double smallest = std::min({std::abs(start), std::abs(centre), std::abs(end)});
    if (std::abs(start) == smallest) return placed + start / density;
    if (std::abs(centre) == smallest) return placed + (p.mm - m.mm) / 2 + centre / density;
    return placed + p.mm - m.mm + end / density;
}

// Overlapping monitors (a mirrored pair) keep the offset of their corners.
double Offset(double placed, const Axis& p, const Axis& m) {
    return placed + (m.begin - p.begin) / ((p.Density() + m.Density()) / 2);
}

MmPoint PlaceBeside(MmPoint placed, const Rect& pr, const Rect& mr, MmSize ps, MmSize ms,
                    const Bezel& pb, const Bezel& mb) {
    const Axis px = HorizontalAxis(pr, ps, pb), mx = HorizontalAxis(mr, ms, mb);
    const Axis py = VerticalAxis(pr, ps, pb), my = VerticalAxis(mr, ms, mb);
    const Relation relation = Relate(pr, mr);
    if (relation.gap < 0) return {Offset(placed.x, px, mx), Offset(placed.y, py, my)};
    if (relation.horizontal) return {Across(placed.x, px, mx, relation), Along(placed.y, py, my)};
    return {Along(placed.x, px, mx), Across(placed.y, py, my, relation)};
}

std::size_t FirstToPlace(std::span<const Rect> monitors) {
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        if (monitors[i].Contains({0, 0})) return i;
    }
    return 0;
}

}  // namespace

bool IsValidScreenMm(double mm) {
    return InRange(mm, kMinScreenMm, kMaxScreenMm);
}
bool IsValidBezelMm(double mm) {
    return InRange(mm, 0, kMaxBezelMm);
}
bool IsValidDeskMm(double mm) {
    return InRange(mm, -kMaxDeskMm, kMaxDeskMm);
}

bool IsValid(const PhysicalMonitor& m) {
    return IsValidScreenMm(m.screen.width) && IsValidScreenMm(m.screen.height) &&
           IsValidBezelMm(m.bezel.left) && IsValidBezelMm(m.bezel.top) &&
           IsValidBezelMm(m.bezel.right) && IsValidBezelMm(m.bezel.bottom) &&
           IsValidDeskMm(m.desk.x) && IsValidDeskMm(m.desk.y);
}

MmRect DeskBounds(const PhysicalDesk& desk) {
    if (desk.empty()) return {};
    MmRect box{desk[0].desk.x, desk[0].desk.y, desk[0].desk.x, desk[0].desk.y};
    for (const PhysicalMonitor& m : desk) {
        box.left = std::min(box.left, m.desk.x - m.bezel.left);
        box.top = std::min(box.top, m.desk.y - m.bezel.top);
        box.right = std::max(box.right, m.desk.x + m.screen.width + m.bezel.right);
        box.bottom = std::max(box.bottom, m.desk.y + m.screen.height + m.bezel.bottom);
    }
    return box;
}

MmSize NominalScreenSize(Size pixels) {
    const double mmPerPixel = kMmPerInch / kNominalPixelsPerInch;
    return {pixels.width * mmPerPixel, pixels.height * mmPerPixel};
}

MmSize OrientedLike(MmSize size, Size pixels) {
    const bool portraitPixels = pixels.height > pixels.width;
    const bool portraitSize = size.height > size.width;
    return portraitPixels == portraitSize ? size : MmSize{size.height, size.width};
}

// Monitors are placed one at a time, always the unplaced one closest to a placed one, so
// that each stands beside the neighbour the arrangement shows it touching.
std::vector<MmPoint> WindowsArrangement(std::span<const Rect> monitors,
                                        std::span<const MmSize> screens,
                                        std::span<const Bezel> bezels) {
    const std::size_t n = monitors.size();
    if (screens.size() != n || bezels.size() != n)
        throw std::invalid_argument("WindowsArrangement: one screen and frame per monitor");
    std::vector<MmPoint> desk(n);
    std::vector<bool> placed(n, false);
    if (n == 0) return desk;
    placed[FirstToPlace(monitors)] = true;
    for (std::size_t round = 1; round < n; ++round) {
        std::size_t from = 0, next = 0;
        std::optional<Relation> best;
        for (std::size_t p = 0; p < n; ++p) {
            for (std::size_t m = 0; m < n && placed[p]; ++m) {
                if (placed[m]) continue;
                const Relation relation = Relate(monitors[p], monitors[m]);
                if (!best || Closer(relation, *best)) best = relation, from = p, next = m;
            }
        }
        desk[next] = PlaceBeside(desk[from], monitors[from], monitors[next], screens[from],
                                 screens[next], bezels[from], bezels[next]);
        placed[next] = true;
    }
    return desk;
}

}  // namespace tessera
