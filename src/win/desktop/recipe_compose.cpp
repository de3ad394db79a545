/*
 * Turns a monitor recipe into a wallpaper bitmap. An upright file goes straight to
 * ComposeWallpaperFromSource. Any other source is first read into a picture by LoadPictureSource,
 * which turns a file by its orientation or fills a blank one, and that picture is then composed
 * with ComposeWallpaper.
 */
#include "win/desktop/recipe_compose.h"

#include "core/codecs/orientation.h"
#include "core/compose.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/imaging/image_files.h"

namespace tessera::win {
namespace {

// The file's picture turned by the page's flips and rotations.
LoadResult ReadTurned(Bitmap& picture, const PictureSource& source, Color background) {
    Bitmap read;
    const LoadResult result = ReadImageFile(read, source.path, background);
    if (!result) return result;
    // An upright picture is kept as read, with no conversion or copy.
    if (source.orientation == codecs::Orientation::Upright()) {
        picture = std::move(read);
        return result;
    }
    read.ConvertTo24();
    const Size turned = codecs::OrientedSize({read.Width(), read.Height()}, source.orientation);
    Bitmap out(turned.width, turned.height);
    // Pending GDI drawing is finished before the pixels are written directly.
    GdiFlush();
    codecs::OrientPixels(read.Pixels(), out.Pixels(), source.orientation);
    picture = std::move(out);
    return result;
}

}  // namespace

LoadResult LoadPictureSource(Bitmap& picture, const PictureSource& source, Color background) {
    switch (source.kind) {
        // An empty bitmap with a default result.
        case PictureSource::Kind::None: picture = Bitmap(); return {};
        case PictureSource::Kind::File: return ReadTurned(picture, source, background);
        case PictureSource::Kind::Blank: {
            Bitmap blank(source.size.width, source.size.height);
            GdiFlush();
            FillPixels(blank.Pixels(), {0, 0, source.size.width, source.size.height}, source.color);
            picture = std::move(blank);
            return {};
        }
        case PictureSource::Kind::Pixels: break;
    }
    // Pixels, and any kind not listed above, end here.
    return {LoadStatus::Missing};
}

LoadResult ComposeRecipe(Bitmap& dest, const MonitorRecipe& recipe, const TMyScreen& screen) {
    const PictureSource& source = recipe.source;
    if (source.kind == PictureSource::Kind::File &&
        source.orientation == codecs::Orientation::Upright())
        return ComposeWallpaperFromSource(dest, source.path, recipe.params, screen);
    Bitmap picture;
    const LoadResult read = LoadPictureSource(picture, source, recipe.params.BackgroundColor);
    // On a failed read, dest is left as it was.
    if (read) ComposeWallpaper(dest, picture, recipe.params, screen);
    return read;
}

}  // namespace tessera::win
