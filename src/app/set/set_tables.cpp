/*
 * Declares the selection page's commands as constant tables. kActions gives each command its name,
 * caption, hint, tool image, shortcut and starting flags. The main menu, the two pop-up menus and
 * the tool groups refer to commands only by id. kSetPageTables, kListPopup and kPreviewPopup
 * publish these tables to the page. In the menu tables, `level` sets how deep an entry sits under
 * the nearest entry above it with a smaller level. A deeper entry therefore only appears inside a
 * submenu if its parent entry directly precedes it or its siblings.
 */
#include "app/set/set_tables.h"

#include "core/text/translation.h"

namespace tessera::app {
namespace {

using enum PageCommand;
using enum SetCommand;
// Commands flagged with kOff start disabled. These are FileOpenBmpFolder, ListDel, Sort and
// Cancel.
constexpr unsigned kOff = ui::kActionDisabled;

// Entries without an imageIndex have no tool-bar image. Cancel alone combines kOff with
// kActionWhileBusy and binds the Escape key.
constexpr ui::ActionSpec kActions[] = {
    {.command = FileOpenFile,
     .name = L"Action_FileOpenFile",
     .caption = TrLater(L"画像を追加(&O)..."),
     .hint = TrLater(L"画像ファイルをリストに追加"),
     .imageIndex = ToolImage::AddImage},
    {.command = FileOpenFolder,
     .name = L"Action_FileOpenFolder",
     .caption = TrLater(L"フォルダ内の画像を追加(&F)..."),
     .hint = TrLater(L"フォルダ内の画像をサブフォルダも含めてリストに追加"),
     .imageIndex = ToolImage::AddFolder},
    {.command = FileOpenThisFolder,
     .name = L"Action_FileOpenThisFolder",
     .caption = TrLater(L"選択フォルダ内の画像のみ追加(&D)..."),
     .hint = TrLater(L"フォルダ内の画像のみをリストに追加"),
     .imageIndex = ToolImage::AddFolderOnly},
    {.command = FileOpenBmpFolder,
     .name = L"Action_FileOpenBmpFolder",
     .caption = TrLater(L"画像ファイルのフォルダを開く"),
     .hint = TrLater(L"リストで選択されている画像ファイルのフォルダを開く"),
     .imageIndex = ToolImage::OpenFolder,
     .flags = kOff},
    {.command = ListDel,
     .name = L"Action_ListDel",
     .caption = TrLater(L"リストから削除(&D)"),
     .hint = TrLater(L"リストから削除"),
     .imageIndex = ToolImage::Remove,
     .flags = kOff},
    {.command = Sort,
     .name = L"Action_Sort",
     .caption = TrLater(L"リストをソート(&S)"),
     .hint = TrLater(L"リストをソート"),
     .flags = kOff},
    {.command = WallpaperSet,
     .name = L"Action_WallpaperSet",
     .caption = TrLater(L"壁紙に適用(&W)"),
     .hint = TrLater(L"壁紙に適用"),
     .imageIndex = ToolImage::SetWallpaper},
    {.command = WallpaperSelStyle,
     .name = L"Action_WallpaperSelStyle",
     .caption = TrLater(L"スタイル選択(&S)"),
     .hint = TrLater(L"壁紙の表示スタイルを選択")},
    {.command = WallpaperSelColor,
     .name = L"Action_WallpaperSelColor",
     .caption = TrLater(L"背景色選択(&C)"),
     .hint = TrLater(L"背景色選択")},
    {.command = FileCmd,
     .name = L"Action_FileCmd",
     .caption = TrLater(L"ファイル操作(&L)"),
     .hint = TrLater(L"ファイル操作")},
    {.command = SortFileName,
     .name = L"Action_SortFileName",
     .caption = TrLater(L"ファイル名でソート(&F)"),
     .hint = TrLater(L"フォルダも含めたファイル名でソート")},
    {.command = SortPath,
     .name = L"Action_SortPath",
     .caption = TrLater(L"フォルダ名でソート(&P)"),
     .hint = TrLater(L"ファイルのフォルダ名でソート")},
    {.command = SortName,
     .name = L"Action_SortName",
     .caption = TrLater(L"名前でソート(&N)"),
     .hint = TrLater(L"ファイルの名前のみでソート")},
    {.command = FileCmdRename,
     .name = L"Action_FileCmdRename",
     .caption = TrLater(L"名前の変更(&M)"),
     .hint = TrLater(L"ファイル名の変更")},
    {.command = FileCmdMove,
     .name = L"Action_FileCmdMove",
     .caption = TrLater(L"ファイル移動(&M)"),
     .hint = TrLater(L"ファイル移動")},
    {.command = FileCmdCopy,
     .name = L"Action_FileCmdCopy",
     .caption = TrLater(L"ファイルコピー(&C)"),
     .hint = TrLater(L"ファイルコピー")},
    {.command = FileCmdDelete,
     .name = L"Action_FileCmdDelete",
     .caption = TrLater(L"メディアから削除(&D)"),
     .hint = TrLater(L"ファイルをメディアから削除")},
    {.command = FileCmdTrash,
     .name = L"Action_FileCmdTrash",
     .caption = TrLater(L"ごみ箱へ"),
     .hint = TrLater(L"ファイルをごみ箱へ送る"),
     .imageIndex = ToolImage::Trash},
    // Usable only while something runs, and then whatever else is off.
    {.command = Cancel,
     .name = L"Action_Cancel",
     .caption = TrLater(L"処理を中止(&A)"),
     .hint = TrLater(L"フォルダの検索、ソート、ファイル操作を中止"),
     .imageIndex = ToolImage::Stop,
     .shortcut = {VK_ESCAPE},
     .flags = kOff | ui::kActionWhileBusy},
};
// The build fails unless ui::CoversCommands accepts kActions for the range FileOpenFile to
// EndOfSetCommands. A command added to that range therefore needs its spec in this array.
static_assert(ui::CoversCommands(kActions, FileOpenFile, EndOfSetCommands));

// An entry whose caption is kSep is a separator line rather than a command.
constexpr const wchar_t* kSep = ui::kSeparator;
// Two top entries, File and Wallpaper, with their items at level 1. The sort keys are at level 2
// under Sort, and the file operations at level 2 under FileCmd. FileCmdTrash is at level 3,
// directly after FileCmdDelete, so it opens from the delete item. FileExit has no spec in
// kActions. The style and colour items carry a SetMenuSlot and a name of their own.
constexpr ui::MenuItemSpec kMenu[] = {
    {.caption = TrLater(L"ファイル(&F)"), .name = L"MenuItem_File"},
    {.level = 1, .command = FileOpenFile},
    {.level = 1, .command = FileOpenFolder},
    {.level = 1, .command = Cancel},
    {.level = 1, .caption = kSep},
    {.level = 1, .command = Sort, .name = L"MenuItem_Sort"},
    {.level = 2, .command = SortFileName},
    {.level = 2, .command = SortPath},
    {.level = 2, .command = SortName},
    {.level = 1, .command = ListDel},
    {.level = 1, .caption = kSep},
    {.level = 1, .command = FileOpenBmpFolder},
    {.level = 1, .command = FileCmd, .name = L"MenuItem_FileCmd"},
    {.level = 2, .command = FileCmdRename},
    {.level = 2, .command = FileCmdMove},
    {.level = 2, .command = FileCmdCopy},
    {.level = 2, .caption = kSep},
    {.level = 2, .command = FileCmdDelete},
    {.level = 3, .command = FileCmdTrash},
    {.level = 1, .caption = kSep},
    {.level = 1, .command = FileExit},
    {.caption = TrLater(L"壁紙(&W)"), .name = L"MenuItem_Wallpaper"},
    {.level = 1, .command = WallpaperSet},
    {.level = 1, .caption = kSep},
    {.level = 1,
     .command = WallpaperSelStyle,
     .name = L"MenuItem_WallpaperSelStyle",
     .slot = SetMenuSlot::Style},
    {.level = 1,
     .command = WallpaperSelColor,
     .name = L"MenuItem_WallpaperSelColor",
     .slot = SetMenuSlot::Color},
};

// Holds the same sort and file commands as the File menu, one level higher because the pop-up has
// no top entry. The sort keys sit at the top level here, not under Sort, and Cancel and the add
// commands are left out.
constexpr ui::MenuItemSpec kListPopupItems[] = {
    {.command = SortFileName},
    {.command = SortPath},
    {.command = SortName},
    {.command = ListDel},
    {.caption = kSep},
    {.command = FileOpenBmpFolder},
    {.command = FileCmd},
    {.level = 1, .command = FileCmdRename},
    {.level = 1, .command = FileCmdMove},
    {.level = 1, .command = FileCmdCopy},
    {.level = 1, .caption = kSep},
    {.level = 1, .command = FileCmdDelete},
    {.level = 2, .command = FileCmdTrash},
};

// The preview's pop-up: adding pictures, opening the picture's folder and, after a separator,
// applying the wallpaper.
constexpr ui::MenuItemSpec kPreviewPopupItems[] = {
    {.command = FileOpenFile}, {.command = FileOpenFolder}, {.command = FileOpenBmpFolder},
    {.caption = kSep},         {.command = WallpaperSet},
};

// The tool bar's file group. FileOpenThisFolder is reachable only here, since no menu in this file
// lists it.
constexpr ui::ToolButtonSpec kFileTools[] = {
    {.command = FileOpenFile},
    {.command = FileOpenFolder},
    {.command = FileOpenThisFolder},
    {.command = FileOpenBmpFolder},
};
// The list group: removing from the list and applying the wallpaper.
constexpr ui::ToolButtonSpec kListTools[] = {{.command = ListDel}, {.command = WallpaperSet}};
// The page's own two groups come first, followed by kZoomTools and kDisplayOptionTools, which this
// file takes from its includes.
constexpr ToolGroup kToolGroups[] = {kFileTools, kListTools, kZoomTools, kDisplayOptionTools};

}  // namespace

// Names the form, its caption and the settings section for the page's options. It also gives the
// shared captions for the version item and the view menu.
const PageTables kSetPageTables{
    .formName = L"App_TOOLWallpaperSet",
    .caption = TrLater(L"壁紙選択"),
    .optionSection = L"WALLPAPERSET_Option",
    .shared = {.versionCaption = TrLater(L"バージョン情報(&V)"),
               .optionMenuCaption = TrLater(L"表示(&S)"),
               .optionMenuName = L"MenuItem_View"},
    .actions = kActions,
    .menu = kMenu,
    .toolGroups = kToolGroups,
};

// The spans carry each array's length along with it, so the page needs no separate count.
const std::span<const ui::MenuItemSpec> kListPopup = kListPopupItems;
const std::span<const ui::MenuItemSpec> kPreviewPopup = kPreviewPopupItems;

}  // namespace tessera::app
