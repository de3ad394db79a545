// tessera-cli follow: the wallpaper remembered for the monitors of the moment, once or on
// every display change until the session ends.
#include <windows.h>

#include <malloc.h>

#include <atomic>
#include <exception>

#include "cli/cli_commands.h"
#include "cli/cli_settings.h"
#include "cli/console_output.h"
#include "core/sets/follow_options.h"
#include "win/desktop/display_watcher.h"
#include "win/desktop/monitors.h"
#include "win/sets/follow.h"
#include "win/sets/publish.h"
#include "win/system/handles.h"

namespace tessera::cli {
namespace {

// Changes are reported a moment after the last of a burst: a dock connects its monitors one
// after the other, and the system arranges them in a few steps.
constexpr UINT kSettleMs = 200;
constexpr wchar_t kWatchMutex[] = L"Local\\TesseraFollowWatch";

win::FollowSettings SettingsFor(const FollowRequest& request, TMyIniFile& file) {
    win::FollowSettings settings = win::ReadFollowSettings(file);
    if (request.newMonitors) settings.newMonitors = *request.newMonitors;
    return settings;
}

std::wstring Lines(const std::vector<std::wstring>& problems) {
    std::wstring text;
    for (std::wstring line : problems) {
        for (wchar_t& c : line) c = c == L'\r' ? L'\n' : c;
        text += L"tessera-cli: " + line + L"\n";
    }
    return text;
}

// Tells what happened; whether a wallpaper is shown for the monitors now.
bool Tell(const win::FollowResult& result) {
    WriteError(Lines(result.problems));
    using enum win::FollowResult::Outcome;
    switch (result.outcome) {
        case Applied:
            WriteOut(std::wstring(result.exact ? L"記録した壁紙を設定しました: "
                                               : L"記録した壁紙から合わせて設定しました: ") +
                     result.wallpaper + L"\n");
            return true;
        case AlreadyShown:
        case Superseded: return true;  // the wallpaper set after the follow began stays
        case Nothing: WriteError(L"tessera-cli: 記録された壁紙セットがありません\n"); break;
        case Failed: WriteError(L"tessera-cli: 壁紙に設定できませんでした\n"); break;
        case LockBusy:
            WriteError(L"tessera-cli: 壁紙に設定できませんでした: " +
                       win::RefusalReason(win::PublishResult::Outcome::LockBusy) + L"\n");
            break;
        case Cancelled: break;
    }
    return false;
}

// The follow's place among the writers is taken as it begins: a wallpaper set after that
// wins over it.
bool FollowOnce(const FollowRequest& request, TMyIniFile& file, win::FollowWhen when) {
    const win::PublishTicket ticket = win::PublishTicket::Take();
    const TMyScreen screen(win::EnumerateMonitors);
    return Tell(
        win::FollowMonitors(Sets(), screen, SettingsFor(request, file), when, ticket, SetsWait()));
}

// Read by the console's control handler, which runs on a thread of its own.
std::atomic<HWND> watcherWindow = nullptr;

// Ctrl+C and the console's close end the watcher as the end of the session does.
BOOL WINAPI OnConsoleControl(DWORD) {
    if (const HWND window = watcherWindow) PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

// The settings are read again at each change: the program's options may have changed.
void FollowChange(const FollowRequest& request) {
    const std::unique_ptr<TMyIniFile> file = ReadSettings();
    FollowOptions options;
    options.Load(*file);
    if (options.followMonitors) FollowOnce(request, *file, win::FollowWhen::OnChange);
    // The images are gone; what the heap kept of them goes back to the system while the
    // watcher waits for the next change.
    HeapCompact(GetProcessHeap(), 0);
    _heapmin();
    SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
}

int Watch(const FollowRequest& request) {
    const win::UniqueKernelHandle mutex(CreateMutexW(nullptr, FALSE, kWatchMutex));
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        WriteError(L"tessera-cli: follow --watch はすでに動いています\n");
        return kExitOk;
    }
    // Started at logon, the console is the watcher's own: it goes, and with it the window.
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) == 1) FreeConsole();
    win::DisplayWatcher watcher(kSettleMs);
    watcherWindow = watcher.Handle();
    SetConsoleCtrlHandler(&OnConsoleControl, TRUE);
    watcher.onDisplayChanged = [&request] {
        try {
            FollowChange(request);
        } catch (const std::exception&) {
            WriteError(L"tessera-cli: 壁紙を合わせられませんでした\n");
        }
    };
    watcher.onEnd = [] { PostQuitMessage(0); };
    FollowChange(request);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    watcherWindow = nullptr;
    return kExitOk;
}

}  // namespace

int RunFollow(const FollowRequest& request) {
    if (request.watch) return Watch(request);
    return FollowOnce(request, *ReadSettings(), win::FollowWhen::Always) ? kExitOk : kExitFailed;
}

}  // namespace tessera::cli
