#pragma once
// The history of the lanes: what each showed before, walked back by "previous" and forward
// again by "next"; and the lanes fitted to the monitors of the moment.
#include <optional>
#include <vector>

#include "core/geometry.h"
#include "core/slideshow/slideshow_state.h"

namespace tessera {

// Appends the change (when it has steps); the oldest changes go beyond kHistoryChanges.
void AppendChange(std::vector<SlideshowChange>& changes, SlideshowChange change);
// The lane's step of the latest change that has one, taken out of it (a change left without
// steps goes); nothing when no change has the lane.
std::optional<LaneStep> TakeLatestStep(std::vector<SlideshowChange>& changes, int lane);
// Every step of the lane goes (its pictures no longer follow on from what it shows).
void DropLane(std::vector<SlideshowChange>& changes, int lane);
// The lanes the latest change has, in its order.
std::vector<int> LanesOfLatest(const std::vector<SlideshowChange>& changes);

// Makes the lanes those of `monitors` under `mode` (one per monitor, or one for all): a lane
// stays with the monitor of the same rectangle, else goes to a new monitor in order; a lane
// without a monitor goes with its history; a new lane shows nothing yet. Monitors beyond
// kMaxLanes are left out.
void FitLanes(SlideshowState& state, MonitorMode mode, std::vector<Rect> monitors);

}  // namespace tessera
