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

// A line of the settings file that could not be read is told on the error output.
std::unique_ptr<TMyIniFile> ReadSettings() {
    static const bool installed = [] {
        win::InstallTextServices();
        return true;
    }();
    (void)installed;
    auto settings = std::make_unique<TMyIniFile>(SettingsFileName(), teAuto);
    const std::wstring_view failure = InsertionMessage(settings->LoadOutcome());
    if (!failure.empty()) WriteError(L"tessera-cli: " + std::wstring(failure) + L"\n");
    return settings;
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
