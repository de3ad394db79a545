// tessera-watch: the resident as the logon starts it, without a console window. Without
// arguments it follows the monitors and carries the slideshow; "--slideshow" (as
// tessera-cli starts it for a slideshow) ends once the slideshow has ended.
#include <windows.h>

#include <objbase.h>

#include <algorithm>
#include <string>

#include "core/command_line.h"
#include "core/file_names.h"
#include "core/ini_file.h"
#include "resident/run_resident.h"
#include "win/system/program_identity.h"
#include "win/text/interface_texts.h"
#include "win/text/text_file.h"

namespace {

bool StartedForSlideshow() {
    const std::vector<std::wstring> tokens = tessera::SplitCommandLine(GetCommandLineW());
    return std::find(tokens.begin() + std::min<std::size_t>(1, tokens.size()), tokens.end(),
                     L"--slideshow") != tokens.end();
}

}  // namespace

// The settings file beside the program is the one the program and tessera-cli use.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    tessera::win::InstallTextServices();
    const std::wstring settingsFile =
        tessera::FolderWithSeparator(tessera::win::ProgramPath()) + L"tessera.ini";
    tessera::TMyIniFile settings(settingsFile, tessera::teAuto);
    const tessera::win::InterfaceTexts texts(tessera::win::ChooseInterfaceLanguage(settings));
    const int code = tessera::resident::RunResident(
        {.options = {.settingsFile = settingsFile, .follow = !StartedForSlideshow()}});
    if (SUCCEEDED(com)) CoUninitialize();
    return code;
}
