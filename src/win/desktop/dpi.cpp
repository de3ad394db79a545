/*
 * DPI queries and conversions between design pixels and device pixels. Newer system functions are
 * looked up at run time, each once in a function-local static. When one is missing the code falls
 * back to the system DPI from the screen. DpiOfWindow asks the DpiSource that Seam::Current
 * returns, given SystemDpiSource. ScaleToDpi and UnscaleFromDpi convert lengths both ways using
 * kDesignDpi.
 */
#include "win/desktop/dpi.h"

#include "win/system/handles.h"

namespace tessera::win {
namespace {

template <typename Function>
Function User32Function(const char* name) {
    // Returns null when user32 lacks the named function; every caller checks for that.
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// The functions of Windows 10 1607 and later are looked up at run time: older systems lack
// them, and then the system DPI applies.
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
using SystemParametersInfoForDpiFunction = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);

class SystemDpiSource final : public DpiSource {
public:
    UINT DpiOf(HWND window) const override {
        static const auto function = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
        // A null window, a missing function or a result of 0 all fall back to the system DPI.
        const UINT dpi = window && function ? function(window) : 0;
        return dpi > 0 ? dpi : SystemDpi();
    }
};

}  // namespace

UINT SystemDpi() {
    const WindowDc screen(nullptr);
    // LOGPIXELSY of the screen DC gives the system DPI; if the DC cannot be had, kDesignDpi is
    // used.
    const int dpi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

// GetDpiForMonitor came with Windows 8.1, in shcore.dll.
UINT DpiOfMonitor(HMONITOR monitor) {
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto function = [] {
        // shcore.dll is never freed, so the function pointer kept in the static stays valid.
        const HMODULE shcore = LoadLibraryW(L"shcore.dll");
        return shcore ? reinterpret_cast<GetDpiForMonitorFunction>(
                            reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))
                      : nullptr;
    }();
    constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
    UINT x = 0, y = 0;
    // The vertical DPI is returned; a failed call or a zero DPI falls back to the system DPI.
    if (function && SUCCEEDED(function(monitor, kEffectiveDpi, &x, &y)) && y > 0) return y;
    return SystemDpi();
}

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
            // Both versions of per-monitor awareness report the same awareness value, so only a
            // comparison of contexts tells V2 apart.
            return equal(current, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)
                       ? DpiAwareness::PerMonitorV2
                       : DpiAwareness::PerMonitor;
        case DPI_AWARENESS_SYSTEM_AWARE: return DpiAwareness::System;
        default: return DpiAwareness::Unaware;
    }
}

UINT DpiOfWindow(HWND window) {
    static const SystemDpiSource system;
    return Seam<const DpiSource>::Current(system).DpiOf(window);
}

int ScaleToDpi(int designPixels, UINT dpi) {
    // MulDiv rounds to the nearest pixel: 7 design pixels at 120 DPI give 8.75, which becomes 9.
    return MulDiv(designPixels, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

int UnscaleFromDpi(int pixels, UINT dpi) {
    // A DPI of 0 returns the length unchanged instead of dividing by zero.
    return dpi > 0 ? MulDiv(pixels, static_cast<int>(kDesignDpi), static_cast<int>(dpi)) : pixels;
}

HFONT CreateDesignFont(const wchar_t* face, int designPixels, UINT dpi, BYTE charset, int weight,
                       bool underline) {
    LOGFONTW font{};
    // A negative height sets the character height, not the cell height: 12 design pixels at 144
    // DPI give -18.
    font.lfHeight = -ScaleToDpi(designPixels, dpi);
    font.lfWeight = weight;
    font.lfUnderline = underline;
    font.lfCharSet = charset;
    font.lfQuality = DEFAULT_QUALITY;
    // A face name longer than the field is cut to LF_FACESIZE - 1 characters plus the terminator.
    lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

// Without the DPI functions the system's metrics are scaled from the system DPI.
int SystemMetricForDpi(int index, UINT dpi) {
    static const auto function =
        User32Function<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    if (function) return function(index, dpi);
    // Example: a metric of 20 at a system DPI of 96, asked for 144, gives 30.
    return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

NONCLIENTMETRICSW NonClientMetricsForDpi(UINT dpi) {
    static const auto function =
        User32Function<SystemParametersInfoForDpiFunction>("SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{sizeof metrics};
    if (function && function(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
        return metrics;
    // On this path only the five fonts are rescaled below; the other sizes in the metrics stay at
    // their system-DPI values.
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const int systemDpi = static_cast<int>(SystemDpi());
    for (LOGFONTW* font : {&metrics.lfCaptionFont, &metrics.lfSmCaptionFont, &metrics.lfMenuFont,
                           &metrics.lfStatusFont, &metrics.lfMessageFont})
        font->lfHeight = MulDiv(font->lfHeight, static_cast<int>(dpi), systemDpi);
    return metrics;
}

}  // namespace tessera::win
