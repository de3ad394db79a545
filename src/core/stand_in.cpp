/*
 * Scales a monitor layout, the layout's offsets and a picture size by one factor and draws a
 * reduced picture onto the scaled monitors. DrawMonitorsScaled builds the scaled screen and
 * layout, fills the area outside the monitors, then passes the picture to DrawMonitors, resizing
 * it smoothly first only when the style tiles and its size differs from the scaled size.
 */
#include "core/stand_in.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/resample.h"

namespace tessera {
namespace {

// Rounds down, so monitors sharing an edge get one scaled edge: 1920 at scale 0.25 gives 480 for
// both, and -1366 at scale 0.1 gives -137.
std::int32_t ScaledCoordinate(std::int32_t value, double scale) {
    return static_cast<std::int32_t>(std::floor(value * scale));
}

}  // namespace

TMyScreen ScaledScreen(const TMyScreen& screen, double scale) {
    std::vector<Rect> rects;
    for (const TMyMonitor& monitor : screen.MonitorList()) {
        const Rect bounds = monitor.BoundsRect();
        const std::int32_t left = ScaledCoordinate(bounds.left, scale);
        const std::int32_t top = ScaledCoordinate(bounds.top, scale);
        // The max keeps each monitor at least one pixel each way: edges 0 and 3 at scale 0.25
        // would both give 0, so right becomes 1.
        rects.push_back({left, top, std::max(left + 1, ScaledCoordinate(bounds.right, scale)),
                         std::max(top + 1, ScaledCoordinate(bounds.bottom, scale))});
    }
    return TMyScreen(std::move(rects));
}

WallpaperParams ScaledParams(const WallpaperParams& params, double scale) {
    WallpaperParams scaled = params;
    // lround rounds halves away from zero: offset 5 at scale 0.5 gives 3, and -5 gives -3.
    scaled.OffsetX = static_cast<std::int32_t>(std::lround(params.OffsetX * scale));
    scaled.OffsetY = static_cast<std::int32_t>(std::lround(params.OffsetY * scale));
    return scaled;
}

// A 1000 by 3 picture at scale 0.1 becomes 100 by 1: 0.3 rounds to 0 and the max lifts it to 1.
Size ScaledSize(Size fullSize, double scale) {
    return {std::max(1, static_cast<std::int32_t>(std::lround(fullSize.width * scale))),
            std::max(1, static_cast<std::int32_t>(std::lround(fullSize.height * scale)))};
}

// Tiles repeat the source's own pixels: for them the reduced picture is first brought to
// the size the scaled picture has. Every other style stretches it where the scaled picture
// goes.
void DrawMonitorsScaled(const Bgr24View& dest, const Bgr24View& source, Size fullSize,
                        const WallpaperParams& params, const TMyScreen& screen, double scale) {
    const TMyScreen scaled = ScaledScreen(screen, scale);
    const WallpaperParams layout = ScaledParams(params, scale);
    FillOutsideMonitors(dest, scaled, params.OutsideColor);
    if (source.Empty()) return DrawMonitors(dest, source, layout, scaled);
    const Size placed = ScaledSize(fullSize, scale);
    const bool tiles = NormalizeStyle(params.Style) == DisplayStyle::Tile;
    if (!tiles || (source.width == placed.width && source.height == placed.height))
        return DrawMonitors(dest, source, placed, layout, scaled);
    PixelImage resized(placed.width, placed.height);
    StretchSmooth(resized.View(), {0, 0, placed.width, placed.height}, source);
    DrawMonitors(dest, resized.View(), placed, layout, scaled);
}

}  // namespace tessera
