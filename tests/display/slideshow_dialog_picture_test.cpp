// The guide's picture of the dialog "スライドショーの設定", opened from the selection page
// with a folder of photos, a change every 15 minutes and at 8:00, shuffled, each monitor its
// own picture and a key for the next one. Saved as slideshow-dialog.png beside the test
// program (scripts/screenshots.sh copies it to docs/guide/).
#include <windows.h>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/set_page.h"
#include "app/slideshow/slideshow_dialog.h"
#include "support/screen_capture.h"
#include "support/windows_helpers.h"

namespace tessera::testing {
namespace {

TEST_F(MainWindowTest, TheGuidesPictureOfTheSlideshowDialog) {
    app::TApp_TOOLWallpaper& window = Start();
    window.SelectPage(1);
    int shown = 0;
    app::TApp_SlideshowDialog::onShown = [&](app::TApp_SlideshowDialog& dialog) {
        ++shown;
        dialog.SourceKind().SetSelectedIndex(1);
        dialog.SourceKind().onSelect();
        dialog.Sources().SetText(L"D:\\Photos; D:\\Travel\\favourites.list");
        dialog.Every().SetText(L"15m");
        dialog.At().SetText(L"8:00");
        dialog.Order().SetSelectedIndex(1);
        dialog.HotkeyField(HotkeyAction::Next).SetText(L"Ctrl+Alt+Right");
        dialog.HotkeyField(HotkeyAction::Previous).SetText(L"Ctrl+Alt+Left");
        UpdateWindow(dialog.Handle());
        PumpMessages();
        const win::Bitmap shot = CaptureWindow(dialog.Handle());
        EXPECT_TRUE(SavePng(shot, BesideTheProgram(L"slideshow-dialog.png")));
        EXPECT_GT(shot.Width(), 300);
        PostMessageW(dialog.Handle(), WM_COMMAND, IDCANCEL, 0);
    };
    window.SetPage()->ActionFor(app::SetCommand::SlideshowSettings).Execute();
    app::TApp_SlideshowDialog::onShown = nullptr;
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace tessera::testing
