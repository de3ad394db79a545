/*
 * Draws the icon the shell associates with a file onto a bitmap and scales it to a chosen size,
 * mainly to feed image lists. GetAssociatedIcon fetches the icon, and DrawFileIcon paints it at
 * the system icon size over a background colour. ScaledFileIcon resamples that onto a canvas of
 * the wanted size, and AddFileIconToImageList adds the result to the list as a DIB section copy.
 */
#include "win/imaging/icons.h"

#include <shellapi.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/resample.h"
#include "win/imaging/bitmap_operations.h"

namespace tessera::win {

namespace {

// ExtractAssociatedIconW may write the path of the icon's file into the buffer.
constexpr std::size_t kIconPathBuffer = 33028;

// A copy of a 24-bit bitmap that no DC holds, as an image list wants it.
UniqueBitmap DetachedCopy(const Bitmap& bitmap) {
    // A negative height makes the section top-down, with its first row at the lowest address.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = bitmap.Width();
    info.bmiHeader.biHeight = -bitmap.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    UniqueBitmap copy(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!copy || !bits) return {};
    // Drawing still queued on the source bitmap must land before its bits are copied.
    GdiFlush();
    std::memcpy(bits, bitmap.Bits(), static_cast<std::size_t>(bitmap.Stride() * bitmap.Height()));
    return copy;
}

Color ListBackground(HIMAGELIST list) {
    const COLORREF color = ImageList_GetBkColor(list);
    // A list without its own background colour (CLR_NONE) falls back to the system window colour.
    return color == CLR_NONE ? GetSysColor(COLOR_WINDOW) : color;
}

}  // namespace

void GetAssociatedIcon(UniqueIcon& icon, const std::wstring& path) {
    if (icon) return;
    // The shell call may write into the path it is given, so the path goes into a writable,
    // zero-filled buffer. It is cut to one less than the buffer's size so that a terminating zero
    // always remains.
    std::vector<wchar_t> buffer(kIconPathBuffer, L'\0');
    std::copy_n(path.begin(), std::min(path.size(), kIconPathBuffer - 1), buffer.begin());
    WORD index = 0;
    icon.reset(ExtractAssociatedIconW(GetModuleHandleW(nullptr), buffer.data(), &index));
}

bool DrawFileIcon(Bitmap& bitmap, const std::wstring& path, Color background) {
    UniqueIcon icon;
    GetAssociatedIcon(icon, path);
    if (!icon) return false;
    SetBitmapSize(bitmap, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                  PixelFormat::Bgr24);
    FillBitmap(bitmap, background, true);
    // DrawIcon paints at the system icon size, and GdiFlush makes the drawing land before callers
    // read the pixels.
    const bool drawn = DrawIcon(bitmap.Dc(), 0, 0, icon.get()) != 0;
    GdiFlush();
    return drawn;
}

// The icon is scaled with the program's smooth resampler (the halftone stretch).
Bitmap ScaledFileIcon(const std::wstring& path, Size size, Color background) {
    Bitmap icon;
    DrawFileIcon(icon, path, background);
    Bitmap scaled;
    // A zero or negative size still yields a 1 x 1 canvas, so the caller always gets a bitmap.
    SetBitmapSize(scaled, std::max(size.width, 1), std::max(size.height, 1), PixelFormat::Bgr24);
    FillBitmap(scaled, background, true);
    // The icon bitmap stays empty when DrawFileIcon found no icon, which leaves only the
    // background. For example, a 32 x 32 icon for a 16 x 16 list is halved by the resampler.
    if (!icon.Empty()) {
        StretchSmooth(scaled.Pixels(), Rect{0, 0, scaled.Width(), scaled.Height()}, icon.Pixels());
    }
    return scaled;
}

void AddFileIconToImageList(HIMAGELIST list, const std::wstring& path) {
    int width = 0, height = 0;
    ImageList_GetIconSize(list, &width, &height);
    const Bitmap scaled = ScaledFileIcon(path, Size{width, height}, ListBackground(list));
    const UniqueBitmap image = DetachedCopy(scaled);
    // No mask is passed, so the painted background is part of the image.
    ImageList_Add(list, image.get(), nullptr);
}

}  // namespace tessera::win
