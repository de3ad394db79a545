#include "app/create_page.h"

#include <shellapi.h>

#include <algorithm>
#include <stdexcept>

#include "app/create/create_tables.h"
#include "ui/wait_cursor.h"
#include "win/desktop/dpi.h"
#include "win/desktop/monitors.h"
#include "win/desktop/system_wallpaper.h"
#include "win/imaging/bitmap_operations.h"
#include "win/imaging/image_files.h"
#include "win/system/keys.h"
#include "win/system/prompts.h"

namespace tessera::app {
namespace {

using enum PageCommand;
using enum CreateCommand;

constexpr int kTabAreaHeight = 172;  // the design height of PageControl1
constexpr int kLeastTabAreaHeight = 48;
constexpr int kSplitterHeight = 7;

// The commands that need an image page, enabled together with saving the source.
constexpr CreateCommand kImagePageCommands[] = {
    FileSaveSourceAs, FileSaveMonitorAs, EditCopySource, EditCopyMonitor, BmpFlipH,
    BmpFlipV,         BmpRotate90,       BmpRotate270,   BmpRotate180,
};

void Require(bool created, const char* what) {
    if (!created) throw std::runtime_error(what);
}

}  // namespace

TApp_TOOLWallpaperCreate::TApp_TOOLWallpaperCreate(ui::Component* owner, const PageContext& context)
    : WallpaperPage(kCreatePageTables, owner, context),
      tabs_(this),
      splitter_(L"Splitter1", this),
      wallpaperPane_(L"Wallpaper", &Body()),
      tabAreaHeight_(kTabAreaHeight),
      fittedTabAreaHeight_(0) {}

// The page leaves the clipboard chain first: messages that reach it while its parts go
// find no viewer.
TApp_TOOLWallpaperCreate::~TApp_TOOLWallpaperCreate() {
    clipboard_.reset();
    if (Handle()) DragAcceptFiles(Handle(), FALSE);
    if (Actions()) Actions()->RemoveObserver(buttonObserver_);
}

// The start-up, in this order: the frame with its previews and lists, the dialogs, the
// clipboard chain, the layout lists and menus, the wallpaper image, then the design-time
// tab goes without a question and the page counts as initialised.
void TApp_TOOLWallpaperCreate::FormCreate() {
    BindCommands();
    CreateMenus();
    CreateFrame();
    SetZoomActionsEnabled(false);
    JoinClipboardChain();
    layout_->Initialize(win::GetWallpaperStyle());
    LoadWallpaperImage();
    Action_FileCloseExecute();
    initialised_ = true;
    RewriteWallpaperCaption();
    PageControl1Change();
    ActionFor(Program).SetEnabled(false);
    ActionFor(ProgramDel).SetEnabled(false);
    DragAcceptFiles(Handle(), TRUE);
}

void TApp_TOOLWallpaperCreate::BindCommands() {
    using Self = TApp_TOOLWallpaperCreate;
    Bind(FileOpenBmp, &Self::Action_FileOpenBmpExecute);
    Bind(FileNewBackground, &Self::Action_FileNewBackgroundExecute);
    Bind(EditPaste, &Self::Action_EditPasteExecute);
    Bind(FileClose, &Self::Action_FileCloseExecute);
    Bind(FileReloadMonitorInfo, &Self::Action_FileReloadMonitorInfoExecute);
    // One handler saves for and sets as wallpaper, told which command ran.
    for (CreateCommand sender : {FileSetWallpaper, FileSaveWallpaperAs}) {
        ActionFor(sender).onExecute = [this, sender] {
            AfterComposing([this, sender] { Action_FileSetWallpaperExecute(sender); });
        };
    }
    Bind(FileSaveSourceAs, &Self::Action_FileSaveSourceAsExecute);
    Bind(EditCopyWallpaper, &Self::Action_EditCopyWallpaperExecute);
    Bind(EditCopySource, &Self::Action_EditCopySourceExecute);
    Bind(BmpFlipH, &Self::Action_BmpFlipHExecute);
    Bind(BmpFlipV, &Self::Action_BmpFlipVExecute);
    Bind(BmpRotate90, &Self::Action_BmpRotate90Execute);
    Bind(BmpRotate270, &Self::Action_BmpRotate270Execute);
    Bind(BmpRotate180, &Self::Action_BmpRotate180Execute);
    Bind(WallpaperPhysicalLayout, &Self::Action_WallpaperPhysicalLayoutExecute);
}

// The main menu is owner-drawn (its table says so); the pop-up menus and the tool bar's
// drop-downs are drawn by the system.
void TApp_TOOLWallpaperCreate::CreateMenus() {
    const auto popup = [this](const wchar_t* name, std::span<const ui::MenuItemSpec> items) {
        return std::make_unique<ui::Menu>(name, this, *Actions(), items, ui::Menu::Kind::Popup);
    };
    sourceMenu_ = popup(L"PopupMenu_Source", kSourcePopup);
    monitorMenu_ = popup(L"PopupMenu_Monitor", kMonitorPopup);
    wallpaperMenu_ = popup(L"PopupMenu_Wallpaper", kWallpaperPopup);
    copyDropDown_ = popup(L"PopupMenu_CopyMonitor", {});
    saveDropDown_ = popup(L"PopupMenu_SaveMonitor", {});
    launcher_ = std::make_unique<ProgramLauncher>(
        *this, *MainMenu(),
        ProgramActions{ActionFor(Program), ActionFor(ProgramAdd), ActionFor(ProgramDel),
                       ActionFor(ProgramForeground)},
        dialogs_.Dialog_Program);
    Tools()->dropDownMenu = [this](const ui::Action& action) -> HMENU {
        if (&action == &ActionFor(FileSaveMonitorAs)) return saveDropDown_->Handle();
        if (&action == &ActionFor(EditCopyMonitor)) return copyDropDown_->Handle();
        if (&action == &ActionFor(Program)) return launcher_->ProgramMenu();
        return nullptr;
    };
}

// Top to bottom: the tool bar, the tab area, the splitter that resizes it live, the body
// with the wallpaper preview and the layout controls at its right, the status bar.
void TApp_TOOLWallpaperCreate::CreateFrame() {
    layoutDpi_ = Dpi();
    fittedTabAreaHeight_ = Scale(kTabAreaHeight);
    Require(tabs_.Create(Handle(), fittedTabAreaHeight_), "the tab area cannot be created");
    Dock().Add(tabs_.Area().Handle(), ui::Align::Top);
    Require(splitter_.Create(Handle(), tabs_.Area().Handle(), Scale(kSplitterHeight)),
            "the splitter cannot be created");
    Dock().Add(splitter_.Handle(), ui::Align::Top);
    splitter_.onMoved = [this] {
        Arrange();
        FitTabArea();
    };
    tabs_.onChange = [this] { PageControl1Change(); };
    tabs_.onCloseGlyph = [this] { Action_FileCloseExecute(); };
    tabs_.AddTab(L"TabSheet_0", L"壁紙画像");  // the design-time tab, removed at the start

    layout_ = std::make_unique<LayoutGroup>(
        this, static_cast<LayoutGroupHost&>(*this),
        LayoutActions{ActionFor(WallpaperSelOrigin), ActionFor(WallpaperSelColor)});
    Require(layout_->Create(Body().Handle(),
                            {*MainMenu(), *monitorMenu_, *copyDropDown_, *saveDropDown_}),
            "the layout controls cannot be created");
    Body().Dock().Add(layout_->Controls().Panel().Handle(), ui::Align::Right);
    layout_->Menus().clicks.copy = [this](ui::MenuItem& entry) {
        MenuItem_CopyMonitorClick(entry);
    };
    layout_->Menus().clicks.save = [this](ui::MenuItem& entry) {
        MenuItem_SaveMonitorClick(entry);
    };
    ConnectWallpaperButtons();
    CreateWallpaperPreview();
}

void TApp_TOOLWallpaperCreate::CreateWallpaperPreview() {
    Require(wallpaperPane_.Create(Body().Handle(), L"ICON_WALLPAPER",
                                  PreviewDesignCaption(L"壁紙画像")),
            "the wallpaper preview cannot be created");
    Body().Dock().Add(wallpaperPane_.Handle(), ui::Align::Client);
    ui::PreviewGrid& grid = wallpaperPane_.Grid();
    grid.SetBitmap(&wallpaper_.Bitmap());
    ConnectPreview(wallpaperPane_, *this);
    grid.onDoubleClick = [this](Point) { Image_WallpaperDblClick(); };
    grid.onContextMenu = [this](Point at) { wallpaperMenu_->Popup(Handle(), {at.x, at.y}); };
    wallpaperPane_.Icon().onClick = [this] { Image_WallpaperIconClick(); };
    AfterResize(wallpaperPane_.Host(), [this] { RewriteWallpaperCaption(); });
}

// The buttons run the wallpaper commands and are enabled with them.
void TApp_TOOLWallpaperCreate::ConnectWallpaperButtons() {
    LayoutControls& controls = layout_->Controls();
    controls.SetWallpaperButton().onClick = [this] { ActionFor(FileSetWallpaper).Execute(); };
    controls.SaveWallpaperButton().onClick = [this] { ActionFor(FileSaveWallpaperAs).Execute(); };
    const auto follow = [this, &controls] {
        controls.SetWallpaperButton().SetEnabled(ActionFor(FileSetWallpaper).Enabled());
        controls.SaveWallpaperButton().SetEnabled(ActionFor(FileSaveWallpaperAs).Enabled());
    };
    buttonObserver_ = Actions()->AddObserver(follow);
    follow();
}

// The system reports the clipboard to a new viewer before it has a handler: the page
// asks once itself.
void TApp_TOOLWallpaperCreate::JoinClipboardChain() {
    clipboard_ = std::make_unique<ClipboardViewer>(Handle());
    clipboard_->onChange = [this](bool holdsBitmap) {
        ActionFor(EditPaste).SetEnabled(holdsBitmap);
    };
    ActionFor(EditPaste).SetEnabled(ClipboardViewer::HoldsBitmap());
}

void TApp_TOOLWallpaperCreate::LoadWallpaperImage() {
    const ui::ScopedWaitCursor wait;
    wallpaper_.LoadSystemWallpaper(Screen());
    wallpaperPane_.Grid().Refresh();
}

LRESULT TApp_TOOLWallpaperCreate::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DRAWCLIPBOARD:
            DefaultHandling(message, wParam, lParam);
            if (clipboard_) clipboard_->OnDrawClipboard(wParam, lParam);
            return 0;
        case WM_CHANGECBCHAIN:
            if (clipboard_) clipboard_->OnChangeChain(wParam, lParam);
            return 0;
        default: return WallpaperPage::HandleMessage(message, wParam, lParam);
    }
}

