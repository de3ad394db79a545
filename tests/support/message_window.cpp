/*
 * Creates a hidden popup window whose messages go first to a handler the caller supplies; anything
 * the handler leaves unanswered goes to the default procedure. The window finds its object through
 * the creation parameter kept in its user data.
 */
#include "support/message_window.h"

#include <utility>

namespace tessera::testing {
namespace {

constexpr wchar_t kClassName[] = L"TesseraTestMessageWindow";

}  // namespace

// The class is registered by the first window; registering it again fails harmlessly.
MessageWindow::MessageWindow(Handler handler) : handler_(std::move(handler)) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &MessageWindow::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);
    window_.reset(CreateWindowExW(0, kClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  windowClass.hInstance, this));
}

LRESULT CALLBACK MessageWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // Stores the this pointer given to CreateWindowExW so later messages can reach the
        // handler; messages that arrive before this one find no object and go to the default
        // procedure.
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && self->handler_) {
        if (const std::optional<LRESULT> answer = self->handler_(window, message, wParam, lParam))
            return *answer;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace tessera::testing
