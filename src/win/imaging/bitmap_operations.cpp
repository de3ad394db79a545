#include "win/imaging/bitmap_operations.h"

#include <cstring>
#include <exception>

#include "core/placement.h"
#include "win/imaging/clipboard.h"

namespace tessera::win {

// Fresh pixels are white, as on a new canvas. A bitmap that already has this size and
// format keeps its pixels.
void SetBitmapSize(Bitmap& bitmap, std::int32_t width, std::int32_t height, PixelFormat format) {
    if (bitmap.Width() == width && bitmap.Height() == height && bitmap.Format() == format) {
        return;
    }
    bitmap.Reset(width, height, format);
    if (!bitmap.Empty()) {
        std::memset(bitmap.Bits(), 0xFF,
                    static_cast<std::size_t>(bitmap.Stride() * bitmap.Height()));
    }
}

// The brush colour is canvas state: it keeps the fill colour unless `restore` asks for
// the previous one back.
void FillRectColor(Bitmap& canvas, const Rect& rect, Color color, bool restore) {
    const Color previous = canvas.BrushColor();
    canvas.SetBrushColor(color);
    if (!canvas.Empty()) {
        UniqueBrush brush(CreateSolidBrush(ResolveColor(color)));
        const RECT area{rect.left, rect.top, rect.right, rect.bottom};
        if (brush) FillRect(canvas.Dc(), &area, brush.get());
        GdiFlush();
    }
    if (restore) canvas.SetBrushColor(previous);
}

void FillBitmap(Bitmap& bitmap, Color color, bool restore) {
    FillRectColor(bitmap, Rect{0, 0, bitmap.Width(), bitmap.Height()}, color, restore);
}

Size FitSize(std::int32_t sourceWidth, std::int32_t sourceHeight, std::int32_t areaWidth,
             std::int32_t areaHeight) {
    if (sourceWidth < 1 || sourceHeight < 1) return {};
    return ContainSize(sourceWidth, sourceHeight, areaWidth, areaHeight);
}

Size FitSize(Size source, const Rect& area) {
    return FitSize(source.width, source.height, area.Width(), area.Height());
}

Size FitSize(const Bitmap& bitmap, const Rect& area) {
    return FitSize(bitmap.Width(), bitmap.Height(), area.Width(), area.Height());
}

Size FitSize(const Bitmap& bitmap, std::int32_t areaWidth, std::int32_t areaHeight) {
    return FitSize(bitmap.Width(), bitmap.Height(), areaWidth, areaHeight);
}

FitRect FitInside(const Bitmap& bitmap, std::int32_t areaWidth, std::int32_t areaHeight) {
    if (bitmap.Width() < 1 || bitmap.Height() < 1) return {};
    const Size size = ContainSize(bitmap.Width(), bitmap.Height(), areaWidth, areaHeight);
    // Differences of two int32 values fit in int64; halved they fit in int32 again.
    const auto x = static_cast<std::int32_t>((std::int64_t{areaWidth} - size.width) / 2);
    const auto y = static_cast<std::int32_t>((std::int64_t{areaHeight} - size.height) / 2);
    return {x, y, size.width, size.height};
}

// The clipboard image is read completely before the target is touched.
bool PasteBitmap(Bitmap& bitmap) {
    if (!IsClipboardFormatAvailable(CF_BITMAP) && !IsClipboardFormatAvailable(CF_DIB)) return false;
    std::optional<PixelImage> image;
    try {
        image = ReadClipboardImage();
    } catch (const std::exception&) {
        return false;  // an image too large for memory is an unreadable one
    }
    if (!image || image->Width() < 1 || image->Height() < 1) return false;
    bitmap.Assign(image->View());
    bitmap.SetTransparent(false);  // a new picture, not the old one's GIF transparency
    return true;
}

namespace {

// A 24-bit bitmap is turned on its pixels into a new one, which takes its place with the
// canvas state; running out of memory leaves it as it was.
bool TurnPixels(Bitmap& bitmap, codecs::Orientation turn) {
    try {
        const Size size = codecs::OrientedSize({bitmap.Width(), bitmap.Height()}, turn);
        Bitmap turned(size.width, size.height);
        GdiFlush();
        codecs::OrientPixels(bitmap.Pixels(), turned.Pixels(), turn);
        turned.SetBrushColor(bitmap.BrushColor());
        turned.SetTransparent(bitmap.Transparent(), bitmap.TransparentColor());
        bitmap = std::move(turned);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Each orientation by its EXIF number: a 24-bit picture on its pixels, any other through
// GDI+. There the two that mirror about a diagonal turn and then mirror in two calls: for
// Rotate90FlipX and Rotate270FlipX Wine's GDI+ gives the other diagonal than Windows
// documents, and the two steps mean the same everywhere.
bool TurnBitmap(Bitmap& bitmap, codecs::Orientation turn) {
    if (bitmap.Empty()) return false;
    if (bitmap.Format() == PixelFormat::Bgr24) return TurnPixels(bitmap, turn);
    struct Steps {
        RotateFlipCode code;
        bool thenMirror;
    };
    static constexpr Steps kSteps[] = {
        {kRotateNoneFlipNone, false}, {kRotateNoneFlipX, false},   {kRotate180FlipNone, false},
        {kRotate180FlipX, false},     {kRotate90FlipNone, true},   {kRotate90FlipNone, false},
        {kRotate270FlipNone, true},   {kRotate270FlipNone, false},
    };
    const Steps& steps = kSteps[turn.Exif() - 1];
    return RotateFlipBitmap(bitmap, steps.code) &&
           (!steps.thenMirror || RotateFlipBitmap(bitmap, kRotateNoneFlipX));
}

bool FlipHorizontal(Bitmap& bitmap) {
    return TurnBitmap(bitmap, codecs::Orientation::FlippedHorizontally());
}
bool FlipVertical(Bitmap& bitmap) {
    return TurnBitmap(bitmap, codecs::Orientation::FlippedVertically());
}
bool Rotate90(Bitmap& bitmap) {
    return TurnBitmap(bitmap, codecs::Orientation::TurnedRight());
}
bool Rotate270(Bitmap& bitmap) {
    return TurnBitmap(bitmap, codecs::Orientation::TurnedLeft());
}
bool Rotate180(Bitmap& bitmap) {
    return TurnBitmap(bitmap, codecs::Orientation::Turned180());
}

}  // namespace tessera::win
