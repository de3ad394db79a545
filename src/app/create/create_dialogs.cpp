#include "app/create/create_dialogs.h"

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
}

bool CreateDialogs::Choose(win::TMyOpenFileDialog& dialog) {
    if (!dialog.Execute()) return false;
    dialog.InitialDir = FolderWithSeparator(dialog.FileName());
    return true;
}

// The starting folders in the order they are stored.
std::array<CreateDialogs::FolderKey, 4> CreateDialogs::FolderKeys() {
    return {{{L"OpenPath", &Dialog_Open.InitialDir},
             {L"SavePath", &Dialog_Save.InitialDir},
             {L"SaveWallpaperPath", &Dialog_SetWallpaper.InitialDir},
             {L"SelProgramPath", &Dialog_Program.InitialDir}}};
}

void CreateDialogs::LoadSettings(TMyIniFile& file) {
    for (const auto& [key, folder] : FolderKeys())
        *folder = file.ReadString(kSection, key, *folder);
    Dialog_Open.FilterIndex =
        file.ReadInteger(kSection, L"OpenFilterIndex", Dialog_Open.FilterIndex);
}

void CreateDialogs::SaveSettings(TMyIniFile& file) {
    for (const auto& [key, folder] : FolderKeys()) file.WriteString(kSection, key, *folder);
    file.WriteInteger(kSection, L"OpenFilterIndex", Dialog_Open.FilterIndex);
}

}  // namespace tessera::app
