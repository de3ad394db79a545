/*
 * Registers a window class of the executable's module once; a later call with the same name finds
 * it and keeps the first procedure.
 */
#include "win/system/window_class.h"

namespace tessera::win {

void EnsureWindowClass(const wchar_t* name, WNDPROC procedure) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    if (GetClassInfoExW(instance, name, &wc)) return;
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

}  // namespace tessera::win
