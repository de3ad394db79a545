#include "app/create/create_dialogs.h"

#include <shlobj.h>

#include "core/file_names.h"
#include "win/desktop/system_wallpaper.h"
#include "win/dialogs/file_dialog_filter.h"
#include "win/system/special_folders.h"

namespace tessera::app {
namespace {

constexpr wchar_t kSection[] = L"WALLPAPERCREATE_Dialog";
constexpr wchar_t kImageFilter[] =
    L"BMP (*.bmp)|*.bmp|GIF (*.gif)|*.gif|JPEG (*.jpeg;*.jpg)|*.jpeg;*.jpg|PNG (*.png)|*.png|"
    L"TIFF (*.tif;*.tiff)|*.tif;*.tiff";
constexpr wchar_t kBitmapFilter[] = L"BMP (*.bmp)|*.bmp|すべて (*.*)|*.*";

}  // namespace

// Every dialog starts in the user's pictures folder; the wallpaper dialog proposes the
// current wallpaper's file.
CreateDialogs::CreateDialogs() {
    const std::wstring pictures = win::PictureFolder();
    const std::wstring imageFilter = win::AppendAllImagesFilter(kImageFilter, L"すべての画像");
    Dialog_Open.Title = L"壁紙読み込み";
    Dialog_Open.Filter = imageFilter;
    Dialog_Open.Options |= win::ofAllowMultiSelect;
    Dialog_Open.InitialDir = pictures;
    Dialog_Save.Filter = imageFilter;
    Dialog_Save.Options |= win::ofOverwritePrompt;
    Dialog_Save.InitialDir = pictures;
    Dialog_SetWallpaper.Title = L"壁紙ファイルとして保存";
    Dialog_SetWallpaper.Filter = kBitmapFilter;
    Dialog_SetWallpaper.Options |= win::ofOverwritePrompt;
    Dialog_SetWallpaper.InitialDir = pictures;
    Dialog_SetWallpaper.SetFileName(win::GetWallpaperFileName());
    programFolder = win::SpecialFolderPath(CSIDL_PROGRAM_FILES);
}

bool CreateDialogs::Choose(win::TMyOpenFileDialog& dialog) {
    if (!dialog.Execute()) return false;
    dialog.InitialDir = FolderWithSeparator(dialog.FileName());
    return true;
}

void CreateDialogs::LoadSettings(TMyIniFile& file) {
    Dialog_Open.InitialDir = file.ReadString(kSection, L"OpenPath", Dialog_Open.InitialDir);
    Dialog_Save.InitialDir = file.ReadString(kSection, L"SavePath", Dialog_Save.InitialDir);
    Dialog_SetWallpaper.InitialDir =
        file.ReadString(kSection, L"SaveWallpaperPath", Dialog_SetWallpaper.InitialDir);
    programFolder = file.ReadString(kSection, L"SelProgramPath", programFolder);
    Dialog_Open.FilterIndex = file.ReadInteger(kSection, L"OpenFilterIndex", Dialog_Open.FilterIndex);
}

void CreateDialogs::SaveSettings(TMyIniFile& file) const {
    file.WriteString(kSection, L"OpenPath", Dialog_Open.InitialDir);
    file.WriteString(kSection, L"SavePath", Dialog_Save.InitialDir);
    file.WriteString(kSection, L"SaveWallpaperPath", Dialog_SetWallpaper.InitialDir);
    file.WriteString(kSection, L"SelProgramPath", programFolder);
    file.WriteInteger(kSection, L"OpenFilterIndex", Dialog_Open.FilterIndex);
}

}  // namespace tessera::app
