#include "app/set_page.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <stdexcept>

#include "app/program.h"
#include "app/set/file_paths.h"
#include "app/set/scoped_state.h"
#include "core/sort_state.h"
#include "win/desktop/system_wallpaper.h"
#include "win/files/image_list_files.h"
#include "win/files/list_file.h"
#include "win/system/keys.h"
#include "win/system/prompts.h"
#include "win/system/shell_open.h"
#include "win/system/special_folders.h"

namespace tessera::app {
namespace {

using enum PageCommand;
using enum SetCommand;
constexpr unsigned kOff = ui::kActionDisabled;

constexpr ui::ActionSpec kActions[] = {
    {.command = FileOpenFile,
     .name = L"Action_FileOpenFile",
     .caption = L"画像を追加(&O)...",
     .hint = L"画像ファイルをリストに追加",
     .imageIndex = STD_FILEOPEN},
    {.command = FileOpenFolder,
     .name = L"Action_FileOpenFolder",
     .caption = L"フォルダ内の画像を追加(&F)...",
     .hint = L"フォルダ内の画像をサブフォルダも含めてリストに追加",
     .imageIndex = STD_FILEOPEN},
    {.command = FileOpenThisFolder,
     .name = L"Action_FileOpenThisFolder",
     .caption = L"選択フォルダ内の画像のみ追加(&D)...",
     .hint = L"フォルダ内の画像のみをリストに追加",
     .imageIndex = STD_FILEOPEN},
    {.command = FileOpenBmpFolder,
     .name = L"Action_FileOpenBmpFolder",
     .caption = L"画像ファイルのフォルダを開く",
     .hint = L"リストで選択されている画像ファイルのフォルダを開く",
     .imageIndex = STD_FIND,
     .flags = kOff},
    {.command = ListDel,
     .name = L"Action_ListDel",
     .caption = L"リストから削除(&D)",
     .hint = L"リストから削除",
     .imageIndex = STD_DELETE,
     .flags = kOff},
    {.command = Sort,
     .name = L"Action_Sort",
     .caption = L"リストをソート(&S)",
     .hint = L"リストをソート",
     .flags = kOff},
    {.command = WallpaperSet,
     .name = L"Action_WallpaperSet",
     .caption = L"壁紙に適用(&W)",
     .hint = L"壁紙に適用",
     .imageIndex = STD_PROPERTIES},
    {.command = WallpaperSelStyle,
     .name = L"Action_WallpaperSelStyle",
     .caption = L"スタイル選択(&S)",
     .hint = L"壁紙の表示スタイルを選択"},
    {.command = WallpaperSelColor,
     .name = L"Action_WallpaperSelColor",
     .caption = L"背景色選択(&C)",
     .hint = L"背景色選択"},
    {.command = FileCmd,
     .name = L"Action_FileCmd",
     .caption = L"ファイル操作(&L)",
     .hint = L"ファイル操作"},
    {.command = SortFileName,
     .name = L"Action_SortFileName",
     .caption = L"ファイル名でソート(&F)",
     .hint = L"フォルダも含めたファイル名でソート"},
    {.command = SortPath,
     .name = L"Action_SortPath",
     .caption = L"フォルダ名でソート(&P)",
     .hint = L"ファイルのフォルダ名でソート"},
    {.command = SortName,
     .name = L"Action_SortName",
     .caption = L"名前でソート(&N)",
     .hint = L"ファイルの名前のみでソート"},
    {.command = FileCmdRename,
     .name = L"Action_FileCmdRename",
     .caption = L"名前の変更(&M)",
     .hint = L"ファイル名の変更"},
    {.command = FileCmdMove,
     .name = L"Action_FileCmdMove",
     .caption = L"ファイル移動(&M)",
     .hint = L"ファイル移動"},
    {.command = FileCmdCopy,
     .name = L"Action_FileCmdCopy",
     .caption = L"ファイルコピー(&C)",
     .hint = L"ファイルコピー"},
    {.command = FileCmdDelete,
     .name = L"Action_FileCmdDelete",
     .caption = L"メディアから削除(&D)",
     .hint = L"ファイルをメディアから削除"},
    {.command = FileCmdTrash,
     .name = L"Action_FileCmdTrash",
     .caption = L"ごみ箱へ",
     .hint = L"ファイルをごみ箱へ送る",
     .imageIndex = STD_DELETE},
};
static_assert(ui::CoversCommands(kActions, FileOpenFile, EndOfSetCommands));

// The Tag of each sort command: the key it sorts by.
struct SortCommand {
    SetCommand command;
    int tag;
};
constexpr SortCommand kSortCommands[] = {
    {SortFileName, kSortByFileName}, {SortPath, kSortByPath}, {SortName, kSortByName}};

constexpr const wchar_t* kSep = ui::kSeparator;
constexpr ui::MenuItemSpec kMenu[] = {
    {.caption = L"ファイル(&F)", .name = L"MenuItem_File"},
    {.level = 1, .command = FileOpenFile},
    {.level = 1, .command = FileOpenFolder},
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
    {.caption = L"壁紙(&W)", .name = L"MenuItem_Wallpaper"},
    {.level = 1, .command = WallpaperSet},
    {.level = 1, .caption = kSep},
    {.level = 1, .command = WallpaperSelStyle, .name = L"MenuItem_WallpaperSelStyle"},
    {.level = 1, .command = WallpaperSelColor, .name = L"MenuItem_WallpaperSelColor"},
};

constexpr ui::MenuItemSpec kListPopup[] = {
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

constexpr ui::MenuItemSpec kPreviewPopup[] = {
    {.command = FileOpenFile}, {.command = FileOpenFolder}, {.command = FileOpenBmpFolder},
    {.caption = kSep},         {.command = WallpaperSet},
};

constexpr ui::ToolButtonSpec kFileTools[] = {
    {.command = FileOpenFile},
    {.command = FileOpenFolder},
    {.command = FileOpenThisFolder},
    {.command = FileOpenBmpFolder},
};
constexpr ui::ToolButtonSpec kListTools[] = {{.command = ListDel}, {.command = WallpaperSet}};
constexpr ToolGroup kToolGroups[] = {kFileTools, kListTools, kZoomTools, kDisplayOptionTools};

const PageTables kTables{
    .formName = L"App_TOOLWallpaperSet",
    .caption = L"壁紙選択",
    .optionSection = L"WALLPAPERSET_Option",
    .shared = {.versionCaption = L"バージョン情報(&V)",
               .optionMenuCaption = L"表示(&S)",
               .optionMenuName = L"MenuItem_View"},
    .actions = kActions,
    .menu = kMenu,
    .toolGroups = kToolGroups,
};

// The style menu's entries, in the order of the style combo.
constexpr const wchar_t* kStyleEntries[] = {L"中央に表示(&C)", L"並べて表示(&T)",
                                            L"拡大して表示(&S)"};

constexpr wchar_t kBoundsSection[] = L"WALLPAPERSET_Bounds";
constexpr int kInnerHeight = 265;
constexpr int kControlWidth = 187;
constexpr int kSplitterHeight = 7;
constexpr int kPreviewBottomSpace = 7;
constexpr int kProgressWidth = 100;
constexpr int kProgressHeight = 16;
constexpr int kTiledStyle = 1;
constexpr int kDesktopColorEntry = 1;
constexpr int kCustomColorEntry = 0;

}  // namespace

TApp_TOOLWallpaperSet::TApp_TOOLWallpaperSet(ui::Component* owner)
    : WallpaperPage(kTables, owner),
      panelBase_(L"Panel_Base", this),
      controlPanel_(&panelBase_),
      preview_(&panelBase_),
      splitter_(L"Splitter1", this),
      listBox_(L"ListBox_BmpList", this),
      progress_(L"ProgressBar_FileCmd", this),
      entries_(listBox_),
      images_(entries_),
      fileCommands_(entries_, progress_, dialogs_.Dialog_FileCmdRename) {}

TApp_TOOLWallpaperSet::~TApp_TOOLWallpaperSet() = default;

void TApp_TOOLWallpaperSet::FormCreate() {
    if (!CreateLayout())
        throw std::runtime_error("the selection page's controls cannot be created");
    CreateProgressBar();
    CreateMenus();
    BindCommands();
    WirePreview();
    SetEnablingRules();
    ApplyFont();
    fileCommands_.SetOwner(Handle());
    controlPanel_.ColorBox_SelColor().InsertDesktopEntry(kDesktopColorEntry);
    controlPanel_.ColorBox_SelColor().SetSelectedIndex(kDesktopColorEntry);
    FillStyleAndColorMenus();
    controlPanel_.ComboBox_SelStyle().SetSelectedIndex(kTiledStyle);
    SyncMenuChecks();
    dialogs_.SetPictureFolder(win::PictureFolder());
    ActionFor(ZoomAlwaysFit).SetChecked(true);
    StartList();
    DragAcceptFiles(Handle(), TRUE);
}

// Panel_Base (the controls and the preview) over the splitter, the list below.
bool TApp_TOOLWallpaperSet::CreateLayout() {
    const HWND body = Body().Handle();
    if (!panelBase_.Create(body, RECT{0, 0, 0, Scale(kInnerHeight)})) return false;
    Body().Dock().Add(panelBase_.Handle(), ui::Align::Top);
    const ControlPanelCaptions captions{ActionFor(FileOpenFile).Caption(),
                                        ActionFor(FileOpenFolder).Caption()};
    if (!controlPanel_.Create(panelBase_.Handle(), kControlWidth, captions)) return false;
    panelBase_.Dock().Add(controlPanel_.Handle(), ui::Align::Left);
    if (!preview_.Create(panelBase_.Handle(), kPreviewBottomSpace)) return false;
    panelBase_.Dock().Add(preview_.Pane().Handle(), ui::Align::Client);
    if (!splitter_.Create(body, panelBase_.Handle(), Scale(kSplitterHeight))) return false;
    Body().Dock().Add(splitter_.Handle(), ui::Align::Top);
    splitter_.onMoved = [this] { Body().Arrange(); };
    if (!CreateListBox()) return false;
    Body().Arrange();
    panelBase_.Arrange();
    return true;
}

bool TApp_TOOLWallpaperSet::CreateListBox() {
    if (!listBox_.Create(Body().Handle(), RECT{})) return false;
    Body().Dock().Add(listBox_.Handle(), ui::Align::Client);
    listBox_.onSelChange = [this] { ListBox_BmpListClick(); };
    listBox_.onDoubleClick = [this] { ListBox_BmpListDblClick(); };
    listBox_.onDrawItem = [this](const ui::OwnerDrawItem& item) { ListBox_BmpListDrawItem(item); };
    listBox_.onContextMenu = [this](POINT at) { listMenu_->Popup(Handle(), at); };
    return true;
}

// The bar shows only while a file is moved or copied.
void TApp_TOOLWallpaperSet::CreateProgressBar() {
    if (!progress_.Create(Tools()->Handle(),
                          RECT{0, 0, Scale(kProgressWidth), Scale(kProgressHeight)}))
        throw std::runtime_error("the progress bar cannot be created");
    progress_.SetRange({0, 100});
    progress_.SetVisible(false);
    if (!Tools()->HostControl(progress_.Handle(), Scale(kProgressWidth)))
        throw std::runtime_error("the progress bar cannot be placed on the tool bar");
}

void TApp_TOOLWallpaperSet::CreateMenus() {
    listMenu_ = std::make_unique<ui::Menu>(L"PopupMenu_BmpList", this, *Actions(), kListPopup,
                                           ui::Menu::Kind::Popup);
    previewMenu_ = std::make_unique<ui::Menu>(L"PopupMenu_Wallpaper", this, *Actions(),
                                              kPreviewPopup, ui::Menu::Kind::Popup);
}

void TApp_TOOLWallpaperSet::BindCommands() {
    using Self = TApp_TOOLWallpaperSet;
    Bind(FileOpenFile, &Self::Action_FileOpenFileExecute);
    Bind(FileOpenFolder, &Self::Action_FileOpenFolderExecute);
    Bind(FileOpenThisFolder, &Self::Action_FileOpenThisFolderExecute);
    Bind(FileOpenBmpFolder, &Self::Action_FileOpenBmpFolderExecute);
    Bind(ListDel, &Self::Action_ListDelExecute);
    Bind(WallpaperSet, &Self::Action_WallpaperSetExecute);
    Bind(FileCmdRename, &Self::Action_FileCmdRenameExecute);
    Bind(FileCmdMove, &Self::Action_FileCmdMoveExecute);
    Bind(FileCmdCopy, &Self::Action_FileCmdCopyExecute);
    Bind(FileCmdTrash, &Self::Action_FileCmdTrashExecute);
    // One handler for the three sort commands, told which one ran.
    for (const SortCommand& sort : kSortCommands)
        ActionFor(sort.command).onExecute = [this, command = sort.command] {
            Action_SortFileNameExecute(command);
        };
    ControlPanel& panel = controlPanel_;
    panel.ComboBox_SelStyle().onSelect = [this] { ComboBox_SelStyleSelect(); };
    panel.ColorBox_SelColor().onSelect = [this] { ComboBox_SelStyleSelect(); };
    panel.Button_WallpaperSet().onClick = [this] { Action_WallpaperSetExecute(); };
    panel.Button_FileOpenFile().onClick = [this] { ActionFor(FileOpenFile).Execute(); };
    panel.Button_FileOpenFolder().onClick = [this] { ActionFor(FileOpenFolder).Execute(); };
    SetHint(panel.ComboBox_SelStyle().Handle(), L"壁紙の表示スタイルを選択");
    SetHint(panel.ColorBox_SelColor().Handle(), L"背景色選択");
    SetHint(panel.Button_WallpaperSet().Handle(), L"読み込んだ画像を壁紙に適用");
    SetHint(panel.Button_FileOpenFile().Handle(), ActionFor(FileOpenFile).Hint());
    SetHint(panel.Button_FileOpenFolder().Handle(), ActionFor(FileOpenFolder).Hint());
}

// The caption follows every change of the area's size; the grid's mouse and wheel drive
// the zoom commands.
void TApp_TOOLWallpaperSet::WirePreview() {
    ui::PreviewPane& pane = preview_.Pane();
    pane.onResize = [this, layout = pane.onResize] {
        if (layout) layout();
        Grid_WallpaperResize();
    };
    ui::PreviewGrid& grid = preview_.Grid();
    grid.onWheel = [this](int step) { ActionFor(step > 0 ? ZoomUp : ZoomDown).Execute(); };
    grid.onDoubleClick = [this](Point) { Image_WallpaperDblClick(); };
    grid.onContextMenu = [this](Point at) { previewMenu_->Popup(Handle(), {at.x, at.y}); };
    pane.Icon().onDoubleClick = [this] { Image_WallpaperIconDblClick(); };
    SetHint(pane.Icon().Handle(), L"ダブルクリックで実寸表示とオートサイズを切り替え");
}

void TApp_TOOLWallpaperSet::SetEnablingRules() {
    ActionFor(FileOpenBmpFolder).onUpdate = [this](ui::Action& action) {
        action.SetEnabled(listBox_.Caret() >= 0);
    };
    ActionFor(FileCmd).onUpdate = [this](ui::Action& action) {
        action.SetEnabled(listBox_.SelectedCount() > 0);
    };
    for (SetCommand command : {Sort, ListDel}) {
        ActionFor(command).onUpdate = [this](ui::Action& action) {
            action.SetEnabled(entries_.Count() > 1);
        };
    }
    ActionFor(Zoom100).onUpdate = [this](ui::Action&) { UpdateZoomActions(); };
}

void TApp_TOOLWallpaperSet::PopupMenu_BmpListPopup() {
    Actions()->Update();
}

// The zoom commands work whenever an image is shown; the check mark is the preview's mode.
void TApp_TOOLWallpaperSet::UpdateZoomActions() {
    SetZoomActionsEnabled(!CurrentImage().empty() && preview_.CanZoom());
}

// One radio entry per style and per colour of the colour box, named as the box names it.
void TApp_TOOLWallpaperSet::FillStyleAndColorMenus() {
    ui::Menu& menu = *MainMenu();
    const HMENU styles = menu.EnsureSubMenu(L"MenuItem_WallpaperSelStyle");
    for (int i = 0; i < static_cast<int>(std::size(kStyleEntries)); ++i) {
        menu.AddEntry(styles, {.caption = kStyleEntries[i],
                               .namePrefix = L"MenuItem_WallpaperSelStyle",
                               .tag = i,
                               .radio = true,
                               .onClick = [this](ui::MenuItem& item) {
                                   controlPanel_.ComboBox_SelStyle().SetSelectedIndex(
                                       static_cast<int>(item.tag));
                                   ComboBox_SelStyleSelect();
                               }});
    }
    const HMENU colors = menu.EnsureSubMenu(L"MenuItem_WallpaperSelColor");
    const ui::TMyColorBox& box = controlPanel_.ColorBox_SelColor();
    for (int i = 0; i < box.Count(); ++i) {
        menu.AddEntry(colors, {.caption = box.NameAt(i),
                               .namePrefix = L"MenuItem_WallpaperSelColor",
                               .tag = i,
                               .radio = true,
                               .onClick = [this](ui::MenuItem& item) {
                                   MenuItem_WallpaperSelColorClick(item);
                               }});
    }
}

// The menus' radio entries show the style and the colour the boxes hold.
void TApp_TOOLWallpaperSet::SyncMenuChecks() {
    ui::Menu& menu = *MainMenu();
    const int style = controlPanel_.ComboBox_SelStyle().SelectedIndex();
    for (ui::MenuItem* entry : menu.Entries(menu.SubMenu(L"MenuItem_WallpaperSelStyle")))
        menu.SetEntryChecked(*entry, entry->tag == style);
    const int color = controlPanel_.ColorBox_SelColor().SelectedIndex();
    for (ui::MenuItem* entry : menu.Entries(menu.SubMenu(L"MenuItem_WallpaperSelColor")))
        menu.SetEntryChecked(*entry, entry->tag == color);
}

// The custom entry asks for its colour first; cancelling keeps the colour chosen before.
void TApp_TOOLWallpaperSet::MenuItem_WallpaperSelColorClick(ui::MenuItem& item) {
    ui::TMyColorBox& box = controlPanel_.ColorBox_SelColor();
    if (item.tag == kCustomColorEntry && !box.PickCustomColor()) {
        SyncMenuChecks();
        return;
    }
    box.SetSelectedIndex(static_cast<int>(item.tag));
    ComboBox_SelStyleSelect();
}

// The list file first, then the current wallpaper, then the files named on the command
// line (the program's own path is no file to add).
void TApp_TOOLWallpaperSet::StartList() {
    if (listFileName_.empty()) listFileName_ = win::ListFileName();
    images_.SetOnOpen([this] {
        if (images_.FocusRow() >= 0) listBox_.SetCaret(images_.FocusRow());
        OpenSelected();
    });
    win::RestoreListFile(entries_, listFileName_);
    AddPath(win::GetWallpaperFileName());
    const TMyParam& param = ProgramParam();
    if (param.ArgumentCount() <= 0) return;
    TMyWStrings files;
    const auto& named = param.NonOptions();
    for (std::size_t i = 1; i < named.size(); ++i) files.Add(named[i]);
    AddFiles(files);
}

void TApp_TOOLWallpaperSet::AddFiles(const TMyWStrings& paths) {
    const ScopedWaitCursor wait;
    win::AddFiles(images_, paths);
    PopupMenu_BmpListPopup();
}

void TApp_TOOLWallpaperSet::AddPath(const std::wstring& path) {
    win::TMyFileStrings work;
    if (!path.empty()) work.ScanPath(path);
    AddFiles(work);
}

void TApp_TOOLWallpaperSet::OnDropFiles(const std::vector<std::wstring>& names) {
    TMyWStrings paths;
    for (const std::wstring& name : names) paths.Add(name);
    AddFiles(paths);
}

bool TApp_TOOLWallpaperSet::OpenSelected() {
    bool loaded = false;
    const int row = listBox_.Caret();
    if (row >= 0 && row < entries_.Count()) {
        const std::wstring entry = entries_.At(row);
        loaded = preview_.Load(entry);
        if (loaded) {
            images_.SetCurrentImage(entry);
        } else {
            win::ShowInfo(entry + L"\rは開けません");
        }
        ComboBox_SelStyleSelect();
        Grid_WallpaperResize();
        InvalidateRect(listBox_.Handle(), nullptr, FALSE);
    }
    PopupMenu_BmpListPopup();
    return loaded;
}

// A missing entry is offered for removal; the removal opens the row that took its place,
// so the row is opened here only when nothing was removed.
void TApp_TOOLWallpaperSet::ListBox_BmpListClick() {
    if (entries_.Count() == 0) return;
    const int row = listBox_.Caret();
    if (row >= 0 && row < entries_.Count() && !IsExistingFile(entries_.At(row))) {
        if (win::AskYesNo(entries_.At(row) + L"\rは存在しません。削除しますか") != IDYES) return;
        const int count = entries_.Count();
        RemoveEntries(false);
        if (entries_.Count() != count) return;
    }
    OpenSelected();
}

void TApp_TOOLWallpaperSet::ListBox_BmpListDblClick() {
    Action_WallpaperSetExecute();
}

void TApp_TOOLWallpaperSet::ListBox_BmpListDrawItem(const ui::OwnerDrawItem& item) {
    if (item.index >= entries_.Count()) {
        FillRect(item.dc, &item.rect, GetSysColorBrush(COLOR_WINDOW));
        return;
    }
    const std::wstring& entry = entries_.At(item.index);
    rowPainter_.Paint(item, entry, SameFileName(entry, CurrentImage()));
}

// Removes the highlighted rows (or the focus row when none is) in one pass; the row that
// takes the current image's place is opened. The last entry always stays.
void TApp_TOOLWallpaperSet::RemoveEntries(bool fromUser) {
    if (entries_.Count() <= 1) {
        ActionFor(ListDel).SetEnabled(false);
        return;
    }
    const int count = entries_.Count();
    int current = entries_.IndexOf(CurrentImage());
    const TMyWStringsUpdate update(entries_);
    const std::vector<int> highlighted = listBox_.SelectedIndices();
    if (!highlighted.empty()) {
        if (fromUser &&
            win::AskYesNo(L"選択されている画像ファイルをリストから削除しますか") != IDYES)
            return;
        current -= static_cast<int>(std::count_if(highlighted.begin(), highlighted.end(),
                                                  [current](int row) { return row < current; }));
        entries_.DeleteRows(highlighted);
    } else {
        const int focus = listBox_.Caret();
        if (focus < 0) return;
        if (fromUser &&
            win::AskYesNo(L"表示されている画像ファイルをリストから削除しますか") != IDYES)
            return;
        if (focus < current) --current;
        entries_.Delete(focus);
    }
    if (entries_.Count() == count) return;
    if (entries_.Count() > 0) listBox_.SetCaret(std::clamp(current, 0, entries_.Count() - 1));
    OpenSelected();
}

void TApp_TOOLWallpaperSet::ComboBox_SelStyleSelect() {
    ui::ComboBox& style = controlPanel_.ComboBox_SelStyle();
    if (style.SelectedIndex() < 0) style.SetSelectedIndex(kTiledStyle);
    preview_.Render(SelectionPageStyle(style.SelectedIndex()),
                    controlPanel_.ColorBox_SelColor().SelectedColor());
    SyncMenuChecks();
}

void TApp_TOOLWallpaperSet::Grid_WallpaperResize() {
    preview_.Renew();
    UpdateZoomActions();
}

// Without Shift a double click adds images; the dialog took the mouse's release.
void TApp_TOOLWallpaperSet::Image_WallpaperDblClick() {
    if (win::KeysDown({VK_SHIFT})) {
        ToggleZoom();
        return;
    }
    ActionFor(FileOpenFile).Execute();
    ReleaseCapture();
}

void TApp_TOOLWallpaperSet::Image_WallpaperIconDblClick() {
    SetFocus(preview_.Grid().Handle());
    ToggleZoom();
    preview_.Grid().SettlePosition();
}

void TApp_TOOLWallpaperSet::ToggleZoom() {
    ActionFor(preview_.Grid().FitMode() ? Zoom100 : ZoomAlwaysFit).Execute();
}

// The hint of the preview names the file applied last.
void TApp_TOOLWallpaperSet::Action_WallpaperSetExecute() {
    const ScopedWaitCursor wait;
    const HWND grid = preview_.Grid().Handle();
    SetHint(grid, L"");
    win::ApplyWallpaper(CurrentImage(),
                        SelectionPageStyle(controlPanel_.ComboBox_SelStyle().SelectedIndex()),
                        controlPanel_.ColorBox_SelColor().SelectedColor(), 0, 0);
    SetHint(grid, CurrentImage());
}

// With the preview focused the current image's folder, otherwise the focus row's.
void TApp_TOOLWallpaperSet::Action_FileOpenBmpFolderExecute() {
    std::wstring folder;
    if (GetFocus() == preview_.Grid().Handle()) {
        folder = FolderOf(CurrentImage());
    } else {
        const int row = listBox_.Caret();
        if (row < 0 || row >= entries_.Count()) {
            win::ShowInfo(L"ファイルが選択されていません");
            return;
        }
        folder = FolderOf(entries_.At(row));
    }
    if (folder.empty()) return;
    if (!IsExistingFolder(folder)) {
        win::ShowInfo(folder + L"\rフォルダが存在しません");
        return;
    }
    win::OpenWithShell(Handle(), folder);
}

void TApp_TOOLWallpaperSet::Action_FileOpenFileExecute() {
    const TMyWStrings* files = dialogs_.ChooseImageFiles(win::KeysDown({VK_SHIFT}));
    if (files) AddFiles(*files);
}

// A folder with its trailing "\" is read with all its subfolders.
void TApp_TOOLWallpaperSet::Action_FileOpenFolderExecute() {
    const auto folder = dialogs_.ChooseImageFolder(win::KeysDown({VK_SHIFT}));
    if (!folder) return;
    TMyWStrings paths;
    paths.Add(*folder);
    AddFiles(paths);
}

void TApp_TOOLWallpaperSet::Action_FileOpenThisFolderExecute() {
    const auto folder = dialogs_.ChooseImageFolder(win::KeysDown({VK_SHIFT}));
    if (!folder) return;
    const ScopedWaitCursor wait;
    win::AddFolderImages(images_, *folder);
    PopupMenu_BmpListPopup();
}

// The list keeps its focus row number; the bold row follows the current image.
void TApp_TOOLWallpaperSet::Action_SortFileNameExecute(SetCommand command) {
    const auto used =
        std::find_if(std::begin(kSortCommands), std::end(kSortCommands),
                     [command](const SortCommand& s) { return s.command == command; });
    sortState_ = SortFileNames(entries_, sortState_, used->tag);
    for (const SortCommand& sort : kSortCommands) {
        ui::Action& action = ActionFor(sort.command);
        action.SetCaption(SortCaption(action.Caption(), sort.tag, sortState_));
    }
}

template <typename Step>
void TApp_TOOLWallpaperSet::ForEachHighlighted(Step step) {
    for (int row : listBox_.SelectedIndices()) {
        if (row >= entries_.Count()) continue;
        if (step(entries_.At(row)) == IDCANCEL) return;
    }
}

void TApp_TOOLWallpaperSet::Action_FileCmdRenameExecute() {
    ForEachHighlighted(
        [this](const std::wstring& entry) { return fileCommands_.RenameEntryFile(entry); });
}

// The page takes no input while files move.
void TApp_TOOLWallpaperSet::Action_FileCmdMoveExecute() {
    if (listBox_.SelectedCount() == 0) return;
    const ScopedDisabledWindow disabled(Handle());
    const auto folder = dialogs_.ChooseMoveFolder(win::KeysDown({VK_SHIFT}));
    if (!folder) return;
    ForEachHighlighted([this, &folder](const std::wstring& entry) {
        return fileCommands_.MoveEntryFile(entry, *folder);
    });
}

// The list is not redrawn while files are copied; the page stays usable.
void TApp_TOOLWallpaperSet::Action_FileCmdCopyExecute() {
    if (listBox_.SelectedCount() == 0) return;
    const TMyWStringsUpdate update(entries_);
    const auto folder = dialogs_.ChooseCopyFolder(win::KeysDown({VK_SHIFT}));
    if (!folder) return;
    ForEachHighlighted([this, &folder](const std::wstring& entry) {
        return fileCommands_.CopyEntryFile(entry, *folder);
    });
}

// The highlighted paths are taken before the first file goes: sending one file away
// removes all its entries, which moves the rows below them.
void TApp_TOOLWallpaperSet::Action_FileCmdTrashExecute() {
    if (listBox_.SelectedCount() == 0) return;
    if (win::AskYesNo(L"選択ファイルをメディアから削除します\rよろしいですか", L"ファイル削除",
                      MB_DEFBUTTON2) != IDYES)
        return;
    const int count = entries_.Count();
    const int focus = listBox_.Caret();
    std::vector<std::wstring> paths;
    for (int row : listBox_.SelectedIndices()) paths.push_back(entries_.At(row));
    const TMyWStringsUpdate update(entries_);
    for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
        if (fileCommands_.TrashEntryFile(*path) == IDCANCEL) break;
    }
    if (entries_.Count() == count) return;
    if (entries_.Count() > 0) listBox_.SetCaret(std::clamp(focus, 0, entries_.Count() - 1));
    OpenSelected();
}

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
void TApp_TOOLWallpaperSet::SaveFiles() {
    if (!listFileName_.empty()) win::StoreListFile(entries_, listFileName_);
}

}  // namespace tessera::app
