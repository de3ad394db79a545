#include "ui/dialog_form.h"

#include "ui/modal_loop.h"

namespace tessera::ui {

bool DialogForm::RunModal(HWND focus, const std::function<void()>& shown,
                          const std::function<bool()>& accept) {
    bool accepted = false;
    {
        // The owner is enabled again before the dialog hides, so that it becomes active.
        const ModalScope modal(Handle());
        ShowWindow(Handle(), SW_SHOW);
        SetFocus(focus);
        answer_.reset();
        if (shown) shown();
        while (!accepted) {
            RunModalLoop(Handle(), [this] { return answer_.has_value(); });
            const bool ok = answer_.value_or(false);
            answer_.reset();
            if (!ok) break;
            accepted = !accept || accept();
        }
    }
    ShowWindow(Handle(), SW_HIDE);
    return accepted;
}

// The dialog keys move the focus through this message in any window: an access key first
// names its caption, then asks for the control after it.
void DialogForm::OnNextControl(WPARAM which, bool isWindow) {
    const HWND next = isWindow ? reinterpret_cast<HWND>(which)
                               : GetNextDlgTabItem(Handle(), GetFocus(), which != 0);
    if (next) SetFocus(next);
}

void DialogForm::OnDpiChanged(UINT dpi, const RECT* suggested) {
    Form::OnDpiChanged(dpi, suggested);
    Layout();
}

LRESULT DialogForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // Enter and Esc arrive as IDOK and IDCANCEL from the dialog keys.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
                Finish(LOWORD(wParam) == IDOK);
            return 0;
        case WM_CLOSE: Finish(false); return 0;
        case WM_NEXTDLGCTL: OnNextControl(wParam, LOWORD(lParam) != 0); return 0;
        default: return Form::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace tessera::ui
