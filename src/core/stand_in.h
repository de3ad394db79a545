#pragma once
// Stand-ins: the composed desktop at a reduced scale, drawn from a reduced picture, small
// enough to be made within a frame and shown until the exact image is there.
#include "core/compose.h"
#include "core/geometry.h"
#include "core/pixels.h"
#include "core/placement.h"
#include "core/screen.h"

namespace tessera {

// The monitors of `screen` scaled by `scale` about the desktop's origin (0, 0): every edge
// multiplied and rounded down, so that monitors that touch still touch and the primary
// monitor stays at the origin. A monitor keeps at least one pixel each way.
TMyScreen ScaledScreen(const TMyScreen& screen, double scale);

// The layout of `params` at `scale`: its offsets scaled alike.
WallpaperParams ScaledParams(const WallpaperParams& params, double scale);

// A picture of `fullSize` at `scale`, at least one pixel each way.
Size ScaledSize(Size fullSize, double scale);

// DrawMonitors on ScaledScreen(screen, scale), into a `dest` of that desktop's size:
// `source` is the picture at any reduced size and is drawn where a `fullSize` picture
// would be, scaled alike. Colours are RGB values.
void DrawMonitorsScaled(const Bgr24View& dest, const Bgr24View& source, Size fullSize,
                        const WallpaperParams& params, const TMyScreen& screen, double scale);

}  // namespace tessera
