#pragma once
// The pictures of the wallpaper document's recipes: a source read and turned as the recipe
// says, and a recipe composed on the monitors of a screen.
#include "core/screen.h"
#include "core/wallpaper_document.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/load_result.h"

namespace tessera::win {

// The picture of a source, transparency composed onto `background`: a file read and turned
// by its orientation, a blank picture in its colour, nothing (an empty bitmap) for None.
// Pixels without a file cannot be read again: Missing.
LoadResult LoadPictureSource(Bitmap& picture, const PictureSource& source, Color background);

// `dest` becomes the recipe composed on the screen (as ComposeWallpaper); a JPEG that
// needs no turn is decoded at the smallest scale that fills the monitors.
LoadResult ComposeRecipe(Bitmap& dest, const MonitorRecipe& recipe, const TMyScreen& screen);

}  // namespace tessera::win
