#pragma once
// The per-file steps of the file operations on list entries: rename, move, copy and send
// to the recycle bin. Each step asks and reports in message boxes, keeps the image list
// following the file, and answers IDYES, IDNO or IDCANCEL; IDCANCEL stops the command.
#include <windows.h>

#include <functional>
#include <string>

#include "app/set/list_box_strings.h"
#include "ui/controls/progress_bar.h"
#include "ui/long_work.h"
#include "win/dialogs/file_dialog.h"

namespace tessera::app {

class FileCommands {
public:
    FileCommands(TMyListBoxExStrings& entries, ui::ProgressBar& progress, ui::LongWork& work,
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
    struct ReadOnlyPair {
        bool source;
        bool target;
    };
    // The texts of one way of giving a file a new name.
    struct ReplaceTexts {
        std::wstring sourceFlag;  // the source's flag cannot be cleared
        std::wstring targetFlag;  // the target's flag cannot be cleared
        std::wstring failed;      // the system's call failed; its reason follows
        std::wstring (*reason)(DWORD code);
        std::wstring flagLost;  // the file got its name but not its flag
    };
    int Replace(const std::wstring& source, const std::wstring& target, ReadOnlyPair readOnly,
                const ReplaceTexts& texts, const std::function<DWORD()>& run);
    void ReplaceEntries(const std::wstring& from, const std::wstring& to);
    void RemoveEntries(const std::wstring& path);

    TMyListBoxExStrings& entries_;
    ui::ProgressBar& progress_;
    ui::LongWork& work_;
    win::TMySaveFileDialog& renameDialog_;
    HWND owner_ = nullptr;
};

// Prepares the rename dialog for a file: its name, its folder, and the filter that lists
// its extension (the last filter when none does).
void PrepareRenameDialog(win::TMySaveFileDialog& dialog, const std::wstring& source);

}  // namespace tessera::app
