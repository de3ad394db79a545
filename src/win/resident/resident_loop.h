#pragma once
// The resident's one loop: it sleeps until a handle is signalled (its timer) or a message
// arrives (the system's notifications, hotkeys, the icon, a command line's request) and
// never wakes for anything else.
#include <windows.h>

#include <functional>
#include <vector>

namespace tessera::win {

struct WaitSource {
    HANDLE handle;
    std::function<void()> onSignalled;
};

// Runs until WM_QUIT and gives back its exit code. The handlers run on this thread, as the
// window procedures do.
int RunResidentLoop(const std::vector<WaitSource>& sources);

}  // namespace tessera::win
