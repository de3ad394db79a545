/*
 * Builds a remembered set from a document and lays a remembered monitor's recipe onto another
 * configuration. RememberDocument stores each monitor's tile origin as the origin monitor's
 * identity key instead of a list index. It keeps only a flag for whether a desk layout was used,
 * not the layout. RecipeOn turns the key back into an index on the target and takes the desk given
 * now.
 */
#include "core/sets/wallpaper_set.h"

#include <stdexcept>

namespace tessera {

DisplayConfiguration WallpaperSet::Configuration() const {
    std::vector<ConfiguredMonitor> list;
    for (const RememberedMonitor& remembered : monitors) list.push_back(remembered.monitor);
    return DisplayConfiguration(std::move(list));
}

int WallpaperSet::IndexOf(const std::wstring& key) const {
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        if (monitors[i].monitor.key == key) return static_cast<int>(i);
    }
    return -1;
}

int WallpaperSet::PrimaryIndex() const {
    // Falls back to 0 when the configuration reports no primary, so an empty set also gives 0.
    const int primary = Configuration().PrimaryIndex();
    return primary >= 0 ? primary : 0;
}

WallpaperSet RememberDocument(const WallpaperDocument& document,
                              const DisplayConfiguration& configuration, Color background,
                              std::int64_t now) {
    const std::vector<ConfiguredMonitor>& monitors = configuration.Monitors();
    if (static_cast<int>(monitors.size()) != document.MonitorCount())
        throw std::invalid_argument("RememberDocument: the configuration has other monitors");
    WallpaperSet set{.background = background, .recorded = now, .used = now};
    // Example: a configuration named "A" recorded at 100 names its parts "A-100-1.png",
    // "A-100-2.png", counting from 1.
    const std::wstring stem = configuration.Name() + L"-" + std::to_wstring(now) + L"-";
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const MonitorRecipe& recipe = document.Recipe(static_cast<int>(i));
        RememberedMonitor remembered{.monitor = monitors[i],
                                     .source = recipe.source,
                                     .params = recipe.params,
                                     .physical = !recipe.params.Physical.empty(),
                                     .part = stem + std::to_wstring(i + 1) + L".png"};
        // Only the `physical` flag outlives the desk layout; RecipeOn supplies a desk again.
        remembered.params.Physical.clear();
        const TileOrigin origin = recipe.params.Origin;
        // A non-negative origin is an index into this configuration's list and is kept as that
        // monitor's key.
        if (origin >= 0 && static_cast<std::size_t>(origin) < monitors.size())
            remembered.originKey = monitors[static_cast<std::size_t>(origin)].key;
        // Every Origin other than kTileOriginEachMonitor becomes the default, so no list index is
        // stored.
        if (origin != kTileOriginEachMonitor) remembered.params.Origin = kTileOriginDefault;
        set.monitors.push_back(std::move(remembered));
    }
    return set;
}

MonitorRecipe RecipeOn(const RememberedMonitor& remembered, const DisplayConfiguration& target,
                       const PhysicalDesk& desk) {
    MonitorRecipe recipe{.source = remembered.source, .params = remembered.params};
    // An empty key keeps the stored Origin. A key that `target` lacks falls back to
    // kTileOriginDefault.
    if (!remembered.originKey.empty()) {
        const int origin = target.IndexOf(remembered.originKey);
        recipe.params.Origin = origin >= 0 ? origin : kTileOriginDefault;
    }
    // A desk with another number of entries than `target` has monitors is ignored, leaving
    // Physical empty.
    if (remembered.physical && desk.size() == target.Monitors().size())
        recipe.params.Physical = desk;
    return recipe;
}

}  // namespace tessera
