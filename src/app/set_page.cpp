/*
 * Builds the image-selection page: the control panel and preview sit over a splitter with the
 * owner-drawn image list below, and FormCreate wires commands, enabling rules and menus before
 * StartList fills the list. Picking a row goes through OpenSelected, which loads the entry into
 * the preview and re-renders it with the current style and colour. ComboBox_SelStyleSelect and
 * SyncMenuChecks keep the style combo, the colour box and their menu radio entries in step.
 * Gathering, sorting and file commands run through helper objects whose callbacks refresh the
 * status text and rerun the action update rules. Applying hands the preview's composed image to
 * Follow() with a target built from the style, the colour and the list file.
 */
#include "app/set_page.h"

#include <shellapi.h>

#include <algorithm>
#include <stdexcept>

#include "app/set/file_paths.h"
#include "app/set/set_tables.h"
#include "app/set/wallpaper_apply.h"
#include "win/desktop/system_wallpaper.h"
#include "win/files/file_kind.h"
#include "win/files/image_list_files.h"
#include "win/files/list_file.h"
#include "win/system/keys.h"
#include "win/system/prompts.h"
#include "win/system/special_folders.h"

namespace tessera::app {
namespace {

using enum PageCommand;
using enum SetCommand;

// The style menu's entries, in the order of the style combo.
constexpr const wchar_t* kStyleEntries[] = {L"中央に表示(&C)", L"並べて表示(&T)",
                                            L"拡大して表示(&S)"};

// Height of the upper panel before Scale turns it into device pixels.
constexpr int kInnerHeight = 265;
constexpr int kControlWidth = 187;
constexpr int kSplitterHeight = 7;
constexpr int kPreviewBottomSpace = 7;
constexpr int kProgressWidth = 100;
constexpr int kProgressHeight = 16;
// Index into the style combo (the second of kStyleEntries); it is the first selection and the
// fallback when the combo has none.
constexpr int kTiledStyle = 1;
// Position where the desktop colour is inserted into the colour box, and the box's first
// selection.
constexpr int kDesktopColorEntry = 1;
// The colour entry whose menu click asks for a colour before selecting it.
constexpr int kCustomColorEntry = 0;

}  // namespace

// Members are built in declaration order, so each part gets only members built before it: the list
// strings wrap listBox_, the image list wraps entries_, and the file commands take the entries,
// the bar and a dialog from dialogs_, all declared earlier.
TApp_TOOLWallpaperSet::TApp_TOOLWallpaperSet(ui::Component* owner, const PageContext& context)
    : WallpaperPage(kSetPageTables, owner, context),
      panelBase_(L"Panel_Base", this),
      controlPanel_(&panelBase_),
      preview_(&panelBase_, context.screen),
      splitter_(L"Splitter1", this),
      listBox_(L"ListBox_BmpList", this),
      progress_(L"ProgressBar_FileCmd", this),
      entries_(listBox_),
      images_(entries_),
      fileCommands_(entries_, progress_, dialogs_.Dialog_FileCmdRename),
      gathering_(context.work, images_),
      listSort_(context.work) {}

// The threads stop before the list they work for goes.
TApp_TOOLWallpaperSet::~TApp_TOOLWallpaperSet() {
    StopLongWork();
}

// The order matters: the layout, bar and menus must exist before commands are bound, and the list
// is started only once every callback it can trigger has a target.
void TApp_TOOLWallpaperSet::FormCreate() {
    if (!CreateLayout())
        throw std::runtime_error("the selection page's controls cannot be created");
    CreateProgressBar();
    CreateMenus();
    BindCommands();
    WirePreview();
    SetEnablingRules();
    ApplyFont();
    // The desktop entry goes in before FillStyleAndColorMenus, so the colour menu gets a radio
    // entry for it as well.
    controlPanel_.ColorBox_SelColor().InsertDesktopEntry(kDesktopColorEntry);
    controlPanel_.ColorBox_SelColor().SetSelectedIndex(kDesktopColorEntry);
    FillStyleAndColorMenus();
    // The style is chosen before SyncMenuChecks, so the menus start with the matching radio marks.
    controlPanel_.ComboBox_SelStyle().SetSelectedIndex(kTiledStyle);
    SyncMenuChecks();
    dialogs_.SetPictureFolder(win::PictureFolder());
    ActionFor(ZoomAlwaysFit).SetChecked(true);
    StartList();
    // Lets the window accept files dropped from the shell.
    DragAcceptFiles(Handle(), TRUE);
}

// Panel_Base (the controls and the preview) over the splitter, the list below.
bool TApp_TOOLWallpaperSet::CreateLayout() {
    const HWND body = Body().Handle();
    // The panel starts with zero width and only its scaled height; docking it to the top gives it
    // the body's width.
    if (!panelBase_.Create(body, RECT{0, 0, 0, Scale(kInnerHeight)})) return false;
    Body().Dock().Add(panelBase_.Handle(), ui::Align::Top);
    // The buttons reuse the open commands' captions, so the panel and the menus read the same.
    const ControlPanelCaptions captions{ActionFor(FileOpenFile).Caption(),
                                        ActionFor(FileOpenFolder).Caption()};
    if (!controlPanel_.Create(panelBase_.Handle(), kControlWidth, captions)) return false;
    panelBase_.Dock().Add(controlPanel_.Handle(), ui::Align::Left);
    if (!preview_.Create(panelBase_.Handle(), kPreviewBottomSpace)) return false;
    panelBase_.Dock().Add(preview_.Pane().Handle(), ui::Align::Client);
    if (!splitter_.Create(body, panelBase_.Handle(), Scale(kSplitterHeight))) return false;
    Body().Dock().Add(splitter_.Handle(), ui::Align::Top);
    // Moving the splitter changes the panel's height, so the body is re-laid to hand the rest to
    // the list.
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
    // listMenu_ exists only after CreateMenus, which FormCreate runs after the layout, so this
    // callback must not fire before FormCreate finishes.
    listBox_.onContextMenu = [this](POINT at) { listMenu_->Popup(Handle(), at); };
    return true;
}

// The bar shows only while a file is moved or copied.
void TApp_TOOLWallpaperSet::CreateProgressBar() {
    if (!progress_.Create(Tools()->Handle(),
                          RECT{0, 0, Scale(kProgressWidth), Scale(kProgressHeight)}))
        throw std::runtime_error("the progress bar cannot be created");
    // The range is 0 to 100; the bar stays hidden until a file command shows it.
    progress_.SetRange({0, 100});
    progress_.SetVisible(false);
    if (!Tools()->HostControl(progress_.Handle(), kProgressWidth))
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
    Bind(Cancel, &Self::Action_CancelExecute);
    // One handler for the three sort commands, told which one ran.
    for (const SortCommand& sort : kSortCommands)
        ActionFor(sort.command).onExecute = [this, command = sort.command] {
            Action_SortFileNameExecute(command);
        };
    ControlPanel& panel = controlPanel_;
    panel.ComboBox_SelStyle().onSelect = [this] { ComboBox_SelStyleSelect(); };
    // Both boxes go to the same handler because it re-renders with both the style and the colour.
    panel.ColorBox_SelColor().onSelect = [this] { ComboBox_SelStyleSelect(); };
    panel.Button_WallpaperSet().onClick = [this] { Action_WallpaperSetExecute(); };
    // The open buttons run their actions, so the handler bound below runs exactly as from the
    // menu.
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
    // The pane's earlier resize handler is captured and run first, so its layout happens before
    // the preview is renewed.
    pane.onResize = [this, layout = pane.onResize] {
        if (layout) layout();
        Grid_WallpaperResize();
    };
    ui::PreviewGrid& grid = preview_.Grid();
    // A positive wheel step zooms in, anything else zooms out.
    grid.onWheel = [this](int step) { ActionFor(step > 0 ? ZoomUp : ZoomDown).Execute(); };
    grid.onDoubleClick = [this](Point) { Image_WallpaperDblClick(); };
    grid.onContextMenu = [this](Point at) { previewMenu_->Popup(Handle(), {at.x, at.y}); };
    pane.Icon().onDoubleClick = [this] { Image_WallpaperIconDblClick(); };
    SetHint(pane.Icon().Handle(), L"ダブルクリックで実寸表示とオートサイズを切り替え");
}

void TApp_TOOLWallpaperSet::SetEnablingRules() {
    ActionFor(FileOpenBmpFolder).onUpdate = [this](ui::Action& action) {
        // A caret of -1 means no focus row, so there is no entry whose folder could be opened.
        action.SetEnabled(listBox_.Caret() >= 0);
    };
    ActionFor(FileCmd).onUpdate = [this](ui::Action& action) {
        action.SetEnabled(listBox_.SelectedCount() > 0);
    };
    // Sorting and deleting need at least two entries, which matches RemoveEntries always keeping
    // the last one.
    for (SetCommand command : {Sort, ListDel}) {
        ActionFor(command).onUpdate = [this](ui::Action& action) {
            action.SetEnabled(entries_.Count() > 1);
        };
    }
    // The update pass for Zoom100 sets every zoom command at once.
    ActionFor(Zoom100).onUpdate = [this](ui::Action&) { UpdateZoomActions(); };
    ActionFor(Cancel).onUpdate = [this](ui::Action& action) {
        action.SetEnabled(Work().Busy() || gathering_.Scanning());
    };
    // When a scan starts or ends, the status is reset with a count of 0 and the update rules
    // rerun, so Cancel's enabled state follows the scan.
    gathering_.onScanningChanged = [this] {
        ShowActivity(0);
        PopupMenu_BmpListPopup();
    };
    gathering_.onProgress = [this](int found) { ShowActivity(found); };
    gathering_.onMerged = [this](Insertion outcome) { GatheringMerged(outcome); };
}

void TApp_TOOLWallpaperSet::PopupMenu_BmpListPopup() {
    // Runs every action's onUpdate rule.
    Actions()->Update();
}

// The zoom commands work whenever an image is shown; the check mark is the preview's mode.
void TApp_TOOLWallpaperSet::UpdateZoomActions() {
    // Disabled when no image is current or the preview cannot zoom.
    SetZoomActionsEnabled(!CurrentImage().empty() && preview_.CanZoom());
}

// One radio entry per style and per colour of the colour box, named as the box names it;
// the entries' names follow their item's.
void TApp_TOOLWallpaperSet::FillStyleAndColorMenus() {
    ui::Menu& menu = *MainMenu();
    const HMENU styles = menu.EnsureSubMenu(SetMenuSlot::Style);
    for (int i = 0; i < static_cast<int>(std::size(kStyleEntries)); ++i) {
        // The tag is the combo index; both the click below and SyncMenuChecks compare against it.
        menu.AddEntry(styles, {.caption = kStyleEntries[i],
                               .namePrefix = menu.Item(SetMenuSlot::Style).Name(),
                               .tag = i,
                               .radio = true,
                               .onClick = [this](ui::MenuItem& item) {
                                   controlPanel_.ComboBox_SelStyle().SetSelectedIndex(
                                       static_cast<int>(item.tag));
                                   ComboBox_SelStyleSelect();
                               }});
    }
    const HMENU colors = menu.EnsureSubMenu(SetMenuSlot::Color);
    const ui::TMyColorBox& box = controlPanel_.ColorBox_SelColor();
    // One entry per item the colour box holds now, including the desktop entry inserted just
    // before.
    for (int i = 0; i < box.Count(); ++i) {
        menu.AddEntry(colors, {.caption = box.ItemText(i),
                               .namePrefix = menu.Item(SetMenuSlot::Color).Name(),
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
    for (ui::MenuItem* entry : menu.Entries(menu.EnsureSubMenu(SetMenuSlot::Style)))
        menu.SetEntryChecked(*entry, entry->tag == style);
    const int color = controlPanel_.ColorBox_SelColor().SelectedIndex();
    for (ui::MenuItem* entry : menu.Entries(menu.EnsureSubMenu(SetMenuSlot::Color)))
        menu.SetEntryChecked(*entry, entry->tag == color);
}

// The custom entry asks for its colour first; cancelling keeps the colour chosen before.
void TApp_TOOLWallpaperSet::MenuItem_WallpaperSelColorClick(ui::MenuItem& item) {
    ui::TMyColorBox& box = controlPanel_.ColorBox_SelColor();
    if (item.tag == kCustomColorEntry && !box.PickCustomColor()) {
        // Puts the radio mark back on the colour still selected in the box.
        SyncMenuChecks();
        return;
    }
    box.SetSelectedIndex(static_cast<int>(item.tag));
    ComboBox_SelStyleSelect();
}

// The list file first, then the current wallpaper, then the files named on the command
// line (the program's own path is no file to add). Folders among them are walked after
// the window has come up.
void TApp_TOOLWallpaperSet::StartList() {
    // An empty name means the default list file.
    if (listFileName_.empty()) listFileName_ = win::ListFileName();
    images_.SetOnOpen([this] {
        // The current image's row becomes the caret before it is opened, so the highlighted row
        // and the preview agree.
        if (images_.FocusRow() >= 0) listBox_.SetCaret(images_.FocusRow());
        OpenSelected();
    });
    // Only a restore that yields an outcome is checked; a failed insertion is reported.
    if (const auto restored = win::RestoreListFile(entries_, listFileName_))
        TellInsertionFailure(*restored);
    // A wallpaper made while following the monitors is the program's, not the user's.
    const std::wstring wallpaper = win::GetWallpaperFileName();
    if (!Follow().MadeWhileFollowing(wallpaper)) AddPath(wallpaper);
    const TMyParam& param = Param();
    // No arguments means only the list file and the wallpaper are used.
    if (param.ArgumentCount() <= 0) return;
    TMyWStrings files;
    const auto& named = param.NonOptions();
    // Index 0 is skipped: for named = {program, a.jpg, folder}, files becomes {a.jpg, folder}.
    for (std::size_t i = 1; i < named.size(); ++i) files.Add(named[i]);
    AddFiles(files);
}

void TApp_TOOLWallpaperSet::AddFiles(const TMyWStrings& paths) {
    gathering_.AddPaths(paths);
}

// The same files as a scan of the path and then of what it found with the image filter.
void TApp_TOOLWallpaperSet::AddPath(const std::wstring& path) {
    // An empty path, such as no wallpaper being set, adds nothing.
    if (path.empty()) return;
    TMyWStrings paths;
    paths.Add(path);
    AddFiles(paths);
}

void TApp_TOOLWallpaperSet::GatheringMerged(Insertion outcome) {
    TellInsertionFailure(outcome);
    // The list has changed, so the update rules run again, for example for Sort and ListDel.
    PopupMenu_BmpListPopup();
}

// The list shows nothing itself, since it may be filled on a worker (my_wstrings.h).
void TApp_TOOLWallpaperSet::TellInsertionFailure(Insertion outcome) {
    if (InsertionFailed(outcome)) win::ShowInfo(InsertionMessage(outcome));
}

void TApp_TOOLWallpaperSet::StopLongWork() {
    // The file commands stop first, then the sort, then the scan.
    fileCommands_.Stop();
    listSort_.Stop();
    gathering_.Stop();
}

// A file operation or the sort, and a scan, may run; the cancel stops whatever does.
void TApp_TOOLWallpaperSet::CancelLongWork() {
    fileCommands_.Cancel();
    listSort_.Cancel();
    gathering_.Cancel();
}

void TApp_TOOLWallpaperSet::BusyChanged(bool busy) {
    // The base class handles the change first; then the status text and the action states follow
    // it.
    WallpaperPage::BusyChanged(busy);
    ShowActivity();
    PopupMenu_BmpListPopup();
}

void TApp_TOOLWallpaperSet::ShowActivity(int found) {
    std::wstring activity;
    // Checked in priority order, scan, merge, sort, other work, and only the first match is shown;
    // when none runs the text is empty, which clears the status. A found of -1 (the default) shows
    // as 0.
    if (gathering_.Scanning()) {
        activity = L"画像ファイルを検索しています… " + std::to_wstring(std::max(found, 0)) +
                   L" 個見つかりました (Esc で中止)";
    } else if (gathering_.Merging()) {
        activity = L"見つかった画像ファイルをリストに追加しています…";
    } else if (listSort_.Running()) {
        activity = L"リストをソートしています… (Esc で中止)";
    } else if (Work().Busy()) {
        activity = L"ファイルを処理しています… (Esc で中止)";
    }
    Status()->SetActivity(activity);
}

void TApp_TOOLWallpaperSet::OnDropFiles(const std::vector<std::wstring>& names) {
    TMyWStrings paths;
    // Dropped names take the same gathering path as command-line files.
    for (const std::wstring& name : names) paths.Add(name);
    AddFiles(paths);
}

bool TApp_TOOLWallpaperSet::OpenSelected() {
    bool loaded = false;
    const int row = listBox_.Caret();
    // A caret outside the list, including -1 when there are no rows, loads nothing, but the update
    // rules still run.
    if (row >= 0 && row < entries_.Count()) {
        const std::wstring entry = entries_.At(row);
        const win::LoadResult read =
            preview_.Load(entry, controlPanel_.ColorBox_SelColor().SelectedColor());
        loaded = static_cast<bool>(read);
        if (loaded) {
            // After a successful load, the entry is no longer drawn as unreadable.
            unreadable_.Forget(entry);
            images_.SetCurrentImage(entry);
        } else {
            ReportUnreadable(entry, read);
        }
        // Runs whether or not the load succeeded, so the preview, the zoom commands and the menu
        // marks follow the new state.
        ComboBox_SelStyleSelect();
        Grid_WallpaperResize();
        // The list repaints because the current-image and unreadable marks used by the row painter
        // may have changed.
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
    if (row >= 0 && row < entries_.Count() && !win::IsFile(entries_.At(row))) {
        if (win::AskYesNo(entries_.At(row) + L"\rは存在しません。削除しますか") != IDYES) return;
        // Comparing counts shows whether RemoveEntries removed anything; it returns without
        // removing when only one entry is left.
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
    // Rows at or past the entry count are painted with the window colour and nothing else.
    if (item.index >= entries_.Count()) {
        FillRect(item.dc, &item.rect, GetSysColorBrush(COLOR_WINDOW));
        return;
    }
    const std::wstring& entry = entries_.At(item.index);
    rowPainter_.Paint(item, entry, SameFileName(entry, CurrentImage()),
                      unreadable_.Contains(entry));
}

// Removes the highlighted rows (or the focus row when none is) in one pass; the row that
// takes the current image's place is opened. The last entry always stays.
void TApp_TOOLWallpaperSet::RemoveEntries(bool fromUser) {
    // With one entry or none, deleting is disabled and nothing is removed.
    if (entries_.Count() <= 1) {
        ActionFor(ListDel).SetEnabled(false);
        return;
    }
    const int count = entries_.Count();
    // The current image's row, or -1 when it is not in the list.
    int current = entries_.IndexOf(CurrentImage());
    const TMyWStringsUpdate update(entries_);
    const std::vector<int> highlighted = listBox_.SelectedIndices();
    if (!highlighted.empty()) {
        if (fromUser &&
            win::AskYesNo(L"選択されている画像ファイルをリストから削除しますか") != IDYES)
            return;
        // Every removed row above the current image moves it up one: current 5 with highlighted
        // {1, 3, 7} becomes 3. If the current row itself is removed, the index then points at the
        // row that took its place.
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
    // When a prompt was declined, the count is unchanged and nothing is opened.
    if (entries_.Count() == count) return;
    // The clamp keeps the caret in range: current -1 goes to 0, and an index past the shortened
    // list goes to its last row.
    if (entries_.Count() > 0) listBox_.SetCaret(std::clamp(current, 0, entries_.Count() - 1));
    OpenSelected();
}

void TApp_TOOLWallpaperSet::ComboBox_SelStyleSelect() {
    ui::ComboBox& style = controlPanel_.ComboBox_SelStyle();
    // With no selection, the combo falls back to the tiled style before rendering.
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
    // With Shift held, a double click switches the zoom mode instead of opening files.
    if (win::KeysDown({VK_SHIFT})) {
        ToggleZoom();
        return;
    }
    ActionFor(FileOpenFile).Execute();
    ReleaseCapture();
}

void TApp_TOOLWallpaperSet::Image_WallpaperIconDblClick() {
    // The grid takes the focus first, then the zoom is switched, then the grid settles its
    // position for the new mode.
    SetFocus(preview_.Grid().Handle());
    ToggleZoom();
    preview_.Grid().SettlePosition();
}

void TApp_TOOLWallpaperSet::ToggleZoom() {
    // In fit mode this switches to actual size; otherwise to always-fit.
    ActionFor(preview_.Grid().FitMode() ? Zoom100 : ZoomAlwaysFit).Execute();
}

// The hint of the preview names the file applied last. What the preview shows is what
// the monitors show: it is remembered for them.
void TApp_TOOLWallpaperSet::Action_WallpaperSetExecute() {
    const HWND grid = preview_.Grid().Handle();
    // The hint stays empty while publishing and is set to the applied image only when the result
    // arrives.
    SetHint(grid, L"");
    const std::wstring image = CurrentImage();
    Follow().Publish(
        preview_.Document(image), preview_.Composed(), Screen(),
        WallpaperTargetOf(image,
                          SelectionPageStyle(controlPanel_.ComboBox_SelStyle().SelectedIndex()),
                          controlPanel_.ColorBox_SelColor().SelectedColor(), listFileName_),
        [this, grid, image](const win::PublishResult& result) {
            if (const std::wstring text = ApplyFailureText(image, result); !text.empty())
                Work().WhenIdle([text] { win::ShowInfo(text); });
            SetHint(grid, image);
        });
}

}  // namespace tessera::app
