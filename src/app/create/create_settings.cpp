// The creation page's settings: the height of its tab area, the launcher's option and
// list, the dialogs' folders and the open dialog's filter entry, and the display options,
// in the order a first save writes their sections.
#include "app/create_page.h"
#include "core/tile_anchor.h"

namespace tessera::app {
namespace {

constexpr wchar_t kBoundsSection[] = L"WALLPAPERCREATE_Bounds";
constexpr wchar_t kProgramSection[] = L"WALLPAPERCREATE_Program";

}  // namespace

// A missing key leaves the setting as the start-up made it. A height that would hide the
// tab area is not applied. The height is kept in 96-DPI pixels, so that it means the same
// on a monitor of any scale.
void TApp_TOOLWallpaperCreate::LoadSettings(TMyIniFile& file) {
    const int height = file.ReadInteger(kBoundsSection, L"InnerHeight", tabAreaHeight_);
    if (height > 0) {
        tabAreaHeight_ = height;
        fittedTabAreaHeight_ = tabs_.Area().ClientSize().height;
        FitTabArea();
    }
    ui::Action& foreground = ActionFor(CreateCommand::ProgramForeground);
    foreground.SetChecked(file.ReadBool(kProgramSection, L"Foreground", foreground.Checked()));
    launcher_->LoadProgramList(file);
    dialogs_.LoadSettings(file);
    tileAnchor_ = ReadTileAnchorSetting(file, tileAnchor_);
    physical_.Load(file);
    WallpaperPage::LoadSettings(file);
}

// The tile anchor is only read: a hand-written value stays in the file as it is.
void TApp_TOOLWallpaperCreate::SaveSettings(TMyIniFile& file) {
    FitTabArea();  // takes a height the user set since
    file.WriteInteger(kBoundsSection, L"InnerHeight", tabAreaHeight_);
    file.WriteBool(kProgramSection, L"Foreground",
                   ActionFor(CreateCommand::ProgramForeground).Checked());
    launcher_->SaveProgramList(file);
    dialogs_.SaveSettings(file);
    WallpaperPage::SaveSettings(file);
    physical_.Save(file);
}

}  // namespace tessera::app
