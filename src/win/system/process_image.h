#pragma once
// The executable file a running process was started from.
#include <windows.h>

#include <string>

namespace tessera::win {

// The full path of the process's main module; empty when the process cannot be opened
// for querying (another user's, or one with higher rights) or has gone.
std::wstring ProcessImagePath(DWORD processId);

}  // namespace tessera::win
