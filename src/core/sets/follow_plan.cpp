/*
 * Decides what each monitor of a new display configuration shows. PlanFollow orders the remembered
 * sets newest first and, if one of them has the same configuration as the target, returns that set
 * unchanged. Otherwise it goes monitor by monitor, taking the newest set that remembers the
 * monitor's key, or else the newest set's primary recipe or its background. ShowRemembered chooses
 * how a remembered part is shown.
 */
#include "core/sets/follow_plan.h"

#include <algorithm>
#include <numeric>

namespace tessera {
namespace {

// Newest first: a monitor shows what was set for it last.
std::vector<std::size_t> NewestFirst(std::span<const WallpaperSet> sets) {
    std::vector<std::size_t> order(sets.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so sets with equal recorded values keep their input order: recorded values 5, 9, 9
    // give the order 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&sets](std::size_t a, std::size_t b) {
        return sets[a].recorded > sets[b].recorded;
    });
    return order;
}

// Only the sizes count: a monitor that moved but kept its resolution shows its stored part
// unchanged.
bool SameSize(const Rect& a, const Rect& b) {
    return a.Width() == b.Width() && a.Height() == b.Height();
}

// The remembered monitor `index` of `set` shown on `target` monitor `at`.
MonitorPlan ShowRemembered(const WallpaperSet& set, std::size_t setIndex, std::size_t index,
                           const DisplayConfiguration& target, std::size_t at,
                           const SourceAvailable& available, const PhysicalDesk& desk) {
    const RememberedMonitor& remembered = set.monitors[index];
    MonitorPlan plan{.set = setIndex, .monitor = index};
    if (SameSize(remembered.monitor.bounds, target.Monitors()[at].bounds)) {
        plan.kind = MonitorPlan::Kind::Part;
    } else if (remembered.source.CanRedraw() && available(remembered.source)) {
        plan.kind = MonitorPlan::Kind::Redraw;
        plan.recipe = RecipeOn(remembered, target, desk);
    } else {
        plan.kind = MonitorPlan::Kind::FilledPart;
    }
    return plan;
}

FollowPlan ExactPlan(const WallpaperSet& set, std::size_t setIndex,
                     const DisplayConfiguration& target) {
    FollowPlan plan{.exact = true, .background = set.background, .used = {setIndex}};
    for (const ConfiguredMonitor& monitor : target.Monitors()) {
        // Monitors follow the target's order. Each is mapped by key to the set's own monitor
        // index, which may differ from its position in the target.
        plan.monitors.push_back({.kind = MonitorPlan::Kind::Part,
                                 .set = setIndex,
                                 .monitor = static_cast<std::size_t>(set.IndexOf(monitor.key))});
    }
    return plan;
}

}  // namespace

FollowPlan PlanFollow(const DisplayConfiguration& target, std::span<const WallpaperSet> sets,
                      NewMonitorContent newMonitors, const SourceAvailable& available,
                      const PhysicalDesk& desk) {
    const std::vector<std::size_t> order = NewestFirst(sets);
    if (order.empty() || target.Empty()) return {};
    for (std::size_t s : order) {
        if (sets[s].Configuration().SameAs(target)) return ExactPlan(sets[s], s, target);
    }
    const std::size_t newest = order.front();
    FollowPlan plan{.background = sets[newest].background};
    // Keeps used free of repeats, in the order the sets are first shown.
    const auto use = [&plan](std::size_t s) {
        if (std::find(plan.used.begin(), plan.used.end(), s) == plan.used.end())
            plan.used.push_back(s);
    };
    for (std::size_t at = 0; at < target.Monitors().size(); ++at) {
        const std::wstring& key = target.Monitors()[at].key;
        const auto known = std::find_if(order.begin(), order.end(),
                                        [&](std::size_t s) { return sets[s].IndexOf(key) >= 0; });
        if (known != order.end()) {
            const auto index = static_cast<std::size_t>(sets[*known].IndexOf(key));
            plan.monitors.push_back(
                ShowRemembered(sets[*known], *known, index, target, at, available, desk));
            use(*known);
        } else if (newMonitors == NewMonitorContent::PrimaryRecipe) {
            const auto primary = static_cast<std::size_t>(sets[newest].PrimaryIndex());
            plan.monitors.push_back(
                ShowRemembered(sets[newest], newest, primary, target, at, available, desk));
            use(newest);
        } else {
            // A background monitor names the newest set but does not add it to used, because none
            // of that set's parts or recipes are shown.
            plan.monitors.push_back({.kind = MonitorPlan::Kind::Background, .set = newest});
        }
    }
    return plan;
}

}  // namespace tessera
