#include "win/imaging/scaled_copy.h"

#include "core/resample.h"

namespace tessera::win {

Bitmap ScaledCopy(const Bitmap& bitmap, Size size) {
    if (bitmap.Empty() || size.width < 1 || size.height < 1) return Bitmap();
    Bitmap copy(size.width, size.height);
    if (bitmap.Format() == PixelFormat::Bgr24) {
        StretchSmooth(copy.Pixels(), Rect{0, 0, size.width, size.height}, bitmap.Pixels());
        return copy;
    }
    SetStretchBltMode(copy.Dc(), HALFTONE);
    SetBrushOrgEx(copy.Dc(), 0, 0, nullptr);
    StretchBlt(copy.Dc(), 0, 0, size.width, size.height, bitmap.Dc(), 0, 0, bitmap.Width(),
               bitmap.Height(), SRCCOPY);
    return copy;
}

}  // namespace tessera::win
