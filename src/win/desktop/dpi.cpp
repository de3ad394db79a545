#include "win/desktop/dpi.h"

#include "win/system/handles.h"

namespace tessera::win {
namespace {

template <typename Function>
Function User32Function(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Looked up at run time: older systems lack it, and then the system DPI applies.
GetDpiForWindowFunction DpiForWindowFunction() {
    static const auto function = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    return function;
}

UINT SystemDpi() {
    const WindowDc screen(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

}  // namespace

// The awareness contexts came with Windows 10 1607; before that only the process-wide
// flag of Vista exists.
DpiAwareness ThreadDpiAwareness() {
    using ContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)();
    using AwarenessFunction = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
    using EqualFunction = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT, DPI_AWARENESS_CONTEXT);
    static const auto context = User32Function<ContextFunction>("GetThreadDpiAwarenessContext");
    static const auto awareness =
        User32Function<AwarenessFunction>("GetAwarenessFromDpiAwarenessContext");
    static const auto equal = User32Function<EqualFunction>("AreDpiAwarenessContextsEqual");
    if (!context || !awareness || !equal) {
        return IsProcessDPIAware() ? DpiAwareness::System : DpiAwareness::Unaware;
    }
    const DPI_AWARENESS_CONTEXT current = context();
    switch (awareness(current)) {
        case DPI_AWARENESS_PER_MONITOR_AWARE:
            return equal(current, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)
                       ? DpiAwareness::PerMonitorV2
                       : DpiAwareness::PerMonitor;
        case DPI_AWARENESS_SYSTEM_AWARE: return DpiAwareness::System;
        default: return DpiAwareness::Unaware;
    }
}

UINT DpiOfWindow(HWND window) {
    if (window) {
        if (GetDpiForWindowFunction function = DpiForWindowFunction()) {
            const UINT dpi = function(window);
            if (dpi > 0) return dpi;
        }
    }
    return SystemDpi();
}

int ScaleToDpi(int designPixels, UINT dpi) {
    return MulDiv(designPixels, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

HFONT CreateDesignFont(const wchar_t* face, int designPixels, UINT dpi, BYTE charset, int weight,
                       bool underline) {
    LOGFONTW font{};
    font.lfHeight = -ScaleToDpi(designPixels, dpi);
    font.lfWeight = weight;
    font.lfUnderline = underline;
    font.lfCharSet = charset;
    font.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

}  // namespace tessera::win
