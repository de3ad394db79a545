#include "app/first_window.h"

#include <windows.h>

#include "win/desktop/monitors.h"

namespace tessera::app {

Rect CentredTwoThirds(const Rect& area) {
    const std::int32_t width = area.Width() / 3 * 2;
    const std::int32_t height = area.Height() / 3 * 2;
    const std::int32_t left = area.left + (area.Width() - width) / 2;
    const std::int32_t top = area.top + (area.Height() - height) / 2;
    return {left, top, left + width, top + height};
}

Rect FirstWindowBounds() {
    POINT cursor{};
    GetCursorPos(&cursor);
    return CentredTwoThirds(
        win::MonitorWorkArea(MonitorFromPoint(cursor, MONITOR_DEFAULTTOPRIMARY)));
}

}  // namespace tessera::app
