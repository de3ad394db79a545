#pragma once
// The monitor under the mouse pointer, for "next for this monitor".
#include "core/screen.h"

namespace tessera::win {

// An index of the screen's monitors; -1 when the pointer is on none of them or unknown.
int MonitorUnderCursor(const TMyScreen& screen);

}  // namespace tessera::win
