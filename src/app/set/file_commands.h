#pragma once
// The per-file steps of the file operations on list entries: rename, move, copy and send
// to the recycle bin. Each step asks and reports in message boxes, keeps the image list
// following the file, and answers IDYES, IDNO or IDCANCEL; IDCANCEL stops the command.
#include <windows.h>

#include <string>

#include "app/set/list_box_strings.h"
#include "ui/controls/progress_bar.h"
#include "win/dialogs/file_dialog.h"

namespace tessera::app {

class FileCommands {
public:
    FileCommands(TMyListBoxExStrings& entries, ui::ProgressBar& progress,
                 win::TMySaveFileDialog& renameDialog);
    void SetOwner(HWND owner) { owner_ = owner; }

    int RenameEntryFile(const std::wstring& source);
    // folder: the chosen folder, with or without its trailing "\".
    int MoveEntryFile(const std::wstring& source, const std::wstring& folder);
    int CopyEntryFile(const std::wstring& source, const std::wstring& folder);
    int TrashEntryFile(const std::wstring& path);

private:
    int AskRenameTarget(const std::wstring& source, const std::wstring& target);
    int RenameFile(const std::wstring& source, const std::wstring& target, bool sourceReadOnly);
    int MoveFileTo(const std::wstring& source, const std::wstring& target);
    void ReplaceEntries(const std::wstring& from, const std::wstring& to);
    void Follow(const std::wstring& source, const std::wstring& target, bool readOnly,
                const std::wstring& flagLost);
    void RemoveEntries(const std::wstring& path);

    TMyListBoxExStrings& entries_;
    ui::ProgressBar& progress_;
    win::TMySaveFileDialog& renameDialog_;
    HWND owner_ = nullptr;
};

// Prepares the rename dialog for a file: its name, its folder, and the filter that lists
// its extension (the last filter when none does).
void PrepareRenameDialog(win::TMySaveFileDialog& dialog, const std::wstring& source);

}  // namespace tessera::app
