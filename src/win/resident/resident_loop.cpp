#include "win/resident/resident_loop.h"

namespace tessera::win {
namespace {

// Every message waiting is handled before the loop sleeps again; false at WM_QUIT.
bool DispatchWaiting(int& exitCode) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            exitCode = static_cast<int>(message.wParam);
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

}  // namespace

// MWMO_INPUTAVAILABLE: a message that arrived while a handler ran wakes the wait at once,
// not only the next one.
int RunResidentLoop(const std::vector<WaitSource>& sources) {
    std::vector<HANDLE> handles;
    for (const WaitSource& source : sources) handles.push_back(source.handle);
    const auto count = static_cast<DWORD>(handles.size());
    int exitCode = 0;
    for (;;) {
        const DWORD woken = MsgWaitForMultipleObjectsEx(count, handles.data(), INFINITE,
                                                        QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken < WAIT_OBJECT_0 + count) {
            const WaitSource& source = sources[woken - WAIT_OBJECT_0];
            if (source.onSignalled) source.onSignalled();
        } else if (woken == WAIT_OBJECT_0 + count) {
            if (!DispatchWaiting(exitCode)) return exitCode;
        } else {
            return -1;  // a handle was closed under the loop: nothing more can wake it
        }
    }
}

}  // namespace tessera::win