// The tab area keeps the height the user gave it (a height that FitTabArea did not set is
// the user's), except that it gives way while the page is too short to show the layout
// group below it whole: at a large scale on a small monitor the lists and buttons stay.
void TApp_TOOLWallpaperCreate::FitTabArea() {
    ui::Panel& area = tabs_.Area();
    // Between the window's move to another scale and the page's own turn (OnDpiChanged)
    // the sizes are still those of the old DPI.
    if (!layout_ || area.Dpi() != layoutDpi_) return;
    const int current = area.ClientSize().height;
    if (current != fittedTabAreaHeight_) tabAreaHeight_ = win::UnscaleFromDpi(current, area.Dpi());
    const int room = current + Body().ClientSize().height - layout_->Controls().LeastHeight();
    const int height =
        std::max(area.Scale(kLeastTabAreaHeight), std::min(area.Scale(tabAreaHeight_), room));
    fittedTabAreaHeight_ = height;
    if (height == current) return;
    SetWindowPos(area.Handle(), nullptr, 0, 0, area.ClientSize().width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Arrange();
}

void TApp_TOOLWallpaperCreate::OnDpiChanged(UINT dpi, const RECT* suggested) {
    WallpaperPage::OnDpiChanged(dpi, suggested);
    layoutDpi_ = dpi;
    fittedTabAreaHeight_ = tabs_.Area().ClientSize().height;
    FitTabArea();
}

TApp_TOOLWallpaperChild* TApp_TOOLWallpaperCreate::ActiveImagePage() {
    return tabs_.PageAt(tabs_.ActiveIndex());
}

void TApp_TOOLWallpaperCreate::UpdateTabActions() {
    ActionFor(FileClose).SetEnabled(tabs_.Count() > 0);
    PageControl1Change();
}

// Only the enabling follows a tab change: the lists keep their values and no monitor
// image is recomputed.
void TApp_TOOLWallpaperCreate::PageControl1Change() {
    const bool hasPage = ActiveImagePage() != nullptr;
    for (CreateCommand command : kImagePageCommands) ActionFor(command).SetEnabled(hasPage);
    ActionFor(WallpaperSelOrigin).SetEnabled(layout_->OriginMenusEnabled());
    if (hasPage) layout_->SyncLayoutMenus();
}

// The close glyph comes here too. A preview that had the focus may have gone with the tab.
void TApp_TOOLWallpaperCreate::Action_FileCloseExecute() {
    const int active = tabs_.ActiveIndex();
    if (active >= 0 && ConfirmClose(active)) RemovePage(tabs_.PageAt(active));
    UpdateTabActions();
    InvalidateRect(tabs_.PageControl().Handle(), nullptr, TRUE);
    PreviewFocusChanged(ZoomTarget() != nullptr);
}

// Shift closes without asking, and so does the start-up.
bool TApp_TOOLWallpaperCreate::ConfirmClose(int tab) const {
    if (!initialised_ || win::KeysDown({VK_SHIFT})) return true;
    return win::AskYesNo(tabs_.Caption(tab) + L" を閉じます\rよろしいですか") == IDYES;
}

// The apply goes with the page when its tab closes first.
void TApp_TOOLWallpaperCreate::ApplyMonitorImage(int index) {
    TApp_TOOLWallpaperChild* page = ActiveImagePage();
    if (!page) return;
    page->WhenComposed([this, page, index] {
        wallpaper_.Show(index, page->Recipe(), page->MonitorImage(), Screen());
        wallpaperPane_.Grid().Refresh();
    });
}

bool TApp_TOOLWallpaperCreate::Busy() const {
    if (reader_.Running() || !waitingFiles_.empty()) return true;
    for (int i = 0; i < tabs_.Count(); ++i) {
        if (const TApp_TOOLWallpaperChild* page = tabs_.PageAt(i); page && page->Composing())
            return true;
    }
    return false;
}

bool TApp_TOOLWallpaperCreate::Settled() const {
    return !Busy() && writer_.Idle() && waitingCommands_.empty();
}

// Commands run in the order given: one asked for while others wait runs after them.
void TApp_TOOLWallpaperCreate::AfterComposing(std::function<void()> command) {
    if (!Busy() && waitingCommands_.empty()) return command();
    waitingCommands_.push_back(std::move(command));
}

// The commands run once the completion that reported has returned, and its applies with it.
void TApp_TOOLWallpaperCreate::MonitorImageComposed() {
    if (!waitingCommands_.empty()) Work().WhenIdle([this] { RunWaitingCommands(); });
}

// One after the other, each once the work the one before started is done: a composition
// still running reports again when it is.
void TApp_TOOLWallpaperCreate::RunWaitingCommands() {
    while (!waitingCommands_.empty() && !Busy()) {
        const std::function<void()> command = std::move(waitingCommands_.front());
        waitingCommands_.pop_front();
        command();
    }
}

void TApp_TOOLWallpaperCreate::PaintWallpaperOutsideMonitors() {
    wallpaper_.PaintOutsideMonitors(Screen());
    wallpaperPane_.Grid().Refresh();
}

// Without Shift the wallpaper image is saved for use as wallpaper.
void TApp_TOOLWallpaperCreate::Image_WallpaperDblClick() {
    if (win::KeysDown({VK_SHIFT})) return TogglePreviewZoom(wallpaperPane_.Grid());
    ActionFor(FileSaveWallpaperAs).Execute();
}

// The menu opens below the icon, its left edges on the icon's.
void TApp_TOOLWallpaperCreate::Image_WallpaperIconClick() {
    const Rect icon = wallpaperPane_.Icon().Bounds();
    POINT corner{icon.left, icon.bottom};
    ClientToScreen(wallpaperPane_.Handle(), &corner);
    wallpaperMenu_->Popup(Handle(), corner);
}

void TApp_TOOLWallpaperCreate::RewriteWallpaperCaption() {
    wallpaperPane_.Caption().SetText(PreviewCaption(L"壁紙画像", wallpaperPane_.Grid()));
}

ui::PreviewGrid* TApp_TOOLWallpaperCreate::ZoomTarget() {
    const HWND focus = GetFocus();
    if (focus == wallpaperPane_.Grid().Handle()) return &wallpaperPane_.Grid();
    TApp_TOOLWallpaperChild* page = ActiveImagePage();
    if (!page) return nullptr;
    for (ui::PreviewGrid* grid : {&page->SourceGrid(), &page->MonitorGrid()}) {
        if (focus == grid->Handle()) return grid;
    }
    return nullptr;
}

void TApp_TOOLWallpaperCreate::ZoomChanged(ui::PreviewGrid& grid) {
    if (&grid == &wallpaperPane_.Grid()) return RewriteWallpaperCaption();
    if (TApp_TOOLWallpaperChild* page = ActiveImagePage()) page->RewriteCaption(grid);
}

// A preview zoomed by the wheel or its icon takes the focus first: the zoom commands act
// on the focused preview.
void TApp_TOOLWallpaperCreate::ZoomPreview(ui::PreviewGrid& grid, int step) {
    if (GetFocus() != grid.Handle()) SetFocus(grid.Handle());
    ActionFor(step > 0 ? ZoomUp : ZoomDown).Execute();
}

void TApp_TOOLWallpaperCreate::TogglePreviewZoom(ui::PreviewGrid& grid) {
    if (GetFocus() != grid.Handle()) SetFocus(grid.Handle());
    ActionFor(grid.FitMode() ? Zoom100 : ZoomAlwaysFit).Execute();
}

void TApp_TOOLWallpaperCreate::PreviewFocusChanged(bool focused) {
    SetZoomActionsEnabled(focused);
}

}  // namespace tessera::app
