#include "win/system/shell_open.h"

#include <shellapi.h>

#include <utility>

namespace tessera::win {
namespace {

class PlatformShell : public ShellOpener {
public:
    // ShellExecuteW reports success with a value above 32.
    bool Open(HWND owner, const std::wstring& path) override {
        const auto result = reinterpret_cast<INT_PTR>(
            ShellExecuteW(owner, nullptr, path.c_str(), nullptr, nullptr, SW_SHOW));
        return result > 32;
    }
};

ShellOpener*& CurrentOpenerSlot() {
    static PlatformShell platform;
    static ShellOpener* current = &platform;
    return current;
}

}  // namespace

bool OpenWithShell(HWND owner, const std::wstring& path) {
    return CurrentOpenerSlot()->Open(owner, path);
}

ScopedShellOpener::ScopedShellOpener(ShellOpener& opener)
    : previous_(std::exchange(CurrentOpenerSlot(), &opener)) {}

ScopedShellOpener::~ScopedShellOpener() {
    CurrentOpenerSlot() = previous_;
}

}  // namespace tessera::win
