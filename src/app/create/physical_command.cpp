// The creation page's side of the physical layout: the dialog "物理配置" and the desk the
// whole-desktop style draws on.
#include "app/create_page.h"
#include "app/physical/physical_dialog.h"

namespace tessera::app {

// The dialog shows the active tab's picture as the whole-desktop style would lay it. OK
// keeps the desk and the setting, and the monitor image follows them.
void TApp_TOOLWallpaperCreate::Action_WallpaperPhysicalLayoutExecute() {
    const TMyScreen& screen = Screen();
    const TApp_TOOLWallpaperChild* page = ActiveImagePage();
    const win::Bitmap none;
    const int position = layout_->Controls().PositionList().SelectedIndex();
    const std::optional<PhysicalLayoutChoice> choice = ShowPhysicalLayout({
        .screen = screen,
        .desk = physical_.DeskOf(screen),
        .onDesk = physical_.OnDesk(),
        .picture = page ? page->SourceImage() : none,
        .position = static_cast<ImagePosition>(std::max(position, 0)),
    });
    if (!choice) return;
    physical_.Remember(screen, choice->desk);
    physical_.SetOnDesk(choice->onDesk);
    if (page) layout_->ComboBox_SelStyleSelect();
}

PhysicalDesk TApp_TOOLWallpaperCreate::SpanDesk() {
    return physical_.SpanDesk(Screen());
}

}  // namespace tessera::app
