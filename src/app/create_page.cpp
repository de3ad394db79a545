#include "app/create_page.h"

#include <commctrl.h>

#include "win/desktop/monitors.h"

namespace tessera::app {
namespace {

using enum PageCommand;
using enum CreateCommand;
using ui::ToolButtonStyle;
constexpr unsigned kOn = ui::kActionCheckable | ui::kActionChecked;
constexpr unsigned kOff = ui::kActionDisabled;

constexpr ui::ActionSpec kActions[] = {
    {.command = FileOpenBmp,
     .name = L"Action_FileOpenBmp",
     .caption = L"画像を開く(&O)...",
     .hint = L"画像タブを追加して画像ファイルを選択して開く",
     .imageIndex = STD_FILEOPEN},
    {.command = FileNewBackground,
     .name = L"Action_FileNewBackground",
     .caption = L"背景色で画像作成(&N)",
     .hint = L"背景色の画像を作成",
     .imageIndex = STD_FILENEW},
    {.command = EditPaste,
     .name = L"Action_EditPaste",
     .caption = L"新規貼り付け(&P)",
     .hint = L"画像タブを追加してクリップボードの画像を貼り付け",
     .imageIndex = STD_PASTE},
    {.command = FileClose,
     .name = L"Action_FileClose",
     .caption = L"画像タブを閉じる(&C)",
     .hint = L"画像タブを閉じる"},
    {.command = FileSetWallpaper,
     .name = L"Action_FileSetWallpaper",
     .caption = L"壁紙に設定(&W)...",
     .hint = L"壁紙画像を保存して壁紙に設定",
     .imageIndex = STD_PROPERTIES},
    {.command = FileSaveWallpaperAs,
     .name = L"Action_FileSaveWallpaperAs",
     .caption = L"壁紙用に保存(&A)...",
     .hint = L"壁紙画像に名前をつけて保存",
     .imageIndex = STD_FILESAVE},
    {.command = FileSaveMonitorAs,
     .name = L"Action_FileSaveMonitorAs",
     .caption = L"モニター画像に名前をつけて保存(&M)",
     .hint = L"モニター画像に名前をつけて保存",
     .imageIndex = STD_FILESAVE},
    {.command = FileSaveSourceAs,
     .name = L"Action_FileSaveSourceAs",
     .caption = L"元画像に名前をつけて保存(&S)...",
     .hint = L"元画像に名前をつけて保存",
     .imageIndex = STD_FILESAVE},
    {.command = FileReloadMonitorInfo,
     .name = L"Action_FileReloadMonitorInfo",
     .caption = L"モニター情報更新(&R)",
     .hint = L"現在のモニター情報を反映させる",
     .flags = kOff},
    {.command = EditCopyWallpaper,
     .name = L"Action_EditCopyWallpaper",
     .caption = L"壁紙画像をコピー(&C)",
     .hint = L"壁紙画像をクリップボードへコピー",
     .imageIndex = STD_COPY},
    {.command = EditCopyMonitor,
     .name = L"Action_EditCopyMonitor",
     .caption = L"モニター画像をコピー(&M)",
     .hint = L"モニター画像をクリップボードへコピー",
     .imageIndex = STD_COPY},
    {.command = EditCopySource,
     .name = L"Action_EditCopySource",
     .caption = L"元画像をコピー(&S)",
     .hint = L"元画像をクリップボードへコピー",
     .imageIndex = STD_COPY},
    {.command = BmpFlipH,
     .name = L"Action_BmpFlipH",
     .caption = L"左右反転(&H)",
     .hint = L"元画像を左右反転する",
     .imageIndex = STD_REDOW},
    {.command = BmpFlipV,
     .name = L"Action_BmpFlipV",
     .caption = L"上下反転(&V)",
     .hint = L"元画像を上下反転する",
     .imageIndex = STD_UNDO},
    {.command = BmpRotate90,
     .name = L"Action_BmpRotate90",
     .caption = L"右に90度回転(&R)",
     .hint = L"元画像を右に90度回転する",
     .imageIndex = STD_REDOW},
    {.command = BmpRotate270,
     .name = L"Action_BmpRotate270",
     .caption = L"左に90度回転(&L)",
     .hint = L"元画像を左に90度回転する",
     .imageIndex = STD_UNDO},
    {.command = BmpRotate180,
     .name = L"Action_BmpRotate180",
     .caption = L"180度回転(&O)",
     .hint = L"元画像を180度回転する",
     .imageIndex = STD_REPLACE},
    {.command = WallpaperSelStyle,
     .name = L"Action_WallpaperSelStyle",
     .caption = L"スタイル選択(&S)",
     .hint = L"壁紙の表示スタイルを選択"},
    {.command = WallpaperSelOrigin,
     .name = L"Action_WallpaperSelOrigin",
     .caption = L"基準モニター選択(&O)",
     .hint = L"並べて表示の時の基準とするモニターを選択"},
    {.command = WallpaperSelPos,
     .name = L"Action_WallpaperSelPos",
     .caption = L"表示位置選択(&P)",
     .hint = L"表示位置選択"},
    {.command = WallpaperSelColor,
     .name = L"Action_WallpaperSelColor",
     .caption = L"背景色選択(&C)",
     .hint = L"背景色選択",
     .flags = kOff},
    {.command = WallpaperSelMonitor,
     .name = L"Action_WallpaperSelMonitor",
     .caption = L"モニター画像適用(&M)",
     .hint = L"壁紙画像にモニター画像を適用"},
    {.command = Program,
     .name = L"Action_Program",
     .caption = L"プログラム(&P)",
     .hint = L"プログラム起動",
     .imageIndex = STD_FILEOPEN},
    {.command = ProgramAdd,
     .name = L"Action_ProgramAdd",
     .caption = L"リストに追加(&A)...",
     .hint = L"プログラムリストに追加",
     .imageIndex = STD_FILENEW},
    {.command = ProgramDel,
     .name = L"Action_ProgramDel",
     .caption = L"リストから削除(&D)",
     .hint = L"プログラムリストから削除",
     .imageIndex = STD_DELETE},
    {.command = ProgramForeground,
     .name = L"Action_ProgramForeground",
     .caption = L"前面に移動のみ(&F)",
     .hint = L"選択プログラムが起動済みなら新たに起動せず前面に移動させる",
     .imageIndex = STD_UNDO,
     .flags = kOn},
};
static_assert(ui::CoversCommands(kActions, FileOpenBmp, EndOfCreateCommands));

constexpr const wchar_t* kSep = ui::kSeparator;
constexpr ui::MenuItemSpec kMenu[] = {
    {.caption = L"ファイル(&F)", .name = L"MenuItem_File"},
    {.level = 1, .command = FileOpenBmp},
    {.level = 1, .command = FileNewBackground},
    {.level = 1, .caption = kSep},
    {.level = 1, .command = FileSaveSourceAs},
    {.level = 1, .command = FileSaveMonitorAs, .name = L"MenuItem_FileSaveMonitorAs"},
    {.level = 1, .command = FileSaveWallpaperAs},
    {.level = 1, .caption = kSep},
    {.level = 1, .command = FileSetWallpaper},
    {.level = 1, .command = FileClose},
    {.level = 1, .command = FileReloadMonitorInfo},
    {.level = 1, .caption = kSep},
    {.level = 1, .command = Program, .name = L"MenuItem_Program"},
    {.level = 1, .caption = kSep},
    {.level = 1, .command = FileExit},
    {.caption = L"編集(&E)", .name = L"MenuItem_Edit"},
    {.level = 1, .command = EditPaste},
    {.level = 1, .caption = kSep},
    {.level = 1, .command = EditCopySource},
    {.level = 1, .command = EditCopyMonitor, .name = L"MenuItem_EditCopyMonitor"},
    {.level = 1, .command = EditCopyWallpaper},
    {.caption = L"画像(&G)", .name = L"MenuItem_Image"},
    {.level = 1, .command = WallpaperSelStyle},
    {.level = 1, .command = WallpaperSelOrigin},
    {.level = 1, .command = WallpaperSelPos},
    {.level = 1, .command = WallpaperSelColor},
    {.level = 1, .command = WallpaperSelMonitor},
    {.level = 1, .caption = kSep},
    {.level = 1, .command = ZoomUp},
    {.level = 1, .command = ZoomDown},
    {.level = 1, .command = Zoom100},
    {.level = 1, .command = ZoomAlwaysFit},
    {.level = 1, .caption = kSep},
    {.level = 1, .command = BmpFlipH},
    {.level = 1, .command = BmpFlipV},
    {.level = 1, .command = BmpRotate90},
    {.level = 1, .command = BmpRotate270},
    {.level = 1, .command = BmpRotate180},
};

constexpr ui::ToolButtonSpec kFileTools[] = {
    {.command = FileOpenBmp},
    {.command = EditPaste},
};
constexpr ui::ToolButtonSpec kWallpaperTools[] = {
    {.command = FileSetWallpaper},
    {.command = FileSaveSourceAs},
    {.command = FileSaveMonitorAs, .style = ToolButtonStyle::DropDown},
    {.command = FileSaveWallpaperAs},
    {.command = EditCopySource},
    {.command = EditCopyMonitor, .style = ToolButtonStyle::DropDown},
    {.command = EditCopyWallpaper},
};
constexpr ui::ToolButtonSpec kImageTools[] = {
    {.command = BmpFlipH},    {.command = BmpFlipV},     {.command = BmpRotate270},
    {.command = BmpRotate90}, {.command = BmpRotate180},
};
constexpr ui::ToolButtonSpec kProgramTools[] = {
    {.command = Program, .style = ToolButtonStyle::DropDown},
    {.command = ProgramAdd},
    {.command = ProgramForeground, .style = ToolButtonStyle::Check},
};
constexpr ToolGroup kToolGroups[] = {kFileTools, kWallpaperTools, kImageTools,
                                     kZoomTools, kProgramTools,   kDisplayOptionTools};

const PageTables kTables{
    .formName = L"App_TOOLWallpaperCreate",
    .caption = L"壁紙作成",
    .optionSection = L"WALLPAPERCREATE_Option",
    .shared = {.versionCaption = L"バージョン情報(&A)",
               .versionImage = STD_HELP,
               .exitShortcut = {VK_F4, FALT},
               .optionMenuCaption = L"オプション(&O)",
               .optionMenuName = L"MenuItem_Option"},
    .actions = kActions,
    .menu = kMenu,
    .toolGroups = kToolGroups,
};

// Drop-down tool buttons show the sub-menu of their menu item.
struct DropDown {
    CreateCommand command;
    const wchar_t* menuItem;
};
constexpr DropDown kDropDowns[] = {
    {FileSaveMonitorAs, L"MenuItem_FileSaveMonitorAs"},
    {EditCopyMonitor, L"MenuItem_EditCopyMonitor"},
    {Program, L"MenuItem_Program"},
};

}  // namespace

TApp_TOOLWallpaperCreate::TApp_TOOLWallpaperCreate(ui::Component* owner)
    : WallpaperPage(kTables, owner) {}

void TApp_TOOLWallpaperCreate::FormCreate() {
    Bind(FileReloadMonitorInfo, &TApp_TOOLWallpaperCreate::Action_FileReloadMonitorInfoExecute);
    Tools()->dropDownMenu = [this](const ui::Action& action) -> HMENU {
        for (const DropDown& drop : kDropDowns) {
            if (&action == &ActionFor(drop.command)) return MainMenu()->SubMenu(drop.menuItem);
        }
        return nullptr;
    };
    SetZoomActionsEnabled(false);  // no preview has the focus yet
}

// The monitors as they are now; the wallpaper image follows them once the page builds it.
void TApp_TOOLWallpaperCreate::Action_FileReloadMonitorInfoExecute() {
    win::MyScreen().Refresh();
    ActionFor(FileSetWallpaper).SetEnabled(true);
}

}  // namespace tessera::app
