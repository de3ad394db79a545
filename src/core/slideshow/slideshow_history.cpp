/*
 * A change is a list of lane steps, each holding a lane and the picture before and after it. The
 * back and forward lists hold changes newest last, and these helpers push changes, take single
 * steps out of them and prune them. FitLanes rebuilds the lanes when the monitors or the mode
 * differ: LaneMapping pairs each old lane with a new one or with none, and the shown pictures,
 * both histories and the turn are all renumbered through that one mapping.
 */
#include "core/slideshow/slideshow_history.h"

#include <algorithm>

namespace tessera {
namespace {

// old lane -> new lane, or -1 when it has no place.
std::vector<int> LaneMapping(const SlideshowState& state, std::size_t lanes,
                             const std::vector<Rect>& monitors) {
    const std::size_t oldLanes = state.shown.size();
    std::vector<int> mapping(oldLanes, -1);
    if (oldLanes == 0 || lanes == 0) return mapping;
    // With one lane on either side, only old lane 0 carries over: three old lanes mapped onto one
    // keep lane 0 alone, and the steps of the other two are dropped.
    if (oldLanes == 1 || lanes == 1) {
        mapping[0] = 0;
        return mapping;
    }
    std::vector<bool> taken(lanes, false);
    for (std::size_t lane = 0; lane < oldLanes && lane < state.monitors.size(); ++lane) {
        const auto same = std::find(monitors.begin(), monitors.end(), state.monitors[lane]);
        const auto index = static_cast<std::size_t>(same - monitors.begin());
        // The end check comes first, so taken is never indexed at monitors.size(); taken stops two
        // old lanes with the same rectangle from claiming one monitor.
        if (same == monitors.end() || taken[index]) continue;
        mapping[lane] = static_cast<int>(index);
        taken[index] = true;
    }
    // Unmatched old lanes take the lowest free new lanes in order. Old monitors A, B, C mapped
    // onto C, D give old 2 -> 0 by rectangle, old 0 -> 1, and old 1 -> -1.
    std::size_t next = 0;
    for (int& target : mapping) {
        while (target < 0 && next < lanes) {
            if (!taken[next]) {
                target = static_cast<int>(next);
                taken[next] = true;
            }
            ++next;
        }
    }
    return mapping;
}

void MapChanges(std::vector<SlideshowChange>& changes, const std::vector<int>& mapping) {
    for (SlideshowChange& change : changes) {
        std::erase_if(change, [&](LaneStep& step) {
            // Every step's lane must be an old lane index, below mapping.size().
            const int target = mapping[static_cast<std::size_t>(step.lane)];
            step.lane = target;
            return target < 0;
        });
    }
    std::erase_if(changes, [](const SlideshowChange& change) { return change.empty(); });
}

}  // namespace

void AppendChange(std::vector<SlideshowChange>& changes, SlideshowChange change) {
    if (change.empty()) return;
    changes.push_back(std::move(change));
    if (changes.size() > kHistoryChanges)
        changes.erase(changes.begin(), changes.end() - kHistoryChanges);
}

std::optional<LaneStep> TakeLatestStep(std::vector<SlideshowChange>& changes, int lane) {
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        const auto step = std::find_if(change->begin(), change->end(),
                                       [&](const LaneStep& s) { return s.lane == lane; });
        if (step == change->end()) continue;
        LaneStep taken = std::move(*step);
        change->erase(step);
        // std::next(change).base() is the forward iterator to this same change; an emptied change
        // is removed, so no stored change is ever empty.
        if (change->empty()) changes.erase(std::next(change).base());
        return taken;
    }
    return std::nullopt;
}

void DropLane(std::vector<SlideshowChange>& changes, int lane) {
    for (SlideshowChange& change : changes)
        std::erase_if(change, [&](const LaneStep& step) { return step.lane == lane; });
    std::erase_if(changes, [](const SlideshowChange& change) { return change.empty(); });
}

std::vector<int> LanesOfLatest(const std::vector<SlideshowChange>& changes) {
    std::vector<int> lanes;
    if (changes.empty()) return lanes;
    for (const LaneStep& step : changes.back()) lanes.push_back(step.lane);
    return lanes;
}

void FitLanes(SlideshowState& state, MonitorMode mode, std::vector<Rect> monitors) {
    if (monitors.size() > kMaxLanes) monitors.resize(kMaxLanes);
    // Modes with one picture for all keep a single lane, or none when there are no monitors.
    const std::size_t lanes =
        IsPerMonitor(mode) ? monitors.size() : std::min<std::size_t>(monitors.size(), 1);
    if (state.shown.size() == lanes && state.monitors == monitors) return;
    const std::vector<int> mapping = LaneMapping(state, lanes, monitors);
    std::vector<std::wstring> shown(lanes);
    for (std::size_t lane = 0; lane < mapping.size(); ++lane) {
        if (mapping[lane] >= 0) shown[static_cast<std::size_t>(mapping[lane])] = state.shown[lane];
    }
    MapChanges(state.back, mapping);
    MapChanges(state.forward, mapping);
    // A turn whose lane survives follows it; otherwise it restarts at 0. In the example above,
    // turn 0 becomes 1 and turn 1 becomes 0.
    const bool turnKept = state.turn >= 0 &&
                          static_cast<std::size_t>(state.turn) < mapping.size() &&
                          mapping[static_cast<std::size_t>(state.turn)] >= 0;
    state.turn = turnKept ? mapping[static_cast<std::size_t>(state.turn)] : 0;
    state.shown = std::move(shown);
    state.monitors = std::move(monitors);
}

}  // namespace tessera
