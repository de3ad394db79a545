// The selection page's commands on its list: adding images, opening an image's folder,
// sorting, and renaming, moving, copying and recycling the highlighted rows' files.
#include <algorithm>

#include "app/set/file_paths.h"
#include "app/set/scoped_state.h"
#include "app/set/set_tables.h"
#include "app/set_page.h"
#include "win/files/image_list_files.h"
#include "win/system/keys.h"
#include "win/system/prompts.h"
#include "win/system/shell_open.h"

namespace tessera::app {

// With the preview focused the current image's folder, otherwise the focus row's.
void TApp_TOOLWallpaperSet::Action_FileOpenBmpFolderExecute() {
    std::wstring folder;
    if (GetFocus() == preview_.Grid().Handle()) {
        folder = FolderOf(CurrentImage());
    } else {
        const int row = listBox_.Caret();
        if (row < 0 || row >= entries_.Count()) {
            win::ShowInfo(L"ファイルが選択されていません");
            return;
        }
        folder = FolderOf(entries_.At(row));
    }
    if (folder.empty()) return;
    if (!IsExistingFolder(folder)) {
        win::ShowInfo(folder + L"\rフォルダが存在しません");
        return;
    }
    win::OpenWithShell(Handle(), folder);
}

void TApp_TOOLWallpaperSet::Action_FileOpenFileExecute() {
    const TMyWStrings* files = dialogs_.ChooseImageFiles(win::KeysDown({VK_SHIFT}));
    if (files) AddFiles(*files);
}

// A folder with its trailing "\" is read with all its subfolders.
void TApp_TOOLWallpaperSet::Action_FileOpenFolderExecute() {
    const auto folder = dialogs_.ChooseImageFolder(win::KeysDown({VK_SHIFT}));
    if (!folder) return;
    TMyWStrings paths;
    paths.Add(*folder);
    AddFiles(paths);
}

void TApp_TOOLWallpaperSet::Action_FileOpenThisFolderExecute() {
    const auto folder = dialogs_.ChooseImageFolder(win::KeysDown({VK_SHIFT}));
    if (!folder) return;
    const ScopedWaitCursor wait;
    win::AddFolderImages(images_, *folder);
    PopupMenu_BmpListPopup();
}

// The list keeps its focus row number; the bold row follows the current image.
void TApp_TOOLWallpaperSet::Action_SortFileNameExecute(SetCommand command) {
    const auto used =
        std::find_if(std::begin(kSortCommands), std::end(kSortCommands),
                     [command](const SortCommand& s) { return s.command == command; });
    sortState_ = SortFileNames(entries_, sortState_, used->tag);
    for (const SortCommand& sort : kSortCommands) {
        ui::Action& action = ActionFor(sort.command);
        action.SetCaption(SortCaption(action.Caption(), sort.tag, sortState_));
    }
}

template <typename Step>
void TApp_TOOLWallpaperSet::ForEachHighlighted(Step step) {
    for (int row : listBox_.SelectedIndices()) {
        if (row >= entries_.Count()) continue;
        if (step(entries_.At(row)) == IDCANCEL) return;
    }
}

void TApp_TOOLWallpaperSet::Action_FileCmdRenameExecute() {
    ForEachHighlighted(
        [this](const std::wstring& entry) { return fileCommands_.RenameEntryFile(entry); });
}

// The page takes no input while files move.
void TApp_TOOLWallpaperSet::Action_FileCmdMoveExecute() {
    if (listBox_.SelectedCount() == 0) return;
    const ScopedDisabledWindow disabled(Handle());
    const auto folder = dialogs_.ChooseMoveFolder(win::KeysDown({VK_SHIFT}));
    if (!folder) return;
    ForEachHighlighted([this, &folder](const std::wstring& entry) {
        return fileCommands_.MoveEntryFile(entry, *folder);
    });
}

// The list is not redrawn while files are copied; the page stays usable.
void TApp_TOOLWallpaperSet::Action_FileCmdCopyExecute() {
    if (listBox_.SelectedCount() == 0) return;
    const TMyWStringsUpdate update(entries_);
    const auto folder = dialogs_.ChooseCopyFolder(win::KeysDown({VK_SHIFT}));
    if (!folder) return;
    ForEachHighlighted([this, &folder](const std::wstring& entry) {
        return fileCommands_.CopyEntryFile(entry, *folder);
    });
}

// The highlighted paths are taken before the first file goes: sending one file away
// removes all its entries, which moves the rows below them.
void TApp_TOOLWallpaperSet::Action_FileCmdTrashExecute() {
    if (listBox_.SelectedCount() == 0) return;
    if (win::AskYesNo(L"選択ファイルをメディアから削除します\rよろしいですか", L"ファイル削除",
                      MB_DEFBUTTON2) != IDYES)
        return;
    const int count = entries_.Count();
    const int focus = listBox_.Caret();
    std::vector<std::wstring> paths;
    for (int row : listBox_.SelectedIndices()) paths.push_back(entries_.At(row));
    const TMyWStringsUpdate update(entries_);
    for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
        if (fileCommands_.TrashEntryFile(*path) == IDCANCEL) break;
    }
    if (entries_.Count() == count) return;
    if (entries_.Count() > 0) listBox_.SetCaret(std::clamp(focus, 0, entries_.Count() - 1));
    OpenSelected();
}

}  // namespace tessera::app
