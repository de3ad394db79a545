// tessera-cli: the wallpaper engine for scripts and scheduled tasks.
#include <windows.h>

#include <objbase.h>

#include <exception>
#include <new>
#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "cli/cli_commands.h"
#include "cli/cli_settings.h"
#include "cli/console_output.h"
#include "core/text/translation.h"
#include "win/desktop/registry.h"
#include "win/text/interface_texts.h"
#include "win/text/ui_language.h"

namespace tessera::cli {
namespace {

std::wstring Widen(const char* text) {
    std::wstring wide;
    for (const char* p = text; *p; ++p) wide.push_back(static_cast<unsigned char>(*p));
    return wide;
}

using Arguments = std::vector<std::wstring>;

struct CommandRow {
    std::wstring_view name;
    bool noArguments;  // any argument is refused
    int (*run)(const Arguments& args);
};

constexpr CommandRow kCommands[] = {
    {L"version", false, [](const Arguments&) { return ShowVersion(); }},
    {L"monitors", true, [](const Arguments&) { return ListMonitors(); }},
    {L"compose", false, [](const Arguments& args) { return RunCompose(ParseCompose(args)); }},
    {L"set", false, [](const Arguments& args) { return RunSet(ParseSet(args)); }},
    {L"follow", false, [](const Arguments& args) { return RunFollow(ParseFollow(args)); }},
    {L"watch", true, [](const Arguments&) { return RunWatch({.watch = true}); }},
    {L"slideshow", false, [](const Arguments& args) { return RunSlideshow(ParseSlideshow(args)); }},
    {L"next", false,
     [](const Arguments& args) {
         return RunStep(SlideshowRequest::Kind::Next, ParseStep(L"next", args));
     }},
    {L"previous", false,
     [](const Arguments& args) {
         return RunStep(SlideshowRequest::Kind::Previous, ParseStep(L"previous", args));
     }},
    {L"pause", true, [](const Arguments&) { return RunPause(true); }},
    {L"resume", true, [](const Arguments&) { return RunPause(false); }},
    {L"status", true, [](const Arguments&) { return RunStatus(); }},
};

int Dispatch(const Arguments& args) {
    if (args.empty()) {
        ShowUsage(true);
        return kExitUsage;
    }
    const std::wstring& command = args.front();
    const Arguments rest(args.begin() + 1, args.end());
    if (command == L"help" || command == L"--help" || command == L"-h" || command == L"/?") {
        ShowUsage(false);
        return kExitOk;
    }
    if (command == L"--version") return ShowVersion();
    for (const CommandRow& row : kCommands) {
        if (row.name != command) continue;
        if (row.noArguments) ParseNoArguments(command, rest);
        return row.run(rest);
    }
    throw CliError(Tr(L"不明なコマンドです: %1", command) + L"\n" +
                       Tr(L"詳しくは tessera-cli help を参照してください。"),
                   kExitUsage);
}

// Every failure ends here: one message on the error output and an exit code scripts can test.
int Run(const std::vector<std::wstring>& args) {
    try {
        return Dispatch(args);
    } catch (const CliError& error) {
        WriteError(L"tessera-cli: " + error.Message() + L"\n");
        return error.ExitCode();
    } catch (const win::RegistryError& error) {
        WriteError(L"tessera-cli: " +
                   Tr(L"レジストリの値を読み書きできませんでした: %1", Widen(error.what())) +
                   L"\n");
    } catch (const std::bad_alloc&) {
        WriteError(L"tessera-cli: " + Tr(L"メモリが足りません") + L"\n");
    } catch (const std::exception& error) {
        WriteError(L"tessera-cli: " + Tr(L"エラーが発生しました: %1", Widen(error.what())) + L"\n");
    }
    return kExitError;
}

// The language of the program's settings file beside tessera-cli, else of the user's
// display language when the file cannot be read at all.
InterfaceLanguage ChosenLanguage() {
    try {
        return win::ChooseInterfaceLanguage(*ReadSettings());
    } catch (const std::exception&) {
        return DecideLanguage(std::nullopt, win::UserUiLanguage());
    }
}

}  // namespace
}  // namespace tessera::cli

// The texts are installed before anything can fail, so that every message is in the
// interface's language.
int wmain(int argc, wchar_t** argv) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const tessera::win::InterfaceTexts texts(tessera::cli::ChosenLanguage());
    const std::vector<std::wstring> args(argv + 1, argv + argc);
    const int code = tessera::cli::Run(args);
    CoUninitialize();
    return code;
}
