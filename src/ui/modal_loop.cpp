#include "ui/modal_loop.h"

namespace tessera::ui {

// An owner that is already disabled (a modal window over a modal window) stays so.
ModalScope::ModalScope(HWND window) {
    HWND owner = GetWindow(window, GW_OWNER);
    if (!owner || !IsWindowEnabled(owner)) return;
    owner_ = owner;
    EnableWindow(owner_, FALSE);
}

ModalScope::~ModalScope() {
    if (owner_) EnableWindow(owner_, TRUE);
}

void RunModalLoop(HWND window, const std::function<bool()>& done) {
    MSG message;
    while (!done() && IsWindow(window)) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));  // the program is ending
            break;
        }
        if (got < 0) break;
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace tessera::ui
