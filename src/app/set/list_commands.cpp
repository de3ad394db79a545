// The selection page's commands on its list: adding images, opening an image's folder,
// sorting, and renaming, moving, copying and recycling the highlighted rows' files.
#include <algorithm>

#include "app/set/file_paths.h"
#include "app/set/set_tables.h"
#include "app/set_page.h"
#include "win/files/file_kind.h"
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
    if (!win::IsFolder(folder)) {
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
    if (folder) gathering_.AddFolderImages(*folder);
}

// The order is made on a thread of its own while the list takes no changes; the list
// keeps its focus row number and the bold row follows the current image. The captions
// change once the new order is in place.
void TApp_TOOLWallpaperSet::Action_SortFileNameExecute(SetCommand command) {
    const auto used =
        std::find_if(std::begin(kSortCommands), std::end(kSortCommands),
                     [command](const SortCommand& s) { return s.command == command; });
    const int next = NextSortState(sortState_, used->tag);
    const bool started = listSort_.Start(entries_, next, [this, next] {
        sortState_ = next;
        for (const SortCommand& sort : kSortCommands) {
            ui::Action& action = ActionFor(sort.command);
            action.SetCaption(SortCaption(action.Caption(), sort.tag, sortState_));
        }
        InvalidateRect(listBox_.Handle(), nullptr, FALSE);
    });
    if (started) ShowActivity();
}

// One file after the other on a thread of its own, as long work: the window keeps
// answering, and a cancel (the user's or a close's) stops before the next file.
void TApp_TOOLWallpaperSet::RunFileOperation(FileOperation operation, std::wstring folder,
                                             bool quietList) {
    auto busy = Work().Begin();
    if (!busy) return;
    std::vector<FileCommands::File> files;
    for (int row : listBox_.SelectedIndices()) files.push_back({.row = row});
    fileCommands_.Start(std::move(*busy), operation, std::move(files), std::move(folder), quietList,
                        nullptr);
    ShowActivity();
}

void TApp_TOOLWallpaperSet::Action_FileCmdRenameExecute() {
    RunFileOperation(FileOperation::Rename, {}, false);
}

void TApp_TOOLWallpaperSet::Action_FileCmdMoveExecute() {
    if (listBox_.SelectedCount() == 0) return;
    const auto folder = dialogs_.ChooseMoveFolder(win::KeysDown({VK_SHIFT}));
    if (folder) RunFileOperation(FileOperation::Move, *folder, false);
}

// The list is not redrawn while files are copied.
void TApp_TOOLWallpaperSet::Action_FileCmdCopyExecute() {
    if (listBox_.SelectedCount() == 0) return;
    const auto folder = dialogs_.ChooseCopyFolder(win::KeysDown({VK_SHIFT}));
    if (folder) RunFileOperation(FileOperation::Copy, *folder, true);
}

// The highlighted paths are taken before the first file goes, last first: sending one
// file away removes all its entries, which moves the rows below them. Once the files are
// gone, the row that took the focus row's place is opened.
void TApp_TOOLWallpaperSet::Action_FileCmdTrashExecute() {
    if (listBox_.SelectedCount() == 0) return;
    if (win::AskYesNo(L"選択ファイルをメディアから削除します\rよろしいですか", L"ファイル削除",
                      MB_DEFBUTTON2) != IDYES)
        return;
    auto busy = Work().Begin();
    if (!busy) return;
    std::vector<FileCommands::File> files;
    for (int row : listBox_.SelectedIndices())
        files.insert(files.begin(), {.path = entries_.At(row)});
    const int count = entries_.Count();
    const int focus = listBox_.Caret();
    fileCommands_.Start(std::move(*busy), FileOperation::Trash, std::move(files), {}, true,
                        [this, count, focus] {
                            if (entries_.Count() == count) return;
                            if (entries_.Count() > 0)
                                listBox_.SetCaret(std::clamp(focus, 0, entries_.Count() - 1));
                            OpenSelected();
                        });
    ShowActivity();
}

}  // namespace tessera::app
