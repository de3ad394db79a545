/*
 * UniqueHandle owns one handle and calls the traits' Close on it when it is replaced or destroyed,
 * never on the traits' empty value. NullEmpty and InvalidEmpty supply Win32's two empty
 * conventions: null for most handles, INVALID_HANDLE_VALUE for files and find handles. The aliases
 * pair each handle type with its free function. The scoped classes undo DC state in their
 * destructors: a selected object, a paint cycle, a borrowed DC.
 */
#pragma once
// Move-only owners of Win32 handles. Each handle type names the function that frees it;
// copying is deleted, so a handle is released exactly once.
#include <windows.h>

#include <commctrl.h>

#include <utility>

namespace tessera::win {

// Traits name the handle type, its empty value and the function that frees it.
template <typename Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle h) : handle_(h) {}
    // Moving takes the handle and leaves the source empty, so the source's destructor closes
    // nothing.
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        // Taking the handle out with release before reset makes self-move harmless: the handle is
        // emptied, then put back without being closed.
        reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    Handle get() const { return handle_; }
    // Compares with the traits' empty value, so for UniqueFile and UniqueFind it is
    // INVALID_HANDLE_VALUE that counts as false.
    explicit operator bool() const { return handle_ != Traits::Empty(); }
    // Hands the handle over without closing it; from then on the caller owns it.
    Handle release() { return std::exchange(handle_, Traits::Empty()); }
    void reset(Handle h = Traits::Empty()) {
        // The old handle is closed before the new one is stored; an empty old value is never
        // passed to Close.
        if (handle_ != Traits::Empty()) Traits::Close(handle_);
        handle_ = h;
    }

private:
    Handle handle_ = Traits::Empty();
};

namespace detail {

// CloseFunction is a non-type template parameter, so each alias carries its free function in its
// type and stores no pointer.
template <typename H, auto CloseFunction>
struct NullEmpty {
    using Handle = H;
    static Handle Empty() { return nullptr; }
    static void Close(Handle h) { CloseFunction(h); }
};

template <auto CloseFunction>
struct InvalidEmpty {
    using Handle = HANDLE;
    // CreateFileW and FindFirstFileW report failure with INVALID_HANDLE_VALUE, hence this empty
    // value for UniqueFile and UniqueFind.
    static Handle Empty() { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) { CloseFunction(h); }
};

// These wrappers give each API call the same void(Handle) shape for the traits and drop the call's
// return value.
inline void DeleteGdiObject(HGDIOBJ h) {
    DeleteObject(h);
}
inline void DeleteMemoryDc(HDC h) {
    DeleteDC(h);
}
inline void CloseRegistryKey(HKEY h) {
    RegCloseKey(h);
}
inline void CloseKernelHandle(HANDLE h) {
    CloseHandle(h);
}
inline void CloseFindHandle(HANDLE h) {
    FindClose(h);
}
inline void DestroyIconHandle(HICON h) {
    DestroyIcon(h);
}
inline void FreeLibraryHandle(HMODULE h) {
    FreeLibrary(h);
}
inline void DestroyMenuHandle(HMENU h) {
    DestroyMenu(h);
}
inline void DestroyAcceleratorHandle(HACCEL h) {
    DestroyAcceleratorTable(h);
}
inline void DestroyImageListHandle(HIMAGELIST h) {
    ImageList_Destroy(h);
}
inline void UnmapView(void* view) {
    UnmapViewOfFile(view);
}
inline void DestroyWindowHandle(HWND h) {
    if (IsWindow(h)) DestroyWindow(h);  // a parent may have destroyed it already
}

}  // namespace detail

using UniqueKernelHandle = UniqueHandle<detail::NullEmpty<HANDLE, detail::CloseKernelHandle>>;
using UniqueFile = UniqueHandle<detail::InvalidEmpty<detail::CloseKernelHandle>>;
using UniqueFind = UniqueHandle<detail::InvalidEmpty<detail::CloseFindHandle>>;
using UniqueMappedView = UniqueHandle<detail::NullEmpty<void*, detail::UnmapView>>;
using UniqueBitmap = UniqueHandle<detail::NullEmpty<HBITMAP, detail::DeleteGdiObject>>;
using UniqueBrush = UniqueHandle<detail::NullEmpty<HBRUSH, detail::DeleteGdiObject>>;
using UniqueRegion = UniqueHandle<detail::NullEmpty<HRGN, detail::DeleteGdiObject>>;
using UniqueFont = UniqueHandle<detail::NullEmpty<HFONT, detail::DeleteGdiObject>>;
using UniqueMemoryDc = UniqueHandle<detail::NullEmpty<HDC, detail::DeleteMemoryDc>>;
using UniqueRegKey = UniqueHandle<detail::NullEmpty<HKEY, detail::CloseRegistryKey>>;
using UniqueIcon = UniqueHandle<detail::NullEmpty<HICON, detail::DestroyIconHandle>>;
using UniqueModule = UniqueHandle<detail::NullEmpty<HMODULE, detail::FreeLibraryHandle>>;
using UniqueMenu = UniqueHandle<detail::NullEmpty<HMENU, detail::DestroyMenuHandle>>;
using UniqueAccelerators =
    UniqueHandle<detail::NullEmpty<HACCEL, detail::DestroyAcceleratorHandle>>;
using UniqueImageList = UniqueHandle<detail::NullEmpty<HIMAGELIST, detail::DestroyImageListHandle>>;
// A window this code created and destroys (child controls, tooltips).
using UniqueWindow = UniqueHandle<detail::NullEmpty<HWND, detail::DestroyWindowHandle>>;

// Selects a GDI object into a DC for one scope and puts the previous one back.
class ScopedSelect {
public:
    // SelectObject returns the object that was in the DC; the destructor selects it back, so the
    // DC no longer holds the caller's object once the scope ends.
    ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;
    ~ScopedSelect() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// BeginPaint and EndPaint around one WM_PAINT.
class ScopedPaint {
public:
    // BeginPaint fills paint_, whose rcPaint Area returns; EndPaint needs the same structure, so
    // it is kept as a member.
    explicit ScopedPaint(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
    ScopedPaint(const ScopedPaint&) = delete;
    ScopedPaint& operator=(const ScopedPaint&) = delete;
    ~ScopedPaint() { EndPaint(window_, &paint_); }
    HDC Dc() const { return dc_; }
    const RECT& Area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_ = nullptr;
};

// GetDC and ReleaseDC: a window's (or the screen's) DC for one scope.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    // A failed GetDC leaves dc_ null, and a null DC is not released.
    ~WindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HWND window_;
    HDC dc_;
};

}  // namespace tessera::win
