#pragma once
// Where the main window opens when no bounds are stored: centred on the monitor under the
// mouse (the primary one when the mouse is on none) at two thirds of its work area, so that
// a large monitor shows a large preview; on a small monitor at a large scale at least as
// large as the pages need to show all their controls.
#include "core/geometry.h"

namespace tessera::app {

// Two thirds of the area's width and height, at least the least size (while the area holds
// it), centred in the area.
Rect CentredTwoThirds(const Rect& area, Size least = {});
// CentredTwoThirds of the work area of the monitor under the mouse, at least the least
// size of the main window at that monitor's DPI.
Rect FirstWindowBounds();

}  // namespace tessera::app
