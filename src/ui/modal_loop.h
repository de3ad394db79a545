#pragma once
// Modal windows: the owner is disabled while the window is up, and a message loop with the
// dialog keys (Tab, Enter, Esc) runs until the window is done; a quit request that arrives
// meanwhile is passed on.
#include <windows.h>

#include <functional>

namespace tessera::ui {

// Disables the window's owner for its lifetime (and enables it again, also on an error).
class ModalScope {
public:
    explicit ModalScope(HWND window);
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    ~ModalScope();

private:
    HWND owner_ = nullptr;
};

// Runs until done() is true or the window is gone.
void RunModalLoop(HWND window, const std::function<bool()>& done);

}  // namespace tessera::ui
