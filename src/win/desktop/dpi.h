#pragma once
// Per-monitor DPI: sizes designed at 96 DPI scale with the DPI of the window's monitor.
#include <windows.h>

#include "win/system/seam.h"

namespace tessera::win {

constexpr UINT kDesignDpi = 96;

// What the calling thread sees: monitor rectangles scaled to 96 DPI for an unaware thread
// and to the system DPI for a system-aware one; physical pixels for a per-monitor aware one.
enum class DpiAwareness { Unaware, System, PerMonitor, PerMonitorV2 };
DpiAwareness ThreadDpiAwareness();

// Where the DPI of a window comes from: the system, or a test that moves windows to a
// monitor of another scale (the platform under test has one DPI for every monitor).
class DpiSource {
public:
    virtual UINT DpiOf(HWND window) const = 0;

protected:
    ~DpiSource() = default;
};
using ScopedDpiSource = Seam<const DpiSource>::Scope;

// The DPI of the monitor the window is on (the system DPI when the platform cannot say).
UINT DpiOfWindow(HWND window);
// The DPI of the system (of the primary monitor for a per-monitor aware program).
UINT SystemDpi();
// The DPI of a monitor (the system DPI when the platform cannot say).
UINT DpiOfMonitor(HMONITOR monitor);
// A length designed at 96 DPI, at the given DPI (rounded).
int ScaleToDpi(int designPixels, UINT dpi);
// A length at the given DPI, back in 96-DPI units (rounded).
int UnscaleFromDpi(int pixels, UINT dpi);
// A font of the face and pixel height designed at 96 DPI, at the given DPI.
HFONT CreateDesignFont(const wchar_t* face, int designPixels, UINT dpi, BYTE charset,
                       int weight = FW_NORMAL, bool underline = false);
// A system metric (SM_CXVSCROLL, SM_CYMENU, ...) at the given DPI.
int SystemMetricForDpi(int index, UINT dpi);
// The system's fonts and sizes of menus, captions and status bars at the given DPI.
NONCLIENTMETRICSW NonClientMetricsForDpi(UINT dpi);

}  // namespace tessera::win
