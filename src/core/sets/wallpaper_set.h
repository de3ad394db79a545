#pragma once
// A remembered set: the wallpaper last set for one display configuration. For each
// monitor, its identity and place, its recipe (the layout held against monitor identities
// rather than list positions, so that it can be drawn again on other configurations) and
// the file of its finished part of the wallpaper image, kept losslessly beside the set.
#include <cstdint>
#include <string>
#include <vector>

#include "core/desk/physical_layout.h"
#include "core/sets/display_configuration.h"
#include "core/wallpaper_document.h"

namespace tessera {

struct RememberedMonitor {
    ConfiguredMonitor monitor;
    PictureSource source;
    // The layout with Physical empty and Origin kTileOriginDefault or kTileOriginEachMonitor
    // unless `originKey` names the origin monitor.
    WallpaperParams params;
    std::wstring originKey;
    bool physical = false;  // Span laid over the monitors as they stand on the desk
    std::wstring part;      // the part's file name, in the set's folder
    friend bool operator==(const RememberedMonitor&, const RememberedMonitor&) = default;
};

struct WallpaperSet {
    std::vector<RememberedMonitor> monitors;
    Color background = 0;       // RGB: the file image outside the monitors, new monitors
    std::int64_t recorded = 0;  // when it was set (a growing count of the caller's clock)
    std::int64_t used = 0;      // when it was last set or shown again
    friend bool operator==(const WallpaperSet&, const WallpaperSet&) = default;

    DisplayConfiguration Configuration() const;
    // The monitor with this identity key, or -1.
    int IndexOf(const std::wstring& key) const;
    // The monitor at the screen point (0, 0), else the first.
    int PrimaryIndex() const;
};

// The set of a document laid out on `configuration` (its monitors in the document's order).
// The parts are named "<configuration name>-<recorded>-<n>.png". Throws std::invalid_argument
// when the configuration has another number of monitors than the document.
WallpaperSet RememberDocument(const WallpaperDocument& document,
                              const DisplayConfiguration& configuration, Color background,
                              std::int64_t now);

// A remembered monitor's recipe for the monitors of `target`: the tile origin found again
// by its identity (the first monitor when it is gone), the desk `desk` (one entry per
// monitor of `target`) when it was laid over the desk.
MonitorRecipe RecipeOn(const RememberedMonitor& remembered, const DisplayConfiguration& target,
                       const PhysicalDesk& desk);

}  // namespace tessera
