#include "support/screen_capture.h"

#include <objidl.h>

#include <gdiplus.h>

#include <memory>

#include "support/windows_helpers.h"
#include "win/imaging/gdiplus_session.h"
#include "win/system/handles.h"

namespace tessera::testing {
namespace {

struct GdiplusImageDelete {
    void operator()(Gdiplus::GpBitmap* image) const {
        Gdiplus::DllExports::GdipDisposeImage(image);
    }
};

}  // namespace

// Copies from the screen rather than asking the window to print itself: the picture then
// shows exactly what was painted (there is no window manager, so the window is on top).
win::Bitmap CaptureWindow(HWND window) {
    const Rect bounds = WindowRect(window);
    win::Bitmap shot(bounds.Width(), bounds.Height());
    const win::WindowDc screen(nullptr);
    BitBlt(shot.Dc(), 0, 0, bounds.Width(), bounds.Height(), screen.get(), bounds.left, bounds.top,
           SRCCOPY);
    return shot;
}

// Through GDI+'s encoder: the program itself writes no PNG.
bool SavePng(const win::Bitmap& bitmap, const std::wstring& path) {
    namespace gp = Gdiplus::DllExports;
    if (!win::EnsureGdiplus()) return false;
    const CLSID png{0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    Gdiplus::GpBitmap* created = nullptr;
    if (gp::GdipCreateBitmapFromHBITMAP(bitmap.Handle(), nullptr, &created) != Gdiplus::Ok)
        return false;
    const std::unique_ptr<Gdiplus::GpBitmap, GdiplusImageDelete> image(created);
    return gp::GdipSaveImageToFile(image.get(), path.c_str(), &png, nullptr) == Gdiplus::Ok;
}

}  // namespace tessera::testing
