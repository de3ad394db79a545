#include "app/create/create_dialogs.h"

#include <iterator>
#include <string_view>

#include "core/file_names.h"
#include "core/text/translation.h"
#include "win/desktop/system_wallpaper.h"
#include "win/imaging/image_formats.h"
#include "win/system/special_folders.h"

namespace tessera::app {
namespace {

constexpr wchar_t kSection[] = L"WALLPAPERCREATE_Dialog";

// The open dialog's entries by the number the settings file keeps for them: 1 to 7 are
// the entries of the dialog before it listed every format with "すべての画像" first, so
// that a file written then opens on the same entry. New formats take the next numbers.
constexpr std::wstring_view kStoredOpenEntries[] = {L"BMP",
                                                    L"GIF",
                                                    L"JPEG",
                                                    L"PNG",
                                                    L"TIFF",
                                                    codecs::kAllImagesName,
                                                    codecs::kAllFilesName,
                                                    L"WebP",
                                                    L"ICO",
                                                    L"HEIF",
                                                    L"AVIF",
                                                    L"JPEG XL",
                                                    L"JPEG XR"};
constexpr int kStoredAllImages = 6;

// The name the dialog's entry carries: the combined entries' names are translated.
std::wstring EntryName(std::wstring_view stored) {
    const bool combined = stored == codecs::kAllImagesName || stored == codecs::kAllFilesName;
    return combined ? Tr(stored) : std::wstring(stored);
}

}  // namespace

// Every dialog starts in the user's pictures folder; the wallpaper dialog proposes the
// current wallpaper's file.
CreateDialogs::CreateDialogs()
    : openEntries_(codecs::OpenFilterEntries(win::ReadableImageFormats())) {
    const std::wstring pictures = win::PictureFolder();
    Dialog_Open.Title = Tr(L"壁紙読み込み");
    Dialog_Open.Filter = codecs::FilterText(openEntries_);
    Dialog_Open.FilterIndex = 1;
    Dialog_Open.Options |= win::ofAllowMultiSelect;
    Dialog_Open.InitialDir = pictures;
    Dialog_Save.Filter = codecs::FilterText(codecs::SaveFilterEntries(win::WritableImageFormats()));
    Dialog_Save.Options |= win::ofOverwritePrompt;
    Dialog_Save.InitialDir = pictures;
    Dialog_SetWallpaper.Title = Tr(L"壁紙ファイルとして保存");
    Dialog_SetWallpaper.Filter = L"BMP (*.bmp)|*.bmp|" + Tr(L"すべて (*.*)") + L"|*.*";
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

// A stored entry that this computer does not list (a format without a codec here)
// opens on "すべての画像".
int CreateDialogs::OpenIndexOfStored(int stored) const {
    if (stored < 1 || stored > static_cast<int>(std::size(kStoredOpenEntries))) return 1;
    const int index =
        codecs::FilterIndexOfName(openEntries_, EntryName(kStoredOpenEntries[stored - 1]));
    return index > 0 ? index : 1;
}

// An entry without a number of its own (a format only the system's codecs name) is kept
// as "すべての画像".
int CreateDialogs::StoredOfOpenIndex(int index) const {
    if (index < 1 || index > static_cast<int>(openEntries_.size())) return kStoredAllImages;
    const std::wstring& name = openEntries_[index - 1].name;
    for (std::size_t i = 0; i < std::size(kStoredOpenEntries); ++i) {
        if (EntryName(kStoredOpenEntries[i]) == name) return static_cast<int>(i) + 1;
    }
    return kStoredAllImages;
}

void CreateDialogs::LoadSettings(TMyIniFile& file) {
    for (const auto& [key, folder] : FolderKeys())
        *folder = file.ReadString(kSection, key, *folder);
    Dialog_Open.FilterIndex = OpenIndexOfStored(
        file.ReadInteger(kSection, L"OpenFilterIndex", StoredOfOpenIndex(Dialog_Open.FilterIndex)));
}

void CreateDialogs::SaveSettings(TMyIniFile& file) {
    for (const auto& [key, folder] : FolderKeys()) file.WriteString(kSection, key, *folder);
    file.WriteInteger(kSection, L"OpenFilterIndex", StoredOfOpenIndex(Dialog_Open.FilterIndex));
}

}  // namespace tessera::app
