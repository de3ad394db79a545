#pragma once
// The wallpaper document: what every monitor of the desktop shows. Each monitor has a
// recipe, a picture source and the layout it is drawn with; the creation page, tessera-cli
// and the remembered sets build and read it, so the rules of "what is on which monitor"
// exist once. The pixels that result are held by the document's image (win::WallpaperImage).
#include <cstdint>
#include <string>
#include <vector>

#include "core/codecs/orientation.h"
#include "core/color.h"
#include "core/geometry.h"
#include "core/placement.h"
#include "core/screen.h"

namespace tessera {

// Where the pixels of a monitor come from.
struct PictureSource {
    enum class Kind : std::uint8_t {
        None,    // no picture: the monitor shows its background colour
        File,    // a picture file, turned by `orientation` after reading
        Blank,   // a picture all in `color`, of `size`
        Pixels,  // pixels without a file (the clipboard, the start-up content)
    };
    Kind kind = Kind::None;
    std::wstring path;
    codecs::Orientation orientation;  // the page's flips and rotations
    Color color = 0;                  // an RGB value
    Size size;
    friend bool operator==(const PictureSource&, const PictureSource&) = default;

    static PictureSource File(std::wstring path) { return {.kind = Kind::File, .path = path}; }
    static PictureSource Blank(Color rgb, Size size) {
        return {.kind = Kind::Blank, .color = rgb, .size = size};
    }
    static PictureSource Pixels() { return {.kind = Kind::Pixels}; }
    // Whether the pixels can be made again from the source alone (at any size).
    bool CanRedraw() const { return kind != Kind::Pixels; }
};

// One monitor's content: a source drawn with a layout. The layout's tile origin is an
// index of the document's monitors; its desk (Span) has one entry per monitor.
struct MonitorRecipe {
    PictureSource source;
    WallpaperParams params;
    friend bool operator==(const MonitorRecipe&, const MonitorRecipe&) = default;

    // A monitor that shows only a colour.
    static MonitorRecipe Background(Color color) {
        return {.params = {.BackgroundColor = color, .OutsideColor = color}};
    }
};

class WallpaperDocument {
public:
    // Every monitor of `screen` shows only `color`.
    void Reset(const TMyScreen& screen, Color color);
    // Every monitor shows pixels of unknown origin (the system's wallpaper as it was).
    void ResetToPixels(const TMyScreen& screen);

    int MonitorCount() const { return static_cast<int>(recipes_.size()); }
    // The monitors' rectangles (screen coordinates) the document was made for.
    const std::vector<Rect>& Monitors() const { return monitors_; }
    const MonitorRecipe& Recipe(int monitor) const;  // throws std::out_of_range
    // Monitor `index` shows `recipe` from now on; every monitor for a negative index.
    void Show(int index, const MonitorRecipe& recipe);

private:
    std::vector<Rect> monitors_;
    std::vector<MonitorRecipe> recipes_;
};

}  // namespace tessera
