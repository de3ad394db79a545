#include "app/first_window.h"

#include <windows.h>

#include <algorithm>

#include "win/desktop/dpi.h"
#include "win/desktop/monitors.h"

namespace tessera::app {
namespace {

// The least size, in 96-DPI pixels, at which both pages show every control whole (the
// creation page puts its groups side by side and narrows its tab area for it).
constexpr Size kLeastDesignSize{560, 360};

}  // namespace

Rect CentredTwoThirds(const Rect& area, Size least) {
    const std::int32_t width = std::min(std::max(area.Width() / 3 * 2, least.width), area.Width());
    const std::int32_t height =
        std::min(std::max(area.Height() / 3 * 2, least.height), area.Height());
    const std::int32_t left = area.left + (area.Width() - width) / 2;
    const std::int32_t top = area.top + (area.Height() - height) / 2;
    return {left, top, left + width, top + height};
}

Rect FirstWindowBounds() {
    POINT cursor{};
    GetCursorPos(&cursor);
    const HMONITOR monitor = MonitorFromPoint(cursor, MONITOR_DEFAULTTOPRIMARY);
    const UINT dpi = win::DpiOfMonitor(monitor);
    return CentredTwoThirds(win::MonitorWorkArea(monitor),
                            {win::ScaleToDpi(kLeastDesignSize.width, dpi),
                             win::ScaleToDpi(kLeastDesignSize.height, dpi)});
}

}  // namespace tessera::app
