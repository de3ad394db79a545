#include "ui/message_only_window.h"

#include <stdexcept>

#include "ui/handler_depth.h"
#include "ui/window.h"
#include "win/system/window_class.h"

namespace tessera::ui {
namespace {

constexpr wchar_t kClassName[] = L"TesseraMessageOnly";

}  // namespace

MessageOnlyWindow::MessageOnlyWindow(Handler handler) : handler_(std::move(handler)) {
    win::EnsureWindowClass(kClassName, &MessageOnlyWindow::WindowProc);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    window_.reset(CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  instance, nullptr));
    if (!window_) throw std::runtime_error("a message-only window cannot be created");
    SetWindowLongPtrW(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// Like every window procedure, the callback counts as a handler on the stack: a message box
// it shows lets other messages through, and a close among them must wait for it.
LRESULT CALLBACK MessageOnlyWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    auto* self = reinterpret_cast<MessageOnlyWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || message < WM_APP) return DefWindowProcW(window, message, wParam, lParam);
    const HandlerScope scope;
    try {
        self->handler_(message, wParam, lParam);
    } catch (const std::exception& error) {
        ReportException(&error);
    } catch (...) {
        ReportException(nullptr);
    }
    return 0;
}

}  // namespace tessera::ui
