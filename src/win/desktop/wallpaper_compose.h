#pragma once
// Desktop-wide wallpaper images on bitmaps: the composed image of one source in a style,
// the wallpaper file image the system tiles, and tiling a bitmap with a picture.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "core/color.h"
#include "core/geometry.h"
#include "core/placement.h"
#include "core/screen.h"
#include "core/tile_anchor.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/load_result.h"

namespace tessera::win {

// `dest` becomes a 24-bit DesktopWidth x DesktopHeight image: every monitor shows the
// background colour with the source drawn over it, the rest the outside colour. Its
// brush colour ends as the background colour. `dest` may also be the source; a `dest` of
// the desktop's size is drawn over in place.
void ComposeWallpaper(Bitmap& dest, const Bitmap& source, const WallpaperParams& params,
                      const TMyScreen& screen);

// ComposeWallpaper with the same pixels into a new bitmap, for a thread that may be told to
// stop: drawing ends between two bands of rows once `stop` is set, and false says that
// `dest` holds part of the image only.
bool ComposeWallpaper(Bitmap& dest, const Bitmap& source, const WallpaperParams& params,
                      const TMyScreen& screen, const std::atomic<bool>& stop);

// A picture read for composing only, its full-size pixels not kept: a JPEG may have been
// decoded at a reduced scale, and is placed at its full size all the same.
struct WallpaperSource {
    Bitmap pixels;
    Size fullSize;
};

// The picture of an image file for composing with `params`: a JPEG decoded at the smallest
// scale that still fills every monitor (codecs::SmallestJpegScale), any other image as
// ReadImageFile reads it, transparency composed onto `background`. nullopt when it cannot
// be read.
std::optional<WallpaperSource> LoadWallpaperSource(const std::wstring& path,
                                                   const WallpaperParams& params,
                                                   const TMyScreen& screen,
                                                   Color background = kWhite);

// ComposeWallpaper of a picture that may have been decoded at a reduced scale.
void ComposeWallpaper(Bitmap& dest, const WallpaperSource& source, const WallpaperParams& params,
                      const TMyScreen& screen);

// LoadWallpaperSource and ComposeWallpaper in one, with the same pixels, transparency
// composed onto the background colour; a JPEG is drawn while it is still being decoded.
// Fails when the file cannot be read: `dest` may then hold part of the picture.
LoadResult ComposeWallpaperFromSource(Bitmap& dest, const std::wstring& path,
                                      const WallpaperParams& params, const TMyScreen& screen);

// ComposeWallpaper from an image file (empty name: the current system wallpaper). A file
// that is missing or unreadable leaves every monitor in the background colour. A JPEG is
// decoded as LoadWallpaperSource decodes it.
void ComposeWallpaperFromFile(Bitmap& dest, const std::wstring& fileName,
                              const WallpaperParams& params, const TMyScreen& screen);

// A stand-in for ComposeWallpaper's image of a picture while that is made: the same layout
// at `scale` (0 < scale <= 1) of the desktop (ScaledScreen), drawn from `reduced`, a
// reduction of the picture, whose full size is `fullSize`. Its brush colour is the
// background colour.
Bitmap ComposeStandIn(const Bitmap& reduced, Size fullSize, const WallpaperParams& params,
                      const TMyScreen& screen, double scale);

// `dest` becomes a 24-bit desktop-sized image filled with `fillColor`, with every monitor's
// part of `composed` where a system that tiles from `anchor` shows it.
void MakeWallpaperFileImage(Bitmap& dest, const Bitmap& composed, Color fillColor,
                            const TMyScreen& screen, TileAnchor anchor);
// That image written as a 24-bit BMP under `path` as it stands, row by row, without a
// second desktop-sized bitmap. False when it cannot be written; the old file then stays.
bool SaveWallpaperFileImage(const Bitmap& composed, Color fillColor, const TMyScreen& screen,
                            TileAnchor anchor, const std::wstring& path);

// Covers `dest` with copies of `tile` on the grid through (offsetX, offsetY); nothing
// happens when either is empty. A 32-bit `dest` becomes 24-bit.
void TileBitmap(Bitmap& dest, const Bitmap& tile, std::int32_t offsetX, std::int32_t offsetY);

}  // namespace tessera::win
