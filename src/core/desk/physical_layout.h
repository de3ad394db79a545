#pragma once
// The monitors as they stand on the desk: the size of each screen, the frame around it and
// where it stands, in millimetres. The default arrangement is the Windows arrangement with
// the screens at their own sizes and pushed apart by the frames between them.
#include <span>
#include <vector>

#include "core/desk/edid.h"
#include "core/geometry.h"

namespace tessera {

struct MmPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const MmPoint&, const MmPoint&) = default;
};

// The widths of a frame's four edges.
struct Bezel {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    friend bool operator==(const Bezel&, const Bezel&) = default;
};

// One monitor on the desk; `desk` is its screen's top-left corner, y growing downwards.
struct PhysicalMonitor {
    MmSize screen;
    Bezel bezel;
    MmPoint desk;
    friend bool operator==(const PhysicalMonitor&, const PhysicalMonitor&) = default;
};

// One entry per monitor of a screen, in the monitor list's order.
using PhysicalDesk = std::vector<PhysicalMonitor>;

struct MmRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
// The box of every screen with its frame; all zero for no monitors.
MmRect DeskBounds(const PhysicalDesk& desk);

// The ranges a description is held to: anything else is refused where it is read or typed.
inline constexpr double kMinScreenMm = 10;
inline constexpr double kMaxScreenMm = 10000;
inline constexpr double kMaxBezelMm = 500;
inline constexpr double kMaxDeskMm = 100000;
bool IsValidScreenMm(double mm);
bool IsValidBezelMm(double mm);
bool IsValidDeskMm(double mm);
bool IsValid(const PhysicalMonitor& monitor);

// The size of a monitor whose size nobody knows: its pixels at the nominal 96 pixels per
// inch, so that monitors of unknown size all count as equally dense.
MmSize NominalScreenSize(Size pixels);
// A size as the monitor shows it: a monitor turned on its side reports the EDID size of its
// landscape panel, which is turned with the pixels here.
MmSize OrientedLike(MmSize size, Size pixels);

// Desk positions that keep the Windows arrangement of `monitors` (screen coordinates): the
// monitor at (0, 0) stands at the desk's origin, every other one beside the neighbour it
// touches, with both frames and any gap of the arrangement between them, and aligned with
// it at the top, centre or bottom (left, centre or right) edge that the arrangement aligns
// most closely. With equal densities and no frames, the positions are the pixel
// coordinates divided by the density.
std::vector<MmPoint> WindowsArrangement(std::span<const Rect> monitors,
                                        std::span<const MmSize> screens,
                                        std::span<const Bezel> bezels);

}  // namespace tessera
