// tessera-cli follow: the wallpaper remembered for the monitors of the moment, once; with
// --watch (the same as tessera-cli watch), on every display change until the session ends.
#include <windows.h>

#include "cli/cli_commands.h"
#include "cli/cli_settings.h"
#include "cli/console_output.h"
#include "core/text/translation.h"
#include "resident/resident_follow.h"
#include "resident/run_resident.h"
#include "win/sets/publish.h"

namespace tessera::cli {
namespace {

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
            WriteOut((result.exact
                          ? Tr(L"記録した壁紙を設定しました: %1", result.wallpaper)
                          : Tr(L"記録した壁紙から合わせて設定しました: %1", result.wallpaper)) +
                     L"\n");
            return true;
        case AlreadyShown:
        case Superseded: return true;  // the wallpaper set after the follow began stays
        case Nothing:
            WriteError(L"tessera-cli: " + Tr(L"記録された壁紙セットがありません") + L"\n");
            break;
        case Failed:
            WriteError(L"tessera-cli: " + Tr(L"壁紙に設定できませんでした") + L"\n");
            break;
        case LockBusy:
            WriteError(L"tessera-cli: " +
                       Tr(L"壁紙に設定できませんでした: %1",
                          win::RefusalReason(win::PublishResult::Outcome::LockBusy)) +
                       L"\n");
            break;
        case Cancelled: break;
    }
    return false;
}

// Ctrl+C and the console's close end the resident as the end of the session does.
BOOL WINAPI OnConsoleControl(DWORD) {
    if (const HWND window = FindWindowW(win::ResidentWindow::kClassName, nullptr))
        PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

}  // namespace

int RunWatch(const FollowRequest& request) {
    // Started at logon, the console is the resident's own: it goes, and with it the window.
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) == 1) FreeConsole();
    SetConsoleCtrlHandler(&OnConsoleControl, TRUE);
    resident::ResidentStart start;
    start.options.settingsFile = SettingsFileName();
    start.notice = [](const std::wstring& text) { WriteError(L"tessera-cli: " + text + L"\n"); };
    start.follow = [settingsFile = start.options.settingsFile,
                    request](const std::atomic<bool>& cancel) {
        const auto result = resident::FollowNow({.settingsFile = settingsFile,
                                                 .newMonitors = request.newMonitors,
                                                 .when = win::FollowWhen::OnChange,
                                                 .wait = {.cancel = &cancel}});
        if (result) Tell(*result);
    };
    return resident::RunResident(start);
}

int RunFollow(const FollowRequest& request) {
    if (request.watch) return RunWatch(request);
    const auto result = resident::FollowNow({.settingsFile = SettingsFileName(),
                                             .newMonitors = request.newMonitors,
                                             .when = win::FollowWhen::Always,
                                             .wait = SetsWait()});
    return result && Tell(*result) ? kExitOk : kExitFailed;
}

}  // namespace tessera::cli
