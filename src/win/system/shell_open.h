#pragma once
// Opening a file or folder with the shell's default verb, behind a seam: the default calls
// ShellExecuteW, tests install an opener that records what would have been opened.
#include <windows.h>

#include <string>

namespace tessera::win {

class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    // Whether the shell started the default verb.
    virtual bool Open(HWND owner, const std::wstring& path) = 0;
};

bool OpenWithShell(HWND owner, const std::wstring& path);

// Installs an opener for its lifetime and restores the previous one.
class ScopedShellOpener {
public:
    explicit ScopedShellOpener(ShellOpener& opener);
    ScopedShellOpener(const ScopedShellOpener&) = delete;
    ScopedShellOpener& operator=(const ScopedShellOpener&) = delete;
    ~ScopedShellOpener();

private:
    ShellOpener* previous_;
};

}  // namespace tessera::win
