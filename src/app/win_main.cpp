#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "app/main_window.h"
#include "app/program.h"
#include "core/ini_file.h"
#include "ui/window.h"
#include "win/imaging/gdiplus_session.h"
#include "win/system/keys.h"
#include "win/text/interface_texts.h"
#include "win/text/natural_compare.h"
#include "win/text/text_file.h"
#include "win/text/ui_language.h"

namespace {

// The settings file's choice, unless Shift and Ctrl held at start skip the settings.
tessera::InterfaceLanguage StartLanguage() {
    if (tessera::win::KeysDown({VK_SHIFT, VK_CONTROL}))
        return tessera::DecideLanguage(std::nullopt, tessera::win::UserUiLanguage());
    tessera::TMyIniFile settings;
    return tessera::win::ChooseInterfaceLanguage(settings);
}

// The program-wide objects first (command line, COM, GDI+, the interface's language), then
// the main window (which reads the monitors as they are at start) and its message loop
// until the window closes.
int RunProgram() {
    tessera::app::SetProgramParam(tessera::app::ParseProcessCommandLine());
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    tessera::win::EnsureGdiplus();
    tessera::win::InstallTextServices();
    tessera::win::UseSystemSortKeys();
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const tessera::win::InterfaceTexts texts(StartLanguage());

    int result = 1;
    {
        tessera::app::TApp_TOOLWallpaper mainWindow;
        if (mainWindow.Create()) {
            mainWindow.Show();
            MSG msg;
            while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
                if (mainWindow.Handle() && mainWindow.TranslateShortcut(msg)) continue;
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            result = static_cast<int>(msg.wParam);
        }
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return result;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    try {
        return RunProgram();
    } catch (const std::exception& error) {
        tessera::ui::ReportException(&error);  // start-up failed before the loop ran
    } catch (...) {
        tessera::ui::ReportException(nullptr);
    }
    return 1;
}
