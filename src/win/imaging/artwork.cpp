/*
 * Loads the program's bitmap and icon resources at a size picked for a DPI, and turns bitmap
 * strips into image lists, plain or greyed. Every bitmap is first copied by LoadPixels into a
 * top-down 32-bit DIB section of its own, so the greying loop and ImageListOf see one row order
 * and pixel layout whatever the resource's storage. DrawTintedMark builds a second such section
 * from a mark's alpha channel and blends it onto a DC.
 */
#include "win/imaging/artwork.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "win/desktop/dpi.h"

namespace tessera::win {
namespace {

// Builds the resource name from the base name and the size: a name and 24 give "name_24".
std::wstring ResourceName(const wchar_t* name, int size) {
    return std::wstring(name) + L"_" + std::to_wstring(size);
}

// The pixels of a 32-bit top-down DIB section, blue, green, red, alpha per pixel.
struct Pixels32 {
    UniqueBitmap bitmap;
    std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
};

// A negative height makes the rows top-down, so the first row in memory is the top of the image.
BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Throws when either the section or its bits pointer is missing, so callers always get writable
// pixels.
Pixels32 CreatePixels32(int width, int height) {
    const BITMAPINFO info = TopDown32(width, height);
    void* bits = nullptr;
    Pixels32 pixels{
        UniqueBitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)),
        static_cast<std::uint8_t*>(bits), width, height};
    if (!pixels.bitmap || !bits) throw std::runtime_error("out of memory for the artwork");
    return pixels;
}

// A copy of the resource in a DIB section of our own, top-down, whatever way the resource
// is stored.
Pixels32 LoadPixels(const wchar_t* name, int size) {
    const UniqueBitmap loaded = LoadArtwork(name, size);
    BITMAP info{};
    GetObjectW(loaded.get(), sizeof info, &info);
    // The stored height is negative for a top-down resource; the copy uses its magnitude and
    // always stores rows top-down.
    Pixels32 pixels = CreatePixels32(info.bmWidth, std::abs(info.bmHeight));
    BITMAPINFO format = TopDown32(pixels.width, pixels.height);
    const WindowDc screen(nullptr);
    // GetDIBits converts the resource into the format of the copy; zero lines copied means
    // failure.
    if (!GetDIBits(screen.get(), loaded.get(), 0, static_cast<UINT>(pixels.height), pixels.bits,
                   &format, DIB_RGB_COLORS))
        throw std::runtime_error("the artwork cannot be read");
    return pixels;
}

// The pixels are taken by value, so their DIB section is freed when this returns. The list starts
// with room for count images and does not grow.
UniqueImageList ImageListOf(Pixels32 pixels, int size, int count) {
    UniqueImageList list(ImageList_Create(size, size, ILC_COLOR32, count, 0));
    if (!list || ImageList_Add(list.get(), pixels.bitmap.get(), nullptr) < 0)
        throw std::runtime_error("the artwork cannot be put in an image list");
    return list;
}

}  // namespace

int ArtworkSize(UINT dpi) {
    // Ties go to the smaller size, because min_element keeps the first of equal elements: a wanted
    // size of 22 is as far from 20 as from 24 and gives 20.
    const int wanted = ScaleToDpi(16, dpi);
    return *std::min_element(
        std::begin(kArtworkSizes), std::end(kArtworkSizes),
        [wanted](int a, int b) { return std::abs(a - wanted) < std::abs(b - wanted); });
}

UniqueBitmap LoadArtwork(const wchar_t* name, int size) {
    UniqueBitmap bitmap(
        static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), ResourceName(name, size).c_str(),
                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!bitmap) throw std::runtime_error("the program's artwork is missing");
    return bitmap;
}

UniqueImageList LoadArtworkStrip(const wchar_t* name, int size, int count) {
    return ImageListOf(LoadPixels(name, size), size, count);
}

// Grey from the colours' luminance, at half the opacity: the look of a disabled button.
UniqueImageList LoadGreyedArtworkStrip(const wchar_t* name, int size, int count) {
    Pixels32 pixels = LoadPixels(name, size);
    const std::size_t bytes = static_cast<std::size_t>(pixels.width) * pixels.height * 4;
    for (std::size_t i = 0; i < bytes; i += 4) {
        std::uint8_t* pixel = pixels.bits + i;
        // The weights add up to 256, so white stays 255 and black stays 0 before lightening.
        const int grey = (pixel[0] * 29 + pixel[1] * 150 + pixel[2] * 77) / 256;
        // Maps grey into 128..255: black becomes 128 and white becomes 128 + 127 = 255.
        const auto lighter = static_cast<std::uint8_t>(128 + grey / 2);
        pixel[0] = pixel[1] = pixel[2] = lighter;
        // Halves the opacity: 255 becomes 127.
        pixel[3] = static_cast<std::uint8_t>(pixel[3] / 2);
    }
    return ImageListOf(std::move(pixels), size, count);
}

HICON ProgramIcon(const wchar_t* name, int size) {
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_ICON, size, size, LR_SHARED));
}

// AlphaBlend wants the colour premultiplied by each pixel's opacity.
void DrawTintedMark(HDC dc, POINT at, HBITMAP mark, COLORREF color) {
    BITMAP info{};
    // Only a 32-bit DIB section with reachable bits is used; any other mark is silently not drawn.
    if (!GetObjectW(mark, sizeof info, &info) || info.bmBitsPixel != 32 || !info.bmBits) return;
    const int width = info.bmWidth;
    const int height = std::abs(info.bmHeight);
    Pixels32 tinted = CreatePixels32(width, height);
    // Pending GDI drawing into the mark is finished before its bits are read.
    GdiFlush();
    const auto* source = static_cast<const std::uint8_t*>(info.bmBits);
    const bool bottomUp = info.bmHeight > 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from =
            source + static_cast<std::size_t>(bottomUp ? height - 1 - y : y) *
                         static_cast<std::size_t>(info.bmWidthBytes);
        std::uint8_t* to = tinted.bits + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const int alpha = from[x * 4 + 3];
            // Premultiplies the colour by the alpha: red at alpha 128 gives 255 * 128 / 255 = 128
            // in the red byte.
            to[x * 4 + 0] = static_cast<std::uint8_t>(GetBValue(color) * alpha / 255);
            to[x * 4 + 1] = static_cast<std::uint8_t>(GetGValue(color) * alpha / 255);
            to[x * 4 + 2] = static_cast<std::uint8_t>(GetRValue(color) * alpha / 255);
            to[x * 4 + 3] = static_cast<std::uint8_t>(alpha);
        }
    }
    const UniqueMemoryDc memory(CreateCompatibleDC(dc));
    if (!memory) return;
    const ScopedSelect select(memory.get(), tinted.bitmap.get());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, at.x, at.y, width, height, memory.get(), 0, 0, width, height, blend);
}

}  // namespace tessera::win
