// The selection page's settings (the height of the area above the list and the dialogs'
// folders) and its list file.
#include "app/set_page.h"
#include "win/files/list_file.h"
#include "win/text/text_file.h"

namespace tessera::app {
namespace {

constexpr wchar_t kBoundsSection[] = L"WALLPAPERSET_Bounds";

}  // namespace

void TApp_TOOLWallpaperSet::LoadSettings(TMyIniFile& file) {
    WallpaperPage::LoadSettings(file);
    const int height = panelBase_.ClientSize().height;
    const int stored = file.ReadInteger(kBoundsSection, L"InnerHeight", height);
    if (stored > 0 && stored != height) {
        SetWindowPos(panelBase_.Handle(), nullptr, 0, 0, panelBase_.ClientSize().width, stored,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Body().Arrange();
    }
    dialogs_.LoadSettings(file);
}

void TApp_TOOLWallpaperSet::SaveSettings(TMyIniFile& file) {
    WallpaperPage::SaveSettings(file);
    file.WriteInteger(kBoundsSection, L"InnerHeight", panelBase_.ClientSize().height);
    dialogs_.SaveSettings(file);
}

// Written at the end of the program and of the session; Shift and Ctrl held skip it.
void TApp_TOOLWallpaperSet::SaveFiles(SaveFailures& failures) {
    if (listFileName_.empty()) return;
    if (win::StoreListFile(entries_, listFileName_) == win::StoreResult::Failed)
        failures.Add(L"画像リスト", listFileName_, win::LastTextWriteError());
}

}  // namespace tessera::app
