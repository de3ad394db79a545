/*
 * Links each HWND to its Window object and runs every message through one exception-catching
 * procedure. CreateWindowOfClass passes this as the create parameter, and WindowProc stores it in
 * GWLP_USERDATA at WM_NCCREATE. Every later message passes Control::Reflect before HandleMessage.
 * The link is cut at WM_NCDESTROY, or by the destructor before DestroyWindow, so messages sent
 * while the object is being destroyed go to DefWindowProc instead.
 */
#include "ui/window.h"

#include "core/text/translation.h"
#include "ui/control.h"
#include "ui/handler_depth.h"
#include "win/desktop/dpi.h"
#include "win/system/prompts.h"

namespace tessera::ui {
namespace {

std::wstring WidenMessage(const char* text) {
    // The length counts the terminator, so 1 means an empty text and 0 means a failed conversion.
    const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (length <= 1) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    // Drops the terminator that the conversion wrote.
    wide.resize(static_cast<std::size_t>(length - 1));
    return wide;
}

}  // namespace

void ReportException(const std::exception* error) {
    std::wstring text = Tr(L"操作を完了できませんでした");
    if (error && error->what() && *error->what()) text += L"\r" + WidenMessage(error->what());
    // A failure while showing the message must not leave here, because this runs inside
    // WindowProc's catch blocks.
    try {
        win::ShowInfo(text);
    } catch (...) {
        MessageBeep(MB_ICONHAND);  // nothing else can be shown
    }
}

Window::~Window() {
    if (hwnd_) {
        // By the time the base destructor runs, the derived parts are gone. Clearing the pointer
        // first sends every message from DestroyWindow to DefWindowProc.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

bool Window::CreateWindowOfClass(const wchar_t* className, const std::wstring& caption, DWORD style,
                                 DWORD exStyle, RECT bounds, HWND parent, HMENU menu,
                                 UINT classStyle) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    // A class name is registered only once; later calls reuse that registration and their
    // classStyle has no effect.
    if (!GetClassInfoExW(instance, className, &wc)) {
        wc.cbSize = sizeof wc;
        wc.style = classStyle;
        wc.lpfnWndProc = &Window::WindowProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hIcon = LoadIconW(instance, L"MAINICON");
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = className;
        if (!RegisterClassExW(&wc)) return false;
    }
    // A left edge of CW_USEDEFAULT lets the system choose the position, not the size.
    return CreateWindowExW(exStyle, className, caption.c_str(), style, bounds.left, bounds.top,
                           bounds.right - bounds.left, bounds.bottom - bounds.top, parent, menu,
                           instance, this) != nullptr;
}

Rect Window::Bounds() const {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    if (HWND parent = (GetWindowLongW(hwnd_, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd_) : nullptr) {
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    }
    return {r.left, r.top, r.right, r.bottom};
}

void Window::SetBounds(const Rect& bounds) {
    SetWindowPos(hwnd_, nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

Size Window::ClientSize() const {
    RECT r{};
    GetClientRect(hwnd_, &r);
    // The client rectangle always starts at 0,0, so right and bottom are the size.
    return {r.right, r.bottom};
}

UINT Window::Dpi() const {
    return win::DpiOfWindow(hwnd_);
}

int Window::Scale(int designPixels) const {
    return win::ScaleToDpi(designPixels, Dpi());
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultHandling(message, wParam, lParam);
}

LRESULT Window::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

// No exception may cross into the system: a failed command or message is reported here
// and the program goes on. Every message counts as a handler on the stack (handler_depth.h).
LRESULT CALLBACK Window::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // Messages that come before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object and get
    // default handling.
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    const HandlerScope scope;
    try {
        if (message == WM_NCDESTROY) {
            // The pointer is cleared before the handler runs so no later message reaches the
            // object. hwnd_ stays set during the handler so it can still use Handle().
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            const LRESULT result = self->HandleMessage(message, wParam, lParam);
            self->hwnd_ = nullptr;
            return result;
        }
        // Notifications of wrapped controls go to their wrappers first.
        if (auto reflected = Control::Reflect(hwnd, message, wParam, lParam)) return *reflected;
        return self->HandleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        ReportException(&error);
    } catch (...) {
        ReportException(nullptr);
    }
    // hwnd_ is cleared here as well when the WM_NCDESTROY handler threw.
    if (message == WM_NCDESTROY) self->hwnd_ = nullptr;
    // FALSE from WM_NCCREATE, and -1 from WM_CREATE below, make CreateWindowEx fail, so
    // CreateWindowOfClass returns false.
    if (message == WM_NCCREATE) return FALSE;  // the window is not created
    return message == WM_CREATE ? -1 : 0;
}

}  // namespace tessera::ui
