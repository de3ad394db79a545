#include "win/resident/cursor_monitor.h"

#include <windows.h>

namespace tessera::win {

// GetCursorPos fails on a desktop the process cannot read (a locked or secure desktop).
int MonitorUnderCursor(const TMyScreen& screen) {
    POINT cursor;
    if (!GetCursorPos(&cursor)) return -1;
    return screen.IndexOfMonitorAt({cursor.x, cursor.y});
}

}  // namespace tessera::win
