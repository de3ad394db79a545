/*
 * Shows the shell folder browser with the dialog's title and flags. The owner falls back to the
 * application's window, and the start is preselected by a callback. The run itself goes through
 * CurrentDialogRunner.
 */
#include "win/dialogs/folder_dialog.h"

#include "win/dialogs/dialog_seam.h"
#include "win/dialogs/file_dialog.h"
#include "win/files/file_kind.h"
#include "win/system/prompts.h"

namespace tessera::win {
namespace {

// Selects the starting folder once the browser is up.
int CALLBACK BrowseCallback(HWND window, UINT message, LPARAM, LPARAM data) {
    // data is the start folder's string pointer. It stays valid because start lives until Execute
    // returns.
    if (message == BFFM_INITIALIZED && data) SendMessageW(window, BFFM_SETSELECTIONW, TRUE, data);
    return 0;
}

}  // namespace

bool TMyOpenFolderDialog::Execute(HWND owner) {
    // A start that is not an existing folder sets no callback, so the browser opens at its
    // default.
    const std::wstring start = IsFolder(InitialDir) ? InitialDir : std::wstring();
    BROWSEINFOW record{};
    record.hwndOwner = owner ? owner : ApplicationWindow();
    record.lpszTitle = Title.c_str();
    record.ulFlags = Options;
    if (!start.empty()) {
        record.lpfn = &BrowseCallback;
        record.lParam = reinterpret_cast<LPARAM>(start.c_str());
    }
    std::optional<std::wstring> chosen = CurrentDialogRunner().RunFolder(record);
    // On cancel or an empty result, Directory keeps its old value.
    if (!chosen || chosen->empty()) return false;
    Directory = *chosen;
    if (Directory.back() != L'\\') Directory += L'\\';
    return true;
}

}  // namespace tessera::win
