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

int Dispatch(const std::vector<std::wstring>& args) {
    if (args.empty()) {
        ShowUsage(true);
        return kExitUsage;
    }
    const std::wstring& command = args.front();
    const std::vector<std::wstring> rest(args.begin() + 1, args.end());
    if (command == L"help" || command == L"--help" || command == L"-h" || command == L"/?") {
        ShowUsage(false);
        return kExitOk;
    }
    if (command == L"version" || command == L"--version") return ShowVersion();
    if (command == L"monitors") {
        if (!rest.empty())
            throw CliError(Tr(L"monitors に引数は要りません: %1", rest.front()), kExitUsage);
        return ListMonitors();
    }
    if (command == L"compose") return RunCompose(ParseCompose(rest));
    if (command == L"set") return RunSet(ParseSet(rest));
    if (command == L"follow") return RunFollow(ParseFollow(rest));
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
