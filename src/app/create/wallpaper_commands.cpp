// The creation page's commands on its images: saving for and setting as wallpaper, saving
// and copying the source, monitor and wallpaper images, the flips and rotations of the
// source, and the reload after a change of the monitors.
#include "app/create/wallpaper_actions.h"
#include "app/create_page.h"
#include "win/desktop/tile_anchor.h"
#include "win/imaging/bitmap_operations.h"
#include "win/imaging/clipboard.h"

namespace tessera::app {

using enum CreateCommand;

// "壁紙に設定" publishes the file, which remembers the wallpaper for the monitors it was
// made for; "壁紙用に保存" only writes it.
void TApp_TOOLWallpaperCreate::Action_FileSetWallpaperExecute(CreateCommand sender) {
    win::TMySaveFileDialog& dialog = dialogs_.Dialog_SetWallpaper;
    dialog.Title = DialogTitleOf(ActionFor(sender).Caption());
    const WallpaperFileTarget target{.screen = Screen(),
                                     .anchor = win::ChooseTileAnchor(tileAnchor_),
                                     .onWritten = onWallpaperFileWritten};
    if (sender == FileSetWallpaper)
        return SetWallpaperFile(dialog, wallpaper_, target, Follow(), Work());
    SaveWallpaperFile(dialog, wallpaper_.Bitmap(), target, writer_);
}

void TApp_TOOLWallpaperCreate::Action_FileSaveSourceAsExecute() {
    AfterComposing([this] {
        if (TApp_TOOLWallpaperChild* page = ActiveImagePage())
            SaveSourceImage(dialogs_.Dialog_Save, *page);
    });
}

// The entry's tag is the monitor's number; 0 stands for the whole monitor image.
void TApp_TOOLWallpaperCreate::MenuItem_SaveMonitorClick(const ui::MenuItem& entry) {
    AfterComposing([this, k = static_cast<int>(entry.tag) - 1] {
        if (TApp_TOOLWallpaperChild* page = ActiveImagePage())
            SaveMonitorImage(dialogs_.Dialog_Save, page->MonitorImage(), k, Screen());
    });
}

void TApp_TOOLWallpaperCreate::Action_EditCopyWallpaperExecute() {
    AfterComposing([this] { win::CopyBitmapToClipboard(wallpaper_.Bitmap()); });
}

void TApp_TOOLWallpaperCreate::Action_EditCopySourceExecute() {
    AfterComposing([this] {
        if (TApp_TOOLWallpaperChild* page = ActiveImagePage())
            win::CopyBitmapToClipboard(page->SourceImage());
    });
}

void TApp_TOOLWallpaperCreate::MenuItem_CopyMonitorClick(const ui::MenuItem& entry) {
    AfterComposing([this, k = static_cast<int>(entry.tag) - 1] {
        if (TApp_TOOLWallpaperChild* page = ActiveImagePage())
            win::CopyBitmapToClipboard(MonitorImagePart(page->MonitorImage(), k, Screen()));
    });
}

void TApp_TOOLWallpaperCreate::Action_BmpFlipHExecute() {
    TransformSource(codecs::Orientation::FlippedHorizontally());
}

void TApp_TOOLWallpaperCreate::Action_BmpFlipVExecute() {
    TransformSource(codecs::Orientation::FlippedVertically());
}

void TApp_TOOLWallpaperCreate::Action_BmpRotate90Execute() {
    TransformSource(codecs::Orientation::TurnedRight());
}

void TApp_TOOLWallpaperCreate::Action_BmpRotate270Execute() {
    TransformSource(codecs::Orientation::TurnedLeft());
}

void TApp_TOOLWallpaperCreate::Action_BmpRotate180Execute() {
    TransformSource(codecs::Orientation::Turned180());
}

// The monitor image follows the changed source; the wallpaper image waits until the user
// applies again. A transform that fails leaves the source as it was. A picture still
// being read is turned once it is there.
void TApp_TOOLWallpaperCreate::TransformSource(codecs::Orientation turn) {
    AfterComposing([this, turn] {
        TApp_TOOLWallpaperChild* page = ActiveImagePage();
        if (!page) return;
        if (win::TurnBitmap(page->EditSourceImage(), turn)) page->TurnSource(turn);
        page->SourceImageChanged();
        layout_->ComboBox_SelStyleSelect();
    });
}

// Everything applied before is lost: the wallpaper image starts again in the chosen
// colour at the size of the new desktop. Monitor images of inactive tabs keep the old
// layout until their next recomputation.
void TApp_TOOLWallpaperCreate::Action_FileReloadMonitorInfoExecute() {
    Screen().Refresh();
    ActionFor(FileSetWallpaper).SetEnabled(true);
    layout_->RebuildMonitorLists();
    wallpaper_.Reset(Screen(), layout_->Controls().ColorList().SelectedColor());
    ui::PreviewGrid& grid = wallpaperPane_.Grid();
    grid.Refresh();
    grid.SetFitMode(true);
    grid.SettlePosition();
    RewriteWallpaperCaption();
    PageControl1Change();
}

}  // namespace tessera::app
