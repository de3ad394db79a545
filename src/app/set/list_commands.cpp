// The selection page's commands on its list: adding images, opening an image's folder,
// sorting, and renaming, moving, copying and recycling the highlighted rows' files.
#include <algorithm>

#include "app/set/file_paths.h"
#include "app/set/set_tables.h"
#include "app/set_page.h"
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

// One file after the other, as long work: between two files the window paints and
// answers, and a cancel (the user's or a close's) stops before the next file.
template <typename Step>
void TApp_TOOLWallpaperSet::ForEachHighlighted(Step step) {
    const auto operation = Work().Begin();
    if (!operation) return;
    ShowActivity();
    for (int row : listBox_.SelectedIndices()) {
        if (row >= entries_.Count()) continue;
        if (step(entries_.At(row)) == IDCANCEL || !Work().Step()) break;
    }
}

void TApp_TOOLWallpaperSet::Action_FileCmdRenameExecute() {
    ForEachHighlighted(
        [this](const std::wstring& entry) { return fileCommands_.RenameEntryFile(entry); });
}

void TApp_TOOLWallpaperSet::Action_FileCmdMoveExecute() {
    if (listBox_.SelectedCount() == 0) return;
    const auto folder = dialogs_.ChooseMoveFolder(win::KeysDown({VK_SHIFT}));
    if (!folder) return;
    ForEachHighlighted([this, &folder](const std::wstring& entry) {
        return fileCommands_.MoveEntryFile(entry, *folder);
    });
}

// The list is not redrawn while files are copied.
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
    {
        const auto operation = Work().Begin();
        if (!operation) return;
        ShowActivity();
        const TMyWStringsUpdate update(entries_);
        for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
            if (fileCommands_.TrashEntryFile(*path) == IDCANCEL || !Work().Step()) break;
        }
    }
    if (entries_.Count() == count) return;
    if (entries_.Count() > 0) listBox_.SetCaret(std::clamp(focus, 0, entries_.Count() - 1));
    OpenSelected();
}

}  // namespace tessera::app
