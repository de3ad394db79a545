// The selection page's settings (the height of the area above the list and the dialogs'
// folders) and its list file.
#include "app/set_page.h"
#include "core/text/translation.h"
#include "win/desktop/dpi.h"
#include "win/files/list_file.h"
#include "win/text/text_file.h"

namespace tessera::app {
namespace {

constexpr wchar_t kBoundsSection[] = L"WALLPAPERSET_Bounds";

}  // namespace

// The height is kept in 96-DPI pixels, so that it means the same on a monitor of any scale.
void TApp_TOOLWallpaperSet::LoadSettings(TMyIniFile& file) {
    WallpaperPage::LoadSettings(file);
    const int height = panelBase_.ClientSize().height;
    const int stored = file.ReadInteger(kBoundsSection, L"InnerHeight",
                                        win::UnscaleFromDpi(height, panelBase_.Dpi()));
    if (stored > 0 && panelBase_.Scale(stored) != height) {
        SetWindowPos(panelBase_.Handle(), nullptr, 0, 0, panelBase_.ClientSize().width,
                     panelBase_.Scale(stored), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Body().Arrange();
    }
    dialogs_.LoadSettings(file);
}

void TApp_TOOLWallpaperSet::SaveSettings(TMyIniFile& file) {
    WallpaperPage::SaveSettings(file);
    file.WriteInteger(kBoundsSection, L"InnerHeight",
                      win::UnscaleFromDpi(panelBase_.ClientSize().height, panelBase_.Dpi()));
    dialogs_.SaveSettings(file);
}

// Written at the end of the program and of the session; Shift and Ctrl held skip it.
void TApp_TOOLWallpaperSet::SaveFiles(SaveFailures& failures) {
    if (listFileName_.empty()) return;
    if (win::StoreListFile(entries_, listFileName_) == win::StoreResult::Failed)
        failures.Add(Tr(L"画像リスト"), listFileName_, win::LastTextWriteError());
}

}  // namespace tessera::app
