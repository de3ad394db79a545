/*
 * Opens a path with the shell's default verb through the ShellOpener the seam holds now, which is
 * PlatformShell unless a test has installed its own.
 */
#include "win/system/shell_open.h"

#include <shellapi.h>

namespace tessera::win {
namespace {

class PlatformShell : public ShellOpener {
public:
    // ShellExecuteW reports success with a value above 32.
    bool Open(HWND owner, const std::wstring& path) override {
        // The returned HINSTANCE carries only a status code, so it is read as an integer.
        const auto result = reinterpret_cast<INT_PTR>(
            ShellExecuteW(owner, nullptr, path.c_str(), nullptr, nullptr, SW_SHOW));
        return result > 32;
    }
};

ShellOpener& CurrentOpener() {
    static PlatformShell platform;
    return Seam<ShellOpener>::Current(platform);
}

}  // namespace

bool OpenWithShell(HWND owner, const std::wstring& path) {
    return CurrentOpener().Open(owner, path);
}

}  // namespace tessera::win
