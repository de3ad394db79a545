/*
 * Makes resized copies of bitmaps: ScaledCopy scales to an exact size, and ReducedCopy shrinks
 * only when the bitmap exceeds the given bounds.
 */
#include "win/imaging/scaled_copy.h"

#include <algorithm>

#include "core/resample.h"
#include "core/zoom.h"

namespace tessera::win {

Bitmap ScaledCopy(const Bitmap& bitmap, Size size) {
    if (bitmap.Empty() || size.width < 1 || size.height < 1) return Bitmap();
    Bitmap copy(size.width, size.height);
    // 24-bit pixels go through the program's smooth resampler; other formats are stretched by GDI
    // in halftone mode.
    if (bitmap.Format() == PixelFormat::Bgr24) {
        StretchSmooth(copy.Pixels(), Rect{0, 0, size.width, size.height}, bitmap.Pixels());
        return copy;
    }
    SetStretchBltMode(copy.Dc(), HALFTONE);
    // GDI requires the brush origin to be set after switching to HALFTONE mode.
    SetBrushOrgEx(copy.Dc(), 0, 0, nullptr);
    StretchBlt(copy.Dc(), 0, 0, size.width, size.height, bitmap.Dc(), 0, 0, bitmap.Width(),
               bitmap.Height(), SRCCOPY);
    return copy;
}

// A bitmap drawn through GDI a moment ago is read once GDI has finished.
Bitmap ReducedCopy(const Bitmap& bitmap, Size bounds) {
    if (bitmap.Width() <= bounds.width && bitmap.Height() <= bounds.height) return bitmap.Clone();
    GdiFlush();
    const Size fitted = FitSizeOf({bitmap.Width(), bitmap.Height()}, bounds);
    // The 1-pixel floor keeps a very thin fitted size from passing a zero to ScaledCopy, which
    // would return an empty bitmap.
    return ScaledCopy(bitmap, {std::max(1, fitted.width), std::max(1, fitted.height)});
}

}  // namespace tessera::win
