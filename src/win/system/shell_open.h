#pragma once
// Opening a file or folder with the shell's default verb, behind a seam: the default calls
// ShellExecuteW, tests install an opener that records what would have been opened.
#include <windows.h>

#include <string>

#include "win/system/seam.h"

namespace tessera::win {

class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    // Whether the shell started the default verb.
    virtual bool Open(HWND owner, const std::wstring& path) = 0;
};

bool OpenWithShell(HWND owner, const std::wstring& path);

// Installs an implementation for its lifetime and restores the previous one.
using ScopedShellOpener = Seam<ShellOpener>::Scope;

}  // namespace tessera::win
