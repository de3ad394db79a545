#pragma once
// The selection page "壁紙選択" (TApp_TOOLWallpaperSet): the image list in a virtual list
// control, the preview of the current image over the whole desktop, applying it as the
// wallpaper, sorting the list and the file operations on its entries. The page wires
// commands to its parts in app/set/.
#include <memory>
#include <string>
#include <vector>

#include "app/page.h"
#include "app/set/control_panel.h"
#include "app/set/file_commands.h"
#include "app/set/image_gathering.h"
#include "app/set/list_box_strings.h"
#include "app/set/list_rows.h"
#include "app/set/list_sort.h"
#include "app/set/set_dialogs.h"
#include "app/set/unreadable_entries.h"
#include "app/set/wallpaper_preview.h"
#include "core/image_list.h"
#include "ui/controls/list_box.h"
#include "ui/controls/progress_bar.h"
#include "ui/splitter.h"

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
    SortFileName,
    SortPath,
    SortName,
    FileCmdRename,
    FileCmdMove,
    FileCmdCopy,
    FileCmdDelete,
    FileCmdTrash,
    Cancel,
    EndOfSetCommands
};

// The items of the page's main menu that code reaches (`.slot` of their rows): the
// sub-menus of the style and colour entries.
enum class SetMenuSlot { Style, Color };

class TApp_TOOLWallpaperSet : public WallpaperPage {
public:
    using Command = SetCommand;

    TApp_TOOLWallpaperSet(ui::Component* owner, const PageContext& context);
    ~TApp_TOOLWallpaperSet() override;

    // Gathers image files from path specifications or one path and merges them into the
    // list; the first file found becomes the current image and is opened. Files are
    // merged at once when nothing else is running; folders are walked on a thread of
    // their own (image_gathering.h).
    void AddFiles(const TMyWStrings& paths);
    void AddPath(const std::wstring& path);
    // The user's cancel, or a close that waits: whatever long work of the page runs stops at
    // its next safe point.
    void CancelLongWork();
    // The window closes or the session ends: the scan and the sort stop now, and what the
    // scan had found is merged.
    void StopLongWork();

    // The list file (empty: the one beside the program); set before the page is created.
    void SetListFileName(std::wstring fileName) { listFileName_ = std::move(fileName); }
    void LoadSettings(TMyIniFile& file) override;
    void SaveSettings(TMyIniFile& file) override;
    void SaveFiles(SaveFailures& failures) override;
    void BusyChanged(bool busy) override;

    // Loads the list's focus row into the preview; whether an image was loaded.
    bool OpenSelected();
    void ListBox_BmpListClick();
    void ListBox_BmpListDblClick();
    // The enabling rules of the list's commands, then the zoom commands.
    void PopupMenu_BmpListPopup();

    const std::wstring& CurrentImage() const { return images_.CurrentImage(); }
    TMyListBoxExStrings& ImageEntries() { return entries_; }
    ui::ListBox& ListBox_BmpList() { return listBox_; }
    ControlPanel& Panel_Control() { return controlPanel_; }
    WallpaperPreview& Preview() { return preview_; }
    ui::ProgressBar& ProgressBar_FileCmd() { return progress_; }
    FileCommands& FileOperations() { return fileCommands_; }
    ImageGathering& Gathering() { return gathering_; }
    ListSort& Sorting() { return listSort_; }
    const ui::Menu& PopupMenu_BmpList() const { return *listMenu_; }
    int SortState() const { return sortState_; }

protected:
    void FormCreate() override;
    void OnDropFiles(const std::vector<std::wstring>& names) override;
    ui::PreviewGrid* ZoomTarget() override { return &preview_.Grid(); }
    void ZoomChanged(ui::PreviewGrid&) override { Grid_WallpaperResize(); }

private:
    bool CreateLayout();
    bool CreateListBox();
    void CreateMenus();
    void CreateProgressBar();
    void BindCommands();
    void WirePreview();
    void SetEnablingRules();
    void FillStyleAndColorMenus();
    void StartList();

    void Action_FileOpenFileExecute();
    void Action_FileOpenFolderExecute();
    void Action_FileOpenThisFolderExecute();
    void Action_FileOpenBmpFolderExecute();
    void Action_ListDelExecute() { RemoveEntries(true); }
    void RemoveEntries(bool fromUser);
    void Action_WallpaperSetExecute();
    void Action_SortFileNameExecute(SetCommand command);
    void Action_FileCmdRenameExecute();
    void Action_FileCmdMoveExecute();
    void Action_FileCmdCopyExecute();
    void Action_FileCmdTrashExecute();
    void Action_CancelExecute() { CancelLongWork(); }
    void GatheringMerged(Insertion outcome);
    void TellInsertionFailure(Insertion outcome);
    // The status bar says what long work runs, with the count a scan has found.
    void ShowActivity(int found = -1);
    void ComboBox_SelStyleSelect();
    void MenuItem_WallpaperSelColorClick(ui::MenuItem& item);
    void Grid_WallpaperResize();
    void Image_WallpaperDblClick();
    void Image_WallpaperIconDblClick();
    void ToggleZoom();
    void UpdateZoomActions();
    void SyncMenuChecks();
    void ListBox_BmpListDrawItem(const ui::OwnerDrawItem& item);
    void ReportUnreadable(const std::wstring& entry, const win::LoadResult& read);
    // Runs a file operation for every highlighted row, first to last.
    void RunFileOperation(FileOperation operation, std::wstring folder, bool quietList);

    ui::Panel panelBase_;
    ControlPanel controlPanel_;
    WallpaperPreview preview_;
    ui::Splitter splitter_;
    ui::ListBox listBox_;
    ui::ProgressBar progress_;
    TMyListBoxExStrings entries_;
    ImageList images_;
    ListRowPainter rowPainter_;
    UnreadableEntries unreadable_;
    SetDialogs dialogs_;
    FileCommands fileCommands_;
    ImageGathering gathering_;
    ListSort listSort_;
    std::unique_ptr<ui::Menu> listMenu_;
    std::unique_ptr<ui::Menu> previewMenu_;
    std::wstring listFileName_;
    std::wstring currentUpper_;  // the current image upper-cased, for the bold row
    int sortState_ = 0;
};

}  // namespace tessera::app
