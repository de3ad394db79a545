#include "core/wallpaper_document.h"

#include <array>
#include <stdexcept>

namespace tessera {
namespace {

// An orientation as "mirror horizontally (or not), then turn right `quarters` times".
struct Turn {
    bool mirrored;
    int quarters;
};

constexpr std::array<Turn, 9> kTurns = {{{false, 0},
                                         {false, 0},
                                         {true, 0},
                                         {false, 2},
                                         {true, 2},
                                         {true, 3},
                                         {false, 1},
                                         {true, 1},
                                         {false, 3}}};

Turn TurnOf(int orientation) {
    return orientation >= 1 && orientation <= 8 ? kTurns[static_cast<std::size_t>(orientation)]
                                                : kTurns[1];
}

int OrientationOf(Turn turn) {
    for (int code = 1; code <= 8; ++code) {
        if (kTurns[static_cast<std::size_t>(code)].mirrored == turn.mirrored &&
            kTurns[static_cast<std::size_t>(code)].quarters == turn.quarters)
            return code;
    }
    return 1;
}

std::vector<Rect> RectsOf(const TMyScreen& screen) {
    std::vector<Rect> rects;
    for (const TMyMonitor& monitor : screen.MonitorList()) rects.push_back(monitor.BoundsRect());
    return rects;
}

}  // namespace

// A mirror after a turn equals the opposite turn after the mirror, so a mirror done second
// takes the first's mirror away and reverses its turn.
int ThenOrientation(int orientation, int then) {
    const Turn first = TurnOf(orientation);
    const Turn second = TurnOf(then);
    const int quarters =
        second.mirrored ? second.quarters - first.quarters : second.quarters + first.quarters;
    return OrientationOf({first.mirrored != second.mirrored, ((quarters % 4) + 4) % 4});
}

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
        recipes_.assign(recipes_.size(), recipe);
        return;
    }
    recipes_.at(static_cast<std::size_t>(index)) = recipe;
}

}  // namespace tessera
