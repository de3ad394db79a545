// A program with one window, for the tests that find, restore and activate the window of
// another program. Like every real program it also owns a hidden top-level window; that
// one is made first, so that it lies below the visible one. The program ends when its
// window is closed, or by itself after a minute, so that a failed test leaves nothing
// running.
#include <windows.h>

namespace {

constexpr wchar_t kWindowClass[] = L"TesseraWindowHelper";
constexpr wchar_t kHiddenClass[] = L"TesseraWindowHelperHidden";
constexpr UINT_PTR kLifetimeTimer = 1;
constexpr UINT kLifetimeMs = 60000;

LRESULT CALLBACK HelperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER: DestroyWindow(window); return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    windowClass.lpszClassName = name;
    return RegisterClassW(&windowClass) != 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    if (!RegisterWindowClass(instance, kHiddenClass, DefWindowProcW) ||
        !RegisterWindowClass(instance, kWindowClass, HelperProc))
        return 1;
    const HWND hidden = CreateWindowExW(0, kHiddenClass, L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                        nullptr, instance, nullptr);
    const HWND window =
        CreateWindowExW(0, kWindowClass, L"Tessera window helper", WS_OVERLAPPEDWINDOW, 100, 100,
                        320, 200, nullptr, nullptr, instance, nullptr);
    if (!hidden || !window) return 1;
    ShowWindow(window, SW_SHOWNORMAL);
    SetTimer(window, kLifetimeTimer, kLifetimeMs, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyWindow(hidden);
    return 0;
}
