#pragma once
// What each monitor shows when the display configuration changes: the set remembered for
// the configuration as it was, or one adapted from the remembered sets. A monitor seen
// before shows its part again (drawn anew from its recipe when its resolution changed and
// its source is still there, else its part enlarged or reduced to fill it); a monitor never
// seen shows the background colour of the newest set, or by the user's choice the primary
// monitor's recipe of that set.
#include <functional>
#include <span>
#include <vector>

#include "core/sets/wallpaper_set.h"

namespace tessera {

enum class NewMonitorContent : std::uint8_t { Background = 0, PrimaryRecipe = 1 };

struct MonitorPlan {
    enum class Kind : std::uint8_t {
        Part,        // the stored part as it is (same size)
        FilledPart,  // the stored part filling the monitor (DisplayStyle::Cover, centred)
        Redraw,      // `recipe` drawn on the new configuration
        Background,  // the set's background colour only
    };
    Kind kind = Kind::Background;
    std::size_t set = 0;      // index into the sets given to PlanFollow
    std::size_t monitor = 0;  // the remembered monitor of that set
    MonitorRecipe recipe;     // Redraw
};

struct FollowPlan {
    bool exact = false;                 // the set of this very configuration
    std::vector<MonitorPlan> monitors;  // one per monitor of the configuration; empty: nothing
    Color background = 0;               // RGB: outside the monitors in the file image
    std::vector<std::size_t> used;      // the sets whose parts or recipes are shown
};

// Whether a source can be drawn now (its file exists).
using SourceAvailable = std::function<bool(const PictureSource&)>;

// The plan for `target`; empty when no set is remembered. `desk` has one entry per monitor
// of `target` (or none) for recipes laid over the desk.
FollowPlan PlanFollow(const DisplayConfiguration& target, std::span<const WallpaperSet> sets,
                      NewMonitorContent newMonitors, const SourceAvailable& available,
                      const PhysicalDesk& desk);

}  // namespace tessera
