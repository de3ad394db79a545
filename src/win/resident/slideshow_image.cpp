#include "win/resident/slideshow_image.h"

#include <windows.h>

#include <thread>

#include "core/compose.h"
#include "win/desktop/recipe_compose.h"

namespace tessera::win {
namespace {

// Tiles line up across the monitors and the whole-desktop style covers them all: such a
// picture is composed on the whole desktop. So is one that several monitors show, which is
// read once (and a file is opened by one reader at a time). Any other needs its monitor
// alone.
bool ComposedAcross(const WallpaperDocument& document, int monitor) {
    const MonitorRecipe& recipe = document.Recipe(monitor);
    const DisplayStyle style = NormalizeStyle(recipe.params.Style);
    if (style == DisplayStyle::Tile || style == DisplayStyle::Span) return true;
    for (int i = monitor + 1; i < document.MonitorCount(); ++i) {
        if (document.Recipe(i) == recipe) return true;
    }
    return false;
}

bool ComposeAlone(const Bgr24View& place, const MonitorRecipe& recipe) {
    Bitmap composed;
    const TMyScreen alone(std::vector<Rect>{{0, 0, place.width, place.height}});
    if (!ComposeRecipe(composed, recipe, alone)) return false;
    CopyPixels(place, {0, 0}, composed.Pixels(), {0, 0, place.width, place.height});
    return true;
}

// Once for every monitor that shows the same picture the same way (the span mode); those
// monitors are done whether or not it could be read.
bool ComposeAcross(const WallpaperDocument& document, int first, const TMyScreen& screen,
                   const std::vector<Bgr24View>& places, std::vector<char>& done) {
    const MonitorRecipe& recipe = document.Recipe(first);
    Bitmap composed;
    const bool read = static_cast<bool>(ComposeRecipe(composed, recipe, screen));
    for (std::size_t i = static_cast<std::size_t>(first); i < places.size(); ++i) {
        const int index = static_cast<int>(i);
        if (!(document.Recipe(index) == recipe)) continue;
        done[i] = 1;
        if (!read) continue;
        const Rect part = ScreenToWallpaperImage(screen.Monitors(index).BoundsRect(), screen);
        CopyPixels(places[i], {0, 0}, composed.Pixels(), part);
    }
    return read;
}

}  // namespace

SlideshowImage ComposeSlideshowImage(const WallpaperDocument& document, const TMyScreen& screen,
                                     const std::atomic<bool>& cancel) {
    SlideshowImage result{.image = Bitmap(screen.DesktopWidth(), screen.DesktopHeight())};
    const int count = std::min(document.MonitorCount(), screen.MonitorCount());
    GdiFlush();
    const Bgr24View pixels = result.image.Pixels();
    const Color outside =
        count > 0 ? document.Recipe(0).params.OutsideColor : kDesktopBackgroundRef;
    FillPixels(pixels, {0, 0, pixels.width, pixels.height}, ResolveColor(outside));
    std::vector<Bgr24View> places;
    for (int i = 0; i < count; ++i) {
        places.push_back(
            SubView(pixels, ScreenToWallpaperImage(screen.Monitors(i).BoundsRect(), screen)));
        FillPixels(places.back(), {0, 0, places.back().width, places.back().height},
                   ResolveColor(document.Recipe(i).params.BackgroundColor));
    }
    std::vector<char> done(static_cast<std::size_t>(count), 0), read(done.size(), 1);
    for (int i = 0; i < count; ++i) {
        const MonitorRecipe& recipe = document.Recipe(i);
        const auto index = static_cast<std::size_t>(i);
        if (recipe.source.kind == PictureSource::Kind::None) done[index] = 1;
        if (done[index] || !ComposedAcross(document, i) || cancel) continue;
        read[index] = ComposeAcross(document, i, screen, places, done);
    }
    {
        std::vector<std::jthread> composers;
        for (std::size_t i = 0; i < done.size(); ++i) {
            if (done[i] || cancel) continue;
            composers.emplace_back([&, i] {
                read[i] = ComposeAlone(places[i], document.Recipe(static_cast<int>(i)));
            });
        }
    }
    if (cancel) return {};
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (!read[i]) result.unreadable.push_back(static_cast<int>(i));
    }
    return result;
}

}  // namespace tessera::win
