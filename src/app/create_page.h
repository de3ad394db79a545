#pragma once
// The creation page "壁紙作成" (TApp_TOOLWallpaperCreate): a row of image tabs above, the
// wallpaper image and the layout controls below. The page is the frame: its commands,
// its start-up and the wiring of its parts in app/create/.
#include <windows.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/create/clipboard_viewer.h"
#include "app/create/create_dialogs.h"
#include "app/create/image_page.h"
#include "app/create/image_tabs.h"
#include "app/create/layout_group.h"
#include "app/create/physical_settings.h"
#include "app/create/picture_reading.h"
#include "app/create/program_launcher.h"
#include "app/page.h"
#include "ui/preview_pane.h"
#include "ui/serial_task_queue.h"
#include "ui/splitter.h"
#include "ui/task_runner.h"
#include "win/desktop/wallpaper_image.h"
#include "win/imaging/bitmap.h"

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
    WallpaperPhysicalLayout,
    Program,
    ProgramAdd,
    ProgramDel,
    ProgramForeground,
    EndOfCreateCommands
};

class TApp_TOOLWallpaperCreate : public WallpaperPage,
                                 private ImagePageHost,
                                 private LayoutGroupHost {
public:
    using Command = CreateCommand;
    // The name a blank image's page keeps as its source file name.
    static constexpr wchar_t kBlankImageName[] = L"?:Blank";

    TApp_TOOLWallpaperCreate(ui::Component* owner, const PageContext& context);
    ~TApp_TOOLWallpaperCreate() override;

    // The image page of the active tab; none without tabs.
    TApp_TOOLWallpaperChild* ActiveImagePage() override;
    // Appends a tab and makes it active; its index.
    int NewImageTab() { return tabs_.NewImageTab(); }
    void ResetLayoutControls() { layout_->ResetLayoutControls(); }
    void UpdateTabActions();
    // The tab's image page with a copy of the bitmap; a bitmap without size frees the tab.
    TApp_TOOLWallpaperChild* CreateImagePage(int tab, win::Bitmap bitmap);
    // Opens the files (or the blank image) one after the other, each in a new tab that
    // becomes active, read on a thread of the page; a file that cannot be read is
    // reported and frees its tab.
    void OpenImageFiles(const std::vector<std::wstring>& names);
    // Copies the active page's monitor image into the wallpaper image once it is exact;
    // -1: every monitor.
    void ApplyMonitorImage(int index) override;
    // No picture is being read, no tab's monitor image composed, no wallpaper file saved,
    // and every apply and command that waited for them has run.
    bool Settled() const;
    void PageControl1Change();

    ImageTabs& Tabs() { return tabs_; }
    LayoutGroup& Layout() { return *layout_; }
    win::WallpaperImage& Wallpaper() { return wallpaper_; }
    ui::PreviewPane& WallpaperPane() { return wallpaperPane_; }
    CreateDialogs& Dialogs() { return dialogs_; }
    const ClipboardViewer* Clipboard() const { return clipboard_.get(); }
    ProgramLauncher& Launcher() { return *launcher_; }
    PhysicalSettings& Physical() { return physical_; }
    // Set once the start-up is complete; closing a tab asks from then on.
    bool Initialised() const { return initialised_; }

    void LoadSettings(TMyIniFile& file) override;
    void SaveSettings(TMyIniFile& file) override;
    // Re-reads the monitors and starts the wallpaper image afresh for them.
    void Action_FileReloadMonitorInfoExecute();
    // Called on the reading thread as a picture's whole reading starts, with its stop flag
    // (tests hold the reading there).
    std::function<void(const std::atomic<bool>& stop)> onReadStart;
    // A wallpaper file was written (the main window adds it to the selection page's list).
    std::function<void(const std::wstring& path)> onWallpaperFileWritten;

protected:
    void FormCreate() override;
    void OnResize() override { FitTabArea(); }
    void OnDpiChanged(UINT dpi, const RECT* suggested) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDropFiles(const std::vector<std::wstring>& names) override;
    ui::PreviewGrid* ZoomTarget() override;
    void ZoomChanged(ui::PreviewGrid& grid) override;

private:
    void BindCommands();
    void CreateMenus();
    void CreateFrame();
    void CreateWallpaperPreview();
    void ConnectWallpaperButtons();
    void JoinClipboardChain();
    void LoadWallpaperImage();
    void FitTabArea();

    void Action_FileOpenBmpExecute();
    void Action_FileNewBackgroundExecute();
    void Action_EditPasteExecute();
    void Action_FileCloseExecute();
    // Shared by saving for and setting as wallpaper; the sender decides.
    void Action_FileSetWallpaperExecute(CreateCommand sender);
    void Action_FileSaveSourceAsExecute();
    void MenuItem_SaveMonitorClick(const ui::MenuItem& entry);
    void Action_EditCopyWallpaperExecute();
    void Action_EditCopySourceExecute();
    void MenuItem_CopyMonitorClick(const ui::MenuItem& entry);
    void Action_BmpFlipHExecute();
    void Action_BmpFlipVExecute();
    void Action_BmpRotate90Execute();
    void Action_BmpRotate270Execute();
    void Action_BmpRotate180Execute();
    // Opens "物理配置" with the active tab's picture; OK keeps the desk and recomposes.
    void Action_WallpaperPhysicalLayoutExecute();
    // Turns the active tab's source image; its recipe keeps the turn.
    void TransformSource(codecs::Orientation turn);
    bool ConfirmClose(int tab) const;
    void Image_WallpaperDblClick();
    void Image_WallpaperIconClick();
    void RewriteWallpaperCaption();
    // Runs the command once the page has settled: what it saves, copies or sets is the
    // exact image, never a stand-in.
    void AfterComposing(std::function<void()> command);
    // A picture is being read or waits, or a tab's monitor image is being composed.
    bool Busy() const;
    void RunWaitingCommands();
    TApp_TOOLWallpaperChild& AddImagePage(int tab);
    void OpenBlankPage(int tab);
    void OpenNextFile();
    void ReadReducedPicture(const std::wstring& name);
    void ReadWholePicture(const std::wstring& name);
    void WholePictureRead(const std::wstring& name, ui::TaskResult<OpenedPicture> result);
    // Closes the page's tab if it is still there.
    void RemovePage(const TApp_TOOLWallpaperChild* page);
    // The image pages' and the layout group's side of the page.
    void OpenImageFiles() override { Action_FileOpenBmpExecute(); }
    ui::Form& PageForm() override { return *this; }
    void ZoomPreview(ui::PreviewGrid& grid, int step) override;
    void TogglePreviewZoom(ui::PreviewGrid& grid) override;
    void PreviewFocusChanged(bool focused) override;
    void PaintWallpaperOutsideMonitors() override;
    const TMyScreen& Monitors() override { return Screen(); }
    void MonitorImageComposed() override;
    PhysicalDesk SpanDesk() override;

    std::unique_ptr<ui::Menu> sourceMenu_;     // PopupMenu_Source
    std::unique_ptr<ui::Menu> monitorMenu_;    // PopupMenu_Monitor
    std::unique_ptr<ui::Menu> wallpaperMenu_;  // PopupMenu_Wallpaper
    std::unique_ptr<ui::Menu> copyDropDown_;   // PopupMenu_CopyMonitor
    std::unique_ptr<ui::Menu> saveDropDown_;   // PopupMenu_SaveMonitor
    std::unique_ptr<ProgramLauncher> launcher_;
    ImageTabs tabs_;
    ui::Splitter splitter_;
    ui::PreviewPane wallpaperPane_;
    win::WallpaperImage wallpaper_;
    std::unique_ptr<LayoutGroup> layout_;
    CreateDialogs dialogs_;
    std::wstring tileAnchor_;  // the TileAnchor setting; empty: chosen from the system
    PhysicalSettings physical_;
    std::unique_ptr<ClipboardViewer> clipboard_;
    std::deque<std::function<void()>> waitingCommands_;
    std::deque<std::wstring> waitingFiles_;       // to open after the one being read
    TApp_TOOLWallpaperChild* reading_ = nullptr;  // the page whose picture is being read
    int buttonObserver_ = 0;
    bool initialised_ = false;
    int tabAreaHeight_;        // the user's height of the tab area, 96-DPI pixels
    int fittedTabAreaHeight_;  // the height FitTabArea gave it last, pixels
    UINT layoutDpi_ = 0;       // the DPI the page's sizes are at
    // Last: a picture still being read is dropped before the tabs go, and a wallpaper
    // file being saved is finished.
    ui::TaskRunner reader_;
    ui::SerialTaskQueue writer_;
};

}  // namespace tessera::app
