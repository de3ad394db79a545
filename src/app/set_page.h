#pragma once
// The selection page "壁紙選択" (TApp_TOOLWallpaperSet): its commands, menus and tool bar.
// The image list, its preview and the file operations arrive with the page's own work.
#include "app/page.h"

namespace tessera::app {

// The selection page's own commands, in the order of its action table.
enum class SetCommand : UINT {
    FileOpenFile = 2000,
    FileOpenFolder,
    FileOpenThisFolder,
    FileOpenBmpFolder,
    ListDel,
    Sort,
    WallpaperSet,
    WallpaperSelStyle,
    WallpaperSelColor,
    FileCmd,
    EndOfSetCommands
};

class TApp_TOOLWallpaperSet : public WallpaperPage {
public:
    using Command = SetCommand;

    explicit TApp_TOOLWallpaperSet(ui::Component* owner);

protected:
    void FormCreate() override;
};

}  // namespace tessera::app
