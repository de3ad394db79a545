#pragma once
// Where the main window opens when no bounds are stored: centred on the monitor under the
// mouse (the primary one when the mouse is on none) at two thirds of its work area, so that
// a large monitor shows a large preview.
#include "core/geometry.h"

namespace tessera::app {

// Two thirds of the area's width and height, centred in it.
Rect CentredTwoThirds(const Rect& area);
// CentredTwoThirds of the work area of the monitor under the mouse.
Rect FirstWindowBounds();

}  // namespace tessera::app
