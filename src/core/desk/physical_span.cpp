/*
 * Maps one picture onto physically arranged monitors. PlaceOnDesk checks the desk, picks desk
 * units from the densest monitor, converts the box around all screens and frames into those units
 * and places the picture in it. PhysicalSpanTargets then turns the picture's desk rectangle into
 * each monitor's screen coordinates. Each conversion from double to int goes through RoundToInt32,
 * which throws std::range_error instead of wrapping.
 */
#include "core/desk/physical_span.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/checked.h"

namespace tessera {
namespace {

std::int32_t RoundToInt32(double value) {
    const double rounded = std::round(value);
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // The condition is negated so that NaN, which fails every comparison, is refused as well.
    if (!(rounded >= kMin && rounded <= kMax))
        throw std::range_error("desk coordinate out of range");
    return static_cast<std::int32_t>(rounded);
}

void CheckDesk(const PhysicalDesk& desk, const TMyScreen& screen) {
    // Desk entries are matched to monitors by index, so the lengths must agree before ChooseUnits
    // and PhysicalSpanTargets index MonitorList by desk position.
    if (desk.size() != screen.MonitorList().size())
        throw std::invalid_argument("the desk describes another number of monitors");
    for (const PhysicalMonitor& monitor : desk) {
        if (!IsValid(monitor)) throw std::invalid_argument("an invalid monitor description");
    }
}

// Desk units are the densest monitor's pixels, so that no monitor shows the picture's
// placement coarser than its own pixels.
void ChooseUnits(DeskPicture& placement, const PhysicalDesk& desk, const TMyScreen& screen) {
    for (std::size_t i = 0; i < desk.size(); ++i) {
        const Rect r = screen.MonitorList()[i].BoundsRect();
        // Both units start at 0 and keep the largest pixels per mm: 3840 pixels on 600 mm gives
        // 6.4, which beats 1920 on 500 mm at 3.84. IsValid has already held the width to at least
        // 10 mm, so the division is defined.
        placement.unitsPerMmX = std::max(placement.unitsPerMmX, r.Width() / desk[i].screen.width);
        placement.unitsPerMmY = std::max(placement.unitsPerMmY, r.Height() / desk[i].screen.height);
    }
    // If every monitor has zero pixels, the maximum stays 0 and the nominal density is used
    // instead: 96 per inch, about 3.78 per mm.
    const MmSize nominal = NominalScreenSize({1, 1});
    if (placement.unitsPerMmX <= 0) placement.unitsPerMmX = 1 / nominal.width;
    if (placement.unitsPerMmY <= 0) placement.unitsPerMmY = 1 / nominal.height;
}

Rect DeskBox(const PhysicalDesk& desk, double ux, double uy) {
    const MmRect box = DeskBounds(desk);
    return {RoundToInt32(box.left * ux), RoundToInt32(box.top * uy), RoundToInt32(box.right * ux),
            RoundToInt32(box.bottom * uy)};
}

// One axis of a monitor's target: the picture's edges, from desk units to the monitor's
// pixels counted from its own edge.
std::int32_t ToMonitor(std::int32_t pictureEdge, double screenStart, double scale,
                       std::int32_t monitorStart) {
    // With picture edge 0, screen start 1000 desk units, scale 0.5 and monitor left 1920, the
    // result is 1920 + round(-500) = 1420, so a target can begin left of its monitor.
    return CheckedAdd(monitorStart, RoundToInt32((pictureEdge - screenStart) * scale));
}

}  // namespace

bool UsesDesk(const WallpaperParams& params) {
    return NormalizeStyle(params.Style) == DisplayStyle::Span && !params.Physical.empty();
}

DeskPicture PlaceOnDesk(Size placed, const WallpaperParams& params, const TMyScreen& screen) {
    const PhysicalDesk& desk = params.Physical;
    CheckDesk(desk, screen);
    DeskPicture placement;
    ChooseUnits(placement, desk, screen);
    placement.box = DeskBox(desk, placement.unitsPerMmX, placement.unitsPerMmY);
    const Size area{placement.box.Width(), placement.box.Height()};
    // The box takes the place of the desktop rectangle in the plain style's helpers, so equal
    // densities and no frames reproduce the plain result.
    const Size drawn = CoverSize(placed.width, placed.height, area.width, area.height);
    const Point offset = PositionOffset(ResolvePosition(DisplayStyle::Span, params.Position), area,
                                        drawn, params.OffsetX, params.OffsetY);
    const Point corner{CheckedAdd(placement.box.left, offset.x),
                       CheckedAdd(placement.box.top, offset.y)};
    placement.picture = {corner.x, corner.y, CheckedAdd(corner.x, drawn.width),
                         CheckedAdd(corner.y, drawn.height)};
    return placement;
}

std::vector<Rect> PhysicalSpanTargets(Size placed, const WallpaperParams& params,
                                      const TMyScreen& screen) {
    const DeskPicture placement = PlaceOnDesk(placed, params, screen);
    const Rect& p = placement.picture;
    std::vector<Rect> targets;
    for (std::size_t i = 0; i < params.Physical.size(); ++i) {
        const PhysicalMonitor& m = params.Physical[i];
        const Rect r = screen.MonitorList()[i].BoundsRect();
        // sx turns desk units into this monitor's pixels; it is 1 for the densest monitor and
        // smaller for sparser ones.
        const double sx = r.Width() / (placement.unitsPerMmX * m.screen.width);
        const double sy = r.Height() / (placement.unitsPerMmY * m.screen.height);
        const double left = m.desk.x * placement.unitsPerMmX;
        const double top = m.desk.y * placement.unitsPerMmY;
        targets.push_back({ToMonitor(p.left, left, sx, r.left), ToMonitor(p.top, top, sy, r.top),
                           ToMonitor(p.right, left, sx, r.left),
                           ToMonitor(p.bottom, top, sy, r.top)});
    }
    return targets;
}

}  // namespace tessera
