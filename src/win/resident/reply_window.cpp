/*
 * Gives a command line a hidden message-only window that keeps the first well-formed answer the
 * resident sends it with WM_COPYDATA.
 */
#include "win/resident/reply_window.h"

#include <stdexcept>

#include "win/system/window_class.h"

namespace tessera::win {
namespace {

constexpr wchar_t kReplyClassName[] = L"TesseraResidentReply";

}  // namespace

bool IsReplyWindow(HWND window) {
    wchar_t name[64] = {};
    // GetClassNameW truncates to the 64-character buffer, which the class name fits.
    return window && GetClassNameW(window, name, 64) > 0 &&
           std::wstring_view(name) == kReplyClassName;
}

ReplyWindow::ReplyWindow() {
    EnsureWindowClass(kReplyClassName, &ReplyWindow::WindowProc);
    window_.reset(CreateWindowExW(0, kReplyClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr));
    if (!window_) throw std::runtime_error("the reply window cannot be created");
    // The pointer is stored after creation, so messages during creation see none and go to
    // DefWindowProcW.
    SetWindowLongPtrW(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// The first well-formed answer stays; anything else is refused.
LRESULT CALLBACK ReplyWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<ReplyWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || message != WM_COPYDATA) return DefWindowProcW(window, message, wParam, lParam);
    const auto text =
        CopyDataText(*reinterpret_cast<const COPYDATASTRUCT*>(lParam), kResidentAnswerTag);
    const auto answer = text ? ParseAnswer(*text) : std::nullopt;
    // The sender sees 0 rather than kRequestTaken for a malformed or a later answer, and answer_
    // keeps the first.
    if (!answer || self->answer_) return 0;
    self->answer_ = *answer;
    return kRequestTaken;
}

}  // namespace tessera::win
