#include "win/desktop/display_watcher.h"

#include <stdexcept>

#include "win/system/window_class.h"

namespace tessera::win {
namespace {

constexpr UINT_PTR kSettleTimer = 1;

}  // namespace

DisplayWatcher::DisplayWatcher(UINT settleMs) : settleMs_(settleMs) {
    EnsureWindowClass(kClassName, &DisplayWatcher::WindowProc);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // Never shown: WS_EX_TOOLWINDOW keeps it off the task bar and the Alt+Tab list even if
    // something showed it.
    window_.reset(CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"Tessera", WS_POPUP, 0, 0, 0, 0,
                                  nullptr, nullptr, instance, nullptr));
    if (!window_) throw std::runtime_error("the watcher's window cannot be created");
    SetWindowLongPtrW(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

LRESULT CALLBACK DisplayWatcher::WindowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    auto* self = reinterpret_cast<DisplayWatcher*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return self->OnMessage(message, wParam, lParam);
}

// The session may end while nothing else runs here: the answer is yes at once.
LRESULT DisplayWatcher::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DISPLAYCHANGE: SetTimer(window_.get(), kSettleTimer, settleMs_, nullptr); return 0;
        case WM_TIMER:
            if (wParam != kSettleTimer) break;
            KillTimer(window_.get(), kSettleTimer);
            if (onDisplayChanged) onDisplayChanged();
            return 0;
        case WM_QUERYENDSESSION: return TRUE;
        case WM_ENDSESSION:
            if (wParam && onEnd) onEnd();
            return 0;
        case WM_CLOSE:
            if (onEnd) onEnd();
            return 0;
        default: break;
    }
    return DefWindowProcW(window_.get(), message, wParam, lParam);
}

}  // namespace tessera::win
