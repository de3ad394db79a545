#include "win/system/program_start.h"

#include <windows.h>

#include <shellapi.h>

#include "win/system/handles.h"

namespace tessera::win {
namespace {

// The path is quoted so that the shell never splits it at a space; the process handle
// is asked for and closed at once.
class ShellStarter : public ProgramStarter {
public:
    void Start(const std::wstring& path) override {
        const std::wstring file = L"\"" + path + L"\"";
        SHELLEXECUTEINFOW info{sizeof info};
        info.fMask = SEE_MASK_NOCLOSEPROCESS;
        info.lpFile = file.c_str();
        info.nShow = SW_SHOWNORMAL;
        const UniqueKernelHandle process(ShellExecuteExW(&info) ? info.hProcess : nullptr);
    }
};

ProgramStarter& CurrentStarter() {
    static ShellStarter shell;
    return Seam<ProgramStarter>::Current(shell);
}

}  // namespace

void StartProgram(const std::wstring& path) {
    CurrentStarter().Start(path);
}

}  // namespace tessera::win
