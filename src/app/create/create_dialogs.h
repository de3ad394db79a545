#pragma once
// The file dialogs of the creation page with their starting folders, which the page keeps
// in the section "WALLPAPERCREATE_Dialog" of the settings file, and the open dialog's
// filter entry.
#include <array>
#include <string>
#include <vector>

#include "core/codecs/format_filters.h"
#include "core/ini_file.h"
#include "win/dialogs/file_dialog.h"

namespace tessera::app {

class CreateDialogs {
public:
    CreateDialogs();

    // Shows the dialog; on confirmation the dialog starts next time in the chosen file's
    // folder.
    static bool Choose(win::TMyOpenFileDialog& dialog);

    void LoadSettings(TMyIniFile& file);
    void SaveSettings(TMyIniFile& file);

    win::TMyOpenFileDialog Dialog_Open;          // opening images
    win::TMySaveFileDialog Dialog_Save;          // saving source and monitor images
    win::TMySaveFileDialog Dialog_SetWallpaper;  // saving the wallpaper file
    win::TMyOpenFileDialog Dialog_Program;       // adding programs to the launcher

private:
    struct FolderKey {
        const wchar_t* key;
        std::wstring* folder;
    };
    std::array<FolderKey, 4> FolderKeys();
    int OpenIndexOfStored(int stored) const;
    int StoredOfOpenIndex(int index) const;

    std::vector<codecs::FilterEntry> openEntries_;
};

}  // namespace tessera::app
