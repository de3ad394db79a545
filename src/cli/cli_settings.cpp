#include "cli/cli_settings.h"

#include <memory>

#include "cli/console_output.h"
#include "core/file_names.h"
#include "core/my_wstrings.h"
#include "win/system/program_identity.h"
#include "win/text/text_file.h"

namespace tessera::cli {

std::wstring SettingsFileName() {
    return FolderWithSeparator(win::ProgramPath()) + L"tessera.ini";
}

// A message of the settings file goes to the error output, not to a message box.
std::unique_ptr<TMyIniFile> ReadSettings() {
    static const bool installed = [] {
        win::InstallTextServices();
        TMyWStrings::SetMessageHandler(
            [](const std::wstring& text) { WriteError(L"tessera-cli: " + text + L"\n"); });
        return true;
    }();
    (void)installed;
    return std::make_unique<TMyIniFile>(SettingsFileName(), teAuto);
}

win::SetFolder Sets() {
    return win::SetFolder(win::SetFolder::BesideSettings(SettingsFileName()));
}

// The wait can take seconds: a script's user learns why nothing happens meanwhile.
win::LockWait SetsWait() {
    return {.onWaiting = [] {
        WriteError(
            L"tessera-cli: ほかのプログラムが壁紙を設定しています。終わるのを待っています\n");
    }};
}

}  // namespace tessera::cli
