#pragma once
// What the benchmarks of the selection page share: the program's text services, every
// question answered yes, the main window on the selection tab with files of its own in
// %TEMP%, and the window's messages handled while the page's long work runs.
#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/set_page.h"
#include "win/system/prompts.h"
#include "win/text/natural_compare.h"
#include "win/text/text_file.h"

namespace tessera::bench {

inline std::wstring TempPath(const std::wstring& name) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + name;
}

inline void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Handles messages until the page's scans, merges and sorts have ended.
inline void PumpUntilSettled(app::TApp_TOOLWallpaperSet& page) {
    while (!page.Gathering().Done() || page.Sorting().Running()) {
        Pump();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

class SelectionPageBench {
public:
    // `name` names the settings and list files.
    explicit SelectionPageBench(const std::wstring& name)
        : list_(TempPath(name + L".list")), settings_(TempPath(name + L".ini")) {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        win::InstallTextServices();
        win::UseSystemSortKeys();
    }
    ~SelectionPageBench() { DeleteFileW(list_.c_str()); }

    // A new main window on the selection tab, its list empty; nullptr when it cannot be
    // made.
    std::unique_ptr<app::TApp_TOOLWallpaper> Open() const {
        DeleteFileW(list_.c_str());
        auto window = std::make_unique<app::TApp_TOOLWallpaper>();
        window->postQuitOnDestroy = false;
        window->SetSettingsFileName(settings_);
        window->SetListFileName(list_);
        if (!window->Create()) return nullptr;
        window->Show();
        window->SelectPage(1);
        Pump();
        return window;
    }

private:
    class YesPrompter final : public win::Prompter {
    public:
        int Show(const win::PromptRequest&) override { return IDYES; }
    };

    YesPrompter yes_;
    win::ScopedPrompter prompter_{yes_};
    std::wstring list_;
    std::wstring settings_;
};

}  // namespace tessera::bench
