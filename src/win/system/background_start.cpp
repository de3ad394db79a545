/*
 * Creates processes that run without a console window. StartWithoutConsole builds the quoted
 * command line and hands back the process handle. StartInBackground goes through the seam, whose
 * default ProcessStarter calls it and drops the handle so the child runs on alone.
 */
#include "win/system/background_start.h"

#include <windows.h>

#include "win/system/handles.h"
#include "win/system/logon_start.h"

namespace tessera::win {
namespace {

// A console program started this way gets no console window; it starts in its own folder.
class ProcessStarter : public BackgroundStarter {
public:
    bool Start(const std::wstring& program, const std::wstring& arguments) override {
        return static_cast<bool>(StartWithoutConsole(program, arguments));
    }
};

}  // namespace

UniqueKernelHandle StartWithoutConsole(const std::wstring& program, const std::wstring& arguments) {
    // CreateProcessW may write into its command-line buffer, so it gets a modifiable string rather
    // than a const one.
    std::wstring command = QuotedCommand(program, arguments);
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup,
                        &process))
        return UniqueKernelHandle(nullptr);
    // The thread handle is wrapped only so that it is closed on return; the caller gets just the
    // process handle.
    const UniqueKernelHandle thread(process.hThread);
    return UniqueKernelHandle(process.hProcess);
}

bool StartInBackground(const std::wstring& program, const std::wstring& arguments) {
    static ProcessStarter system;
    return Seam<BackgroundStarter>::Current(system).Start(program, arguments);
}

}  // namespace tessera::win
