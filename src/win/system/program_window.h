#pragma once
// Finding the window of a running program by the executable its process was started
// from, and bringing that window to the front.
#include <windows.h>

#include <string>

namespace tessera::win {

struct ProgramWindow {
    HWND window = nullptr;  // none: the program has no top-level window
    bool minimised = false;
};

// The top-level window of a process whose executable's upper-cased path equals
// `upperImagePath`: the first minimised one in the system's order, else the last one.
// Processes that cannot be opened never match, and neither does an empty path.
ProgramWindow FindProgramWindow(const std::wstring& upperImagePath);

// Restores a minimised window, then asks for it to become the foreground window.
void BringToFront(const ProgramWindow& found);

}  // namespace tessera::win
