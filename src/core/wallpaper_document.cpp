/*
 * Keeps one recipe for each monitor rectangle taken from the screen. Both resets rebuild the two
 * vectors together so their lengths stay equal, and Recipe and Show check indices with at.
 */
#include "core/wallpaper_document.h"

#include <stdexcept>

namespace tessera {
namespace {

std::vector<Rect> RectsOf(const TMyScreen& screen) {
    std::vector<Rect> rects;
    for (const TMyMonitor& monitor : screen.MonitorList()) rects.push_back(monitor.BoundsRect());
    return rects;
}

}  // namespace

void WallpaperDocument::Reset(const TMyScreen& screen, Color color) {
    monitors_ = RectsOf(screen);
    recipes_.assign(monitors_.size(), MonitorRecipe::Background(color));
}

void WallpaperDocument::ResetToPixels(const TMyScreen& screen) {
    monitors_ = RectsOf(screen);
    recipes_.assign(monitors_.size(), MonitorRecipe{.source = PictureSource::Pixels()});
}

const MonitorRecipe& WallpaperDocument::Recipe(int monitor) const {
    return recipes_.at(static_cast<std::size_t>(monitor));
}

void WallpaperDocument::Show(int index, const MonitorRecipe& recipe) {
    if (index < 0) {
        // The recipe is copied to every monitor, and the count stays as the last reset set it.
        recipes_.assign(recipes_.size(), recipe);
        return;
    }
    recipes_.at(static_cast<std::size_t>(index)) = recipe;
}

}  // namespace tessera
