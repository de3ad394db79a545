#include "win/sets/follow_image.h"

#include <windows.h>

#include <thread>

#include "core/codecs/decode_target.h"
#include "core/compose.h"
#include "win/desktop/recipe_compose.h"

namespace tessera::win {
namespace {

// Tiles line up across monitors and the whole-desktop style covers them all: their part of
// a monitor depends on the others. Every other layout depends on the monitor alone.
bool DependsOnOtherMonitors(const WallpaperParams& params) {
    const DisplayStyle style = NormalizeStyle(params.Style);
    return style == DisplayStyle::Tile || style == DisplayStyle::Span;
}

TMyScreen AloneAtOrigin(const Bgr24View& part) {
    return TMyScreen(std::vector<Rect>{{0, 0, part.width, part.height}});
}

// The stored part fills the monitor whatever their sizes, centred, cut where it is wider.
bool DrawFilledPart(const Bgr24View& dest, const RememberedMonitor& remembered,
                    const SetFolder& folder, Color background) {
    std::optional<PixelImage> part;
    if (!folder.ReadPart(remembered, codecs::AllocateInto(part)) || !part) return false;
    const WallpaperParams params{.Style = DisplayStyle::Cover,
                                 .BackgroundColor = background,
                                 .Position = ImagePosition::Center,
                                 .OutsideColor = background};
    DrawMonitors(dest, part->View(), params, AloneAtOrigin(dest));
    return true;
}

bool DrawRecipe(const Bgr24View& dest, const MonitorRecipe& recipe, const TMyScreen& screen,
                const Rect& monitor) {
    Bitmap composed;
    if (!DependsOnOtherMonitors(recipe.params)) {
        if (!ComposeRecipe(composed, recipe, AloneAtOrigin(dest))) return false;
        CopyPixels(dest, {0, 0}, composed.Pixels(), {0, 0, dest.width, dest.height});
        return true;
    }
    if (!ComposeRecipe(composed, recipe, screen)) return false;
    CopyPixels(dest, {0, 0}, composed.Pixels(), ScreenToWallpaperImage(monitor, screen));
    return true;
}

// The parts shown as they are, each read straight into its place, the monitors side by
// side on threads of their own: reading them is most of the work.
std::optional<std::size_t> ReadParts(const FollowPlan& plan, std::span<const StoredSet> sets,
                                     const SetFolder& folder,
                                     const std::vector<Bgr24View>& places) {
    std::vector<char> read(plan.monitors.size(), 1);
    {
        std::vector<std::jthread> readers;
        for (std::size_t i = 0; i < plan.monitors.size(); ++i) {
            const MonitorPlan& monitor = plan.monitors[i];
            if (monitor.kind != MonitorPlan::Kind::Part) continue;
            readers.emplace_back([&, i] {
                const Bgr24View place = places[i];
                read[i] = folder.ReadPart(sets[monitor.set].set.monitors[monitor.monitor],
                                          [place](std::int32_t, std::int32_t) { return place; });
            });
        }
    }
    for (std::size_t i = 0; i < plan.monitors.size(); ++i) {
        if (!read[i]) return plan.monitors[i].set;
    }
    return std::nullopt;
}

}  // namespace

// A recipe that cannot be drawn after all (its file went since the plan) shows its stored
// part filling the monitor.
FollowImage MakeFollowImage(const FollowPlan& plan, std::span<const StoredSet> sets,
                            const SetFolder& folder, const TMyScreen& screen) {
    FollowImage result{.image = Bitmap(screen.DesktopWidth(), screen.DesktopHeight())};
    GdiFlush();
    const Bgr24View pixels = result.image.Pixels();
    FillPixels(pixels, {0, 0, pixels.width, pixels.height}, plan.background);
    std::vector<Bgr24View> places;
    for (const TMyMonitor& monitor : screen.MonitorList())
        places.push_back(SubView(pixels, ScreenToWallpaperImage(monitor.BoundsRect(), screen)));
    if ((result.damagedSet = ReadParts(plan, sets, folder, places))) return result;
    for (std::size_t i = 0; i < plan.monitors.size(); ++i) {
        const MonitorPlan& monitor = plan.monitors[i];
        const RememberedMonitor& remembered = sets[monitor.set].set.monitors[monitor.monitor];
        const Rect bounds = screen.Monitors(static_cast<int>(i)).BoundsRect();
        bool drawn = true;
        switch (monitor.kind) {
            case MonitorPlan::Kind::Part:
            case MonitorPlan::Kind::Background: break;
            case MonitorPlan::Kind::Redraw:
                if (DrawRecipe(places[i], monitor.recipe, screen, bounds)) break;
                [[fallthrough]];
            case MonitorPlan::Kind::FilledPart:
                drawn = DrawFilledPart(places[i], remembered, folder, plan.background);
                break;
        }
        if (!drawn) {
            result.damagedSet = monitor.set;
            return result;
        }
    }
    return result;
}

}  // namespace tessera::win
