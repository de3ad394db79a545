/*
 * Wraps the platform's monitor queries: EnumDisplayMonitors collects records through a callback,
 * and each work-area look-up goes through ReadMonitorInfo, whose zeroed result stands for a failed
 * query.
 */
#include "win/desktop/monitors.h"

#include "core/checked.h"

namespace tessera::win {
namespace {

BOOL CALLBACK AppendMonitor(HMONITOR handle, HDC, LPRECT, LPARAM data) {
    // The LPARAM carries the vector that EnumerateMonitors passes in; returning TRUE continues the
    // enumeration.
    reinterpret_cast<std::vector<TMyMonitor>*>(data)->push_back(MonitorFromHandle(handle));
    return TRUE;
}

bool ReadMonitorInfo(HMONITOR monitor, MONITORINFO& info) {
    // Cleared first, so a null handle or a failed query leaves all-zero rectangles.
    info = MONITORINFO{};
    if (!monitor) return false;
    info.cbSize = sizeof info;
    return GetMonitorInfoW(monitor, &info) != FALSE;
}

}  // namespace

std::vector<TMyMonitor> EnumerateMonitors() {
    std::vector<TMyMonitor> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AppendMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

TMyMonitor MonitorFromHandle(HMONITOR handle) {
    MONITORINFO info;
    const bool read = ReadMonitorInfo(handle, info);
    return {reinterpret_cast<MonitorHandle>(handle), read ? FromWinRect(info.rcMonitor) : Rect{}};
}

Rect MonitorWorkArea(HMONITOR monitor) {
    MONITORINFO info;
    return ReadMonitorInfo(monitor, info) ? FromWinRect(info.rcWork) : Rect{};
}

Rect WorkAreaFromRect(const Rect& rect) {
    const RECT r = ToWinRect(rect);
    // MONITOR_DEFAULTTONEAREST gives a monitor even for a rectangle that lies on none.
    return MonitorWorkArea(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST));
}

// Enumerates afresh on every call: the answer follows the current configuration even
// while the program's screen still holds the monitors of an earlier one.
int MonitorIndexFromPoint(Point point) {
    return TMyScreen(EnumerateMonitors).IndexOfMonitorAt(point);
}

void CenterOnMonitorAt(HWND window, Point point) {
    const HMONITOR monitor = MonitorFromPoint({point.x, point.y}, MONITOR_DEFAULTTONEAREST);
    const Rect work = MonitorWorkArea(monitor);
    RECT bounds;
    if (!GetWindowRect(window, &bounds)) return;
    const Rect windowRect = FromWinRect(bounds);
    // With a work width of 1920, a window width of 800 and a work left of 0, left is 0 + (1920 -
    // 800) / 2 = 560. A window larger than the area starts before the area's left edge.
    const std::int32_t left =
        CheckedAdd(work.left, CheckedSub(work.Width(), windowRect.Width()) / 2);
    const std::int32_t top =
        CheckedAdd(work.top, CheckedSub(work.Height(), windowRect.Height()) / 2);
    // SWP_NOSIZE makes the zero width and height ignored.
    SetWindowPos(window, HWND_TOP, left, top, 0, 0, SWP_NOSIZE);
}

void CenterOnCursorMonitor(HWND window) {
    POINT cursor{};
    // If GetCursorPos fails, the point stays (0, 0).
    GetCursorPos(&cursor);
    CenterOnMonitorAt(window, {cursor.x, cursor.y});
}

}  // namespace tessera::win
