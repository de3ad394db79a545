/*
 * Stores a window's rectangle as four integer keys of a settings section and restores it, moved
 * back onto the work area of the nearest monitor. FitBounds reads through ReadBounds and falls
 * back to the current rectangle when the stored one is unusable, then fits it. The window
 * overloads take their rectangle from WindowBounds, so writing and restoring use the same
 * coordinates. Sizes are computed in 64 bits so that edges near the int32 limits do not overflow.
 */
#include "win/desktop/ini_bounds.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "win/desktop/monitors.h"

namespace tessera::win {
namespace {

// Key(L"Main", L"_Left") gives L"Main_Left".
std::wstring Key(std::wstring_view name, const wchar_t* edge) {
    return std::wstring(name) + edge;
}

bool FitsInt32(std::int64_t v) {
    return v >= INT32_MIN && v <= INT32_MAX;
}

// A stored rectangle that is empty, inverted or too large for 32-bit sizes cannot be
// shown; the window then keeps its current bounds.
bool IsUsable(const Rect& r) {
    // Left 100 and right 100 give a zero width, so such a rectangle is unusable.
    const std::int64_t w = std::int64_t{r.right} - r.left;
    const std::int64_t h = std::int64_t{r.bottom} - r.top;
    return w > 0 && h > 0 && FitsInt32(w) && FitsInt32(h);
}

// With a work area of 0..1920, a width of 800 and an edge at 1500, clamp(1500, 0, 1120) gives
// 1120. The early return keeps clamp's low bound at or below its high bound, and a width of 2000
// gives 0.
std::int64_t FitEdge(std::int64_t edge, std::int64_t size, std::int64_t low, std::int64_t high) {
    if (size >= high - low) return low;
    return std::clamp(edge, low, high - size);
}

}  // namespace

Rect ReadBounds(TMyIniFile& ini, std::wstring_view section, std::wstring_view name,
                const Rect& current) {
    return {ini.ReadInteger(section, Key(name, L"_Left"), current.left),
            ini.ReadInteger(section, Key(name, L"_Top"), current.top),
            ini.ReadInteger(section, Key(name, L"_Right"), current.right),
            ini.ReadInteger(section, Key(name, L"_Bottom"), current.bottom)};
}

Rect FitIntoWorkArea(const Rect& bounds, const Rect& workArea) {
    const std::int64_t w = std::int64_t{bounds.right} - bounds.left;
    const std::int64_t h = std::int64_t{bounds.bottom} - bounds.top;
    const std::int64_t left = FitEdge(bounds.left, w, workArea.left, workArea.right);
    const std::int64_t top = FitEdge(bounds.top, h, workArea.top, workArea.bottom);
    // When the moved right or bottom edge no longer fits int32, the rectangle is returned unmoved.
    if (!FitsInt32(left + w) || !FitsInt32(top + h)) return bounds;
    return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
            static_cast<std::int32_t>(left + w), static_cast<std::int32_t>(top + h)};
}

Rect FitBounds(TMyIniFile& ini, std::wstring_view section, std::wstring_view name,
               const Rect& current) {
    Rect r = ReadBounds(ini, section, name, current);
    if (!IsUsable(r)) r = current;
    return FitIntoWorkArea(r, WorkAreaFromRect(r));
}

void WriteBounds(TMyIniFile& ini, std::wstring_view section, std::wstring_view name,
                 const Rect& bounds) {
    ini.WriteInteger(section, Key(name, L"_Left"), bounds.left);
    ini.WriteInteger(section, Key(name, L"_Top"), bounds.top);
    ini.WriteInteger(section, Key(name, L"_Right"), bounds.right);
    ini.WriteInteger(section, Key(name, L"_Bottom"), bounds.bottom);
}

Rect WindowBounds(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    const HWND parent =
        (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
    // A child's screen rectangle becomes parent client coordinates; the two points are the RECT's
    // two corners.
    if (parent) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return FromWinRect(r);
}

void RestoreBounds(TMyIniFile& ini, std::wstring_view section, std::wstring_view name,
                   HWND window) {
    const Rect r = FitBounds(ini, section, name, WindowBounds(window));
    // The z-order and activation stay as they are.
    SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void WriteBounds(TMyIniFile& ini, std::wstring_view section, std::wstring_view name, HWND window) {
    WriteBounds(ini, section, name, WindowBounds(window));
}

}  // namespace tessera::win
