/*
 * Sets up the selection page's five dialogs once, with their titles, filters and options, and
 * tracks where each one starts. Every successful choice moves that dialog's InitialDir to what was
 * chosen. Holding Shift first resets it to a fixed folder. LoadSettings and SaveSettings carry the
 * starting folders of the open, folder, move and copy dialogs through the settings file; the
 * rename dialog's folder is never stored. Until SetPictureFolder runs, pictureFolder_ is empty, so
 * Shift on an add dialog sets an empty starting folder.
 */
#include "app/set/set_dialogs.h"

#include "app/set/file_paths.h"
#include "core/codecs/format_filters.h"
#include "core/text/translation.h"
#include "win/imaging/image_formats.h"
#include "win/system/special_folders.h"

namespace tessera::app {
namespace {

constexpr wchar_t kSection[] = L"WALLPAPERSET_Dialog";

// Shared by the three folder dialogs. A cancelled dialog keeps its InitialDir, including a reset
// that Shift made just before.
std::optional<std::wstring> ChooseFolder(win::TMyOpenFolderDialog& dialog,
                                         const std::wstring& shiftFolder, bool shift) {
    if (shift) dialog.InitialDir = shiftFolder;
    if (!dialog.Execute()) return std::nullopt;
    // The next Execute opens in the folder chosen now.
    dialog.InitialDir = dialog.Directory;
    return dialog.Directory;
}

}  // namespace

// Both file dialogs list every readable format, "すべての画像" first.
SetDialogs::SetDialogs() {
    // One filter string, built from the readable formats, serves both the open dialog and the
    // rename dialog.
    const std::wstring imageFilter =
        codecs::FilterText(codecs::OpenFilterEntries(win::ReadableImageFormats()));
    Dialog_OpenFile.Title = Tr(L"壁紙ファイル読み込み");
    Dialog_OpenFile.Filter = imageFilter;
    // Uses |= so the dialog's existing options are kept; the other dialogs have their options
    // assigned outright.
    Dialog_OpenFile.Options |= win::ofAllowMultiSelect | win::ofFileMustExist;
    Dialog_OpenFolder.Title = Tr(L"フォルダ読み込み");
    Dialog_OpenFolder.Options = win::bfReturnOnlyFsDirs | win::bfReturnFsAncestors |
                                win::bfNoNewFolderButton | win::bfNewDialogStyle;
    Dialog_FileCmdRename.Title = Tr(L"ファイル名変更");
    Dialog_FileCmdRename.Filter = imageFilter;
    Dialog_FileCmdRename.Options =
        win::ofHideReadOnly | win::ofNoChangeDir | win::ofPathMustExist | win::ofEnableSizing;
    Dialog_FileCmdRename.OptionsEx = win::ofExNoPlacesBar;
    // The move and copy dialogs share one option set, including an edit box for typing a folder.
    constexpr UINT kFileCmdOptions = win::bfReturnOnlyFsDirs | win::bfReturnFsAncestors |
                                     win::bfEditBox | win::bfUseNewUI | win::bfNewDialogStyle;
    Dialog_FileCmdMove.Title = Tr(L"ファイル移動");
    Dialog_FileCmdMove.Options = kFileCmdOptions;
    Dialog_FileCmdCopy.Title = Tr(L"ファイルコピー");
    Dialog_FileCmdCopy.Options = kFileCmdOptions;
}

void SetDialogs::SetPictureFolder(std::wstring folder) {
    pictureFolder_ = std::move(folder);
    // Overwrites the starting folders of both add dialogs, so calling this after LoadSettings
    // replaces the folders read from the file.
    Dialog_OpenFile.InitialDir = pictureFolder_;
    Dialog_OpenFolder.InitialDir = pictureFolder_;
}

// The dialog starts next time in the folder of the first file chosen, as the folder
// dialogs start in the folder chosen last.
const TMyWStrings* SetDialogs::ChooseImageFiles(bool shift) {
    if (shift) Dialog_OpenFile.InitialDir = pictureFolder_;
    if (!Dialog_OpenFile.Execute()) return nullptr;
    // With several files chosen, FileName() gives the first one, and the next start is that file's
    // folder.
    Dialog_OpenFile.InitialDir = FolderOf(Dialog_OpenFile.FileName());
    // Returns the dialog's own list without copying it.
    return &Dialog_OpenFile.Files();
}

std::optional<std::wstring> SetDialogs::ChooseImageFolder(bool shift) {
    return ChooseFolder(Dialog_OpenFolder, pictureFolder_, shift);
}

std::optional<std::wstring> SetDialogs::ChooseMoveFolder(bool shift) {
    return ChooseFolder(Dialog_FileCmdMove, win::DocumentFolder(), shift);
}

std::optional<std::wstring> SetDialogs::ChooseCopyFolder(bool shift) {
    return ChooseFolder(Dialog_FileCmdCopy, win::DocumentFolder(), shift);
}

void SetDialogs::LoadSettings(TMyIniFile& file) {
    // Each key defaults to the current InitialDir, so a missing key leaves that starting folder
    // unchanged.
    Dialog_OpenFile.InitialDir = file.ReadString(kSection, L"OpenPath", Dialog_OpenFile.InitialDir);
    Dialog_OpenFolder.InitialDir =
        file.ReadString(kSection, L"OpenFolder", Dialog_OpenFolder.InitialDir);
    Dialog_FileCmdMove.InitialDir =
        file.ReadString(kSection, L"FileCmdMove", Dialog_FileCmdMove.InitialDir);
    Dialog_FileCmdCopy.InitialDir =
        file.ReadString(kSection, L"FileCmdCopy", Dialog_FileCmdCopy.InitialDir);
}

void SetDialogs::SaveSettings(TMyIniFile& file) const {
    file.WriteString(kSection, L"OpenPath", Dialog_OpenFile.InitialDir);
    file.WriteString(kSection, L"OpenFolder", Dialog_OpenFolder.InitialDir);
    file.WriteString(kSection, L"FileCmdMove", Dialog_FileCmdMove.InitialDir);
    file.WriteString(kSection, L"FileCmdCopy", Dialog_FileCmdCopy.InitialDir);
}

}  // namespace tessera::app
