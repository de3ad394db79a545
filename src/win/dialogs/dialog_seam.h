#pragma once
// The common dialogs behind a seam: the dialog classes fill the platform's records and hand
// them to the current runner, which shows the real dialog; tests install a scripted runner
// that records what would have been shown and fills in the user's answer.
#include <windows.h>

#include <commdlg.h>
#include <shlobj.h>

#include <optional>
#include <string>

#include "win/system/seam.h"

namespace tessera::win {

class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    virtual bool RunOpen(OPENFILENAMEW& record) = 0;  // GetOpenFileNameW
    virtual bool RunSave(OPENFILENAMEW& record) = 0;  // GetSaveFileNameW
    // SHBrowseForFolderW: the chosen folder's path, or nothing when cancelled.
    virtual std::optional<std::wstring> RunFolder(BROWSEINFOW& record) = 0;
    virtual bool RunColor(CHOOSECOLORW& record) = 0;  // ChooseColorW
};

DialogRunner& CurrentDialogRunner();

// Installs an implementation for its lifetime and restores the previous one.
using ScopedDialogRunner = Seam<DialogRunner>::Scope;

}  // namespace tessera::win
