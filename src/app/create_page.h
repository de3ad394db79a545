#pragma once
// The creation page "壁紙作成" (TApp_TOOLWallpaperCreate): its commands, menus and tool bar.
// The commands that make wallpapers arrive with the page's own work; the frame drives the
// reload and set-as-wallpaper actions after a display change.
#include "app/page.h"

namespace tessera::app {

// The creation page's own commands, in the order of its action table.
enum class CreateCommand : UINT {
    FileOpenBmp = 1000,
    FileNewBackground,
    EditPaste,
    FileClose,
    FileSetWallpaper,
    FileSaveWallpaperAs,
    FileSaveMonitorAs,
    FileSaveSourceAs,
    FileReloadMonitorInfo,
    EditCopyWallpaper,
    EditCopyMonitor,
    EditCopySource,
    BmpFlipH,
    BmpFlipV,
    BmpRotate90,
    BmpRotate270,
    BmpRotate180,
    WallpaperSelStyle,
    WallpaperSelOrigin,
    WallpaperSelPos,
    WallpaperSelColor,
    WallpaperSelMonitor,
    Program,
    ProgramAdd,
    ProgramDel,
    ProgramForeground,
    EndOfCreateCommands
};

class TApp_TOOLWallpaperCreate : public WallpaperPage {
public:
    using Command = CreateCommand;

    explicit TApp_TOOLWallpaperCreate(ui::Component* owner);

protected:
    void FormCreate() override;

private:
    void Action_FileReloadMonitorInfoExecute();
};

}  // namespace tessera::app
