#include "win/system/program_window.h"

#include <new>
#include <unordered_map>
#include <vector>

#include "core/text_compare.h"
#include "win/system/process_image.h"

namespace tessera::win {
namespace {

constexpr UINT kRestoreTimeoutMs = 5000;

// The handles are gathered first, so that nothing that may throw runs inside the
// system's callback.
std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM list) -> BOOL {
            try {
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
                return TRUE;
            } catch (const std::bad_alloc&) {
                return FALSE;
            }
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

}  // namespace

// A process usually owns several top-level windows: its path is asked for once. Hidden
// windows (every program has some, such as its input method's) cannot come to the front,
// so only visible ones count; a minimised window is visible.
ProgramWindow FindProgramWindow(const std::wstring& upperImagePath) {
    ProgramWindow found;
    if (upperImagePath.empty()) return found;
    std::unordered_map<DWORD, bool> matches;
    for (const HWND window : TopLevelWindows()) {
        DWORD processId = 0;
        if (!IsWindowVisible(window) || !GetWindowThreadProcessId(window, &processId)) continue;
        auto [known, added] = matches.try_emplace(processId, false);
        if (added) known->second = LocaleUpperCase(ProcessImagePath(processId)) == upperImagePath;
        if (!known->second) continue;
        found.window = window;
        if (IsIconic(window)) {
            found.minimised = true;
            break;
        }
    }
    return found;
}

// Called when the user has just chosen a menu entry of this program, so this process owns
// the foreground and the system lets it hand the foreground on. A program that does not
// answer is not waited for: it would freeze this one.
void BringToFront(const ProgramWindow& found) {
    if (!found.window) return;
    if (found.minimised) {
        SendMessageTimeoutW(found.window, WM_SYSCOMMAND, SC_RESTORE, 0, SMTO_ABORTIFHUNG,
                            kRestoreTimeoutMs, nullptr);
    }
    SetForegroundWindow(found.window);
}

}  // namespace tessera::win
