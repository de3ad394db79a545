#pragma once
// The whole-desktop style as the eye sees the monitors: one picture laid over the screens
// where they stand on the desk, each monitor showing the part behind its screen at its own
// pixel density; what lies behind the frames is shown nowhere.
//
// For monitor m with w_m x h_m pixels at (left_m, top_m), a screen of W_m x H_m mm whose
// top-left corner stands at (X_m, Y_m) on the desk, and frames l_m, t_m, r_m, b_m mm wide:
//
//   ux = max_m w_m / W_m,  uy = max_m h_m / H_m         desk units per mm: the densest pixels
//   B  = round(ux * [min(X_m - l_m), max(X_m + W_m + r_m)]) x
//        round(uy * [min(Y_m - t_m), max(Y_m + H_m + b_m)])   all screens and frames, desk units
//   P  = CoverSize(picture, B), placed in B by the position and offsets exactly as the plain
//        style places it in the desktop rectangle                       the picture, desk units
//   target_m.left = left_m + round((P.left - ux X_m) * w_m / (ux W_m)), right likewise with
//   P.right, top and bottom with uy, Y_m, h_m, H_m
//
// and monitor m shows the whole picture stretched onto target_m (screen coordinates) by the
// engine's resampler, clipped to the monitor. With every monitor equally dense, no frames
// and the Windows arrangement, B is the desktop rectangle and every target is the plain
// style's: the pixels are the same.
#include <vector>

#include "core/desk/physical_layout.h"
#include "core/geometry.h"
#include "core/placement.h"
#include "core/screen.h"

namespace tessera {

struct DeskPicture {
    double unitsPerMmX = 0;
    double unitsPerMmY = 0;
    Rect box;      // the bounding box of every screen with its frame, desk units
    Rect picture;  // where the picture lies, desk units
};

// Where a picture drawn at `placed` size lies on the desk `params.Physical` (one entry per
// monitor of `screen`). Throws std::invalid_argument for a desk of another length or an
// invalid description, std::range_error for a result outside int32.
DeskPicture PlaceOnDesk(Size placed, const WallpaperParams& params, const TMyScreen& screen);

// For every monitor, in list order, the rectangle (screen coordinates) that the whole
// picture is stretched onto before it is clipped to the monitor.
std::vector<Rect> PhysicalSpanTargets(Size placed, const WallpaperParams& params,
                                      const TMyScreen& screen);

// Whether `params` ask for the whole-desktop style on the desk.
bool UsesDesk(const WallpaperParams& params);

}  // namespace tessera
