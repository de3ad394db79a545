#pragma once
// The dialogs of the selection page with their starting folders, which the page keeps in
// the section "WALLPAPERSET_Dialog" of the settings file.
#include <optional>
#include <string>

#include "core/ini_file.h"
#include "win/dialogs/file_dialog.h"
#include "win/dialogs/folder_dialog.h"

namespace tessera::app {

class SetDialogs {
public:
    SetDialogs();

    // The picture folder becomes the starting folder of the add dialogs.
    void SetPictureFolder(std::wstring folder);

    // The add dialogs; holding Shift starts them in the picture folder again. The chosen
    // files, or the chosen folder with its trailing "\"; the dialogs then start there.
    const TMyWStrings* ChooseImageFiles(bool shift);  // null when cancelled
    std::optional<std::wstring> ChooseImageFolder(bool shift);
    // The move and copy dialogs; holding Shift starts them in the document folder.
    std::optional<std::wstring> ChooseMoveFolder(bool shift);
    std::optional<std::wstring> ChooseCopyFolder(bool shift);

    void LoadSettings(TMyIniFile& file);
    void SaveSettings(TMyIniFile& file) const;

    win::TMyOpenFileDialog Dialog_OpenFile;
    win::TMyOpenFolderDialog Dialog_OpenFolder;
    win::TMySaveFileDialog Dialog_FileCmdRename;
    win::TMyOpenFolderDialog Dialog_FileCmdMove;
    win::TMyOpenFolderDialog Dialog_FileCmdCopy;

private:
    std::wstring pictureFolder_;
};

}  // namespace tessera::app
