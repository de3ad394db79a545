#include "app/main_window.h"

#include <commctrl.h>

#include <stdexcept>

#include "app/first_window.h"
#include "app/program.h"
#include "ui/handler_depth.h"
#include "win/desktop/dpi.h"
#include "win/desktop/ini_bounds.h"
#include "win/desktop/monitors.h"
#include "win/system/keys.h"
#include "win/system/prompts.h"
#include "win/text/text_file.h"

namespace tessera::app {
namespace {

constexpr wchar_t kBoundsSection[] = L"WALLPAPERSET_Bounds";
constexpr int kCreateTab = 0;
constexpr int kSetTab = 1;

// The bounds the window returns to when restored: a minimised or maximised window keeps
// them in its placement, in work-area coordinates.
Rect RestoredBounds(HWND window) {
    WINDOWPLACEMENT placement{sizeof placement};
    GetWindowPlacement(window, &placement);
    MONITORINFO info{sizeof info};
    GetMonitorInfoW(MonitorFromRect(&placement.rcNormalPosition, MONITOR_DEFAULTTONEAREST), &info);
    const RECT& r = placement.rcNormalPosition;
    const LONG dx = info.rcWork.left - info.rcMonitor.left;
    const LONG dy = info.rcWork.top - info.rcMonitor.top;
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

}  // namespace

TApp_TOOLWallpaper::TApp_TOOLWallpaper() : TApp_TOOLWallpaper(win::EnumerateMonitors) {}

TApp_TOOLWallpaper::TApp_TOOLWallpaper(MonitorSource monitors)
    : ui::Form(L"App_TOOLWallpaper", &ui::Application()),
      screen_(std::move(monitors)),
      param_(ProgramParam()),
      tabSheetCreate_(L"TabSheet_WallpaperCreate", this),
      tabSheetSet_(L"TabSheet_WallpaperSet", this) {
    longWork_.onBusyChanged = [this] { OnBusyChanged(); };
}

// The window goes first, while this object can still answer its last messages.
TApp_TOOLWallpaper::~TApp_TOOLWallpaper() {
    if (Handle()) DestroyWindow(Handle());
}

bool TApp_TOOLWallpaper::Create() {
    if (!CreateWindowOfClass(L"TApp_TOOLWallpaper", L"壁紙設定",
                             WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0,
                             win::ToWinRect(FirstWindowBounds()), nullptr)) {
        return false;
    }
    win::SetApplicationWindow(Handle());
    FormCreate();
    return true;
}

void TApp_TOOLWallpaper::FormCreate() {
    if (!pageControl_.Create(Handle(), RECT{}, ui::TabControl::Drawing::System) ||
        !tabSheetCreate_.Create(Handle(), RECT{}, WS_EX_CONTROLPARENT) ||
        !tabSheetSet_.Create(Handle(), RECT{}, WS_EX_CONTROLPARENT)) {
        throw std::runtime_error("the main window's tabs cannot be created");
    }
    Dock().Add(pageControl_.Handle(), ui::Align::Client);
    pageControl_.Insert(kCreateTab, L"壁紙作成");
    pageControl_.Insert(kSetTab, L"壁紙選択");
    pageControl_.onChange = [this] { PageControl1Change(); };
    SetFontSpec(ui::FontSpec{});

    follow_.SetSettingsFile(settingsFileName_);
    follow_.onChanged = [this] { SyncFollowOptions(); };
    setPage_ = std::make_unique<TApp_TOOLWallpaperSet>(this, context_);
    setPage_->SetListFileName(listFileName_);
    if (!setPage_->Create(tabSheetSet_.Handle()))
        throw std::runtime_error("the selection page cannot be created");
    DockPage(*setPage_, tabSheetSet_);
    FollowAtStart();
    EnsureCreatePage();
    PageControl1Change();
    OnResize();
    LoadSettings();
    SyncFollowOptions();
}

// After the selection page took the wallpaper registered so far into its list, before the
// creation page shows the system's wallpaper. Shift and Ctrl skip the settings here too.
void TApp_TOOLWallpaper::FollowAtStart() {
    if (!win::KeysDown({VK_SHIFT, VK_CONTROL})) follow_.Load(*OpenSettings());
    follow_.FollowAtStart(screen_);
}

void TApp_TOOLWallpaper::SyncFollowOptions() {
    if (setPage_) setPage_->SyncFollowOptions();
    if (createPage_) createPage_->SyncFollowOptions();
}

void TApp_TOOLWallpaper::DockPage(WallpaperPage& page, ui::Panel& sheet) {
    sheet.Dock().Add(page.Handle(), ui::Align::Client);
    ShowWindow(page.Handle(), SW_SHOWNA);
    sheet.Arrange();
}

void TApp_TOOLWallpaper::EnsureCreatePage() {
    if (createPage_) return;
    createPage_ = std::make_unique<TApp_TOOLWallpaperCreate>(this, context_);
    // A wallpaper file the creation page wrote joins the selection page's list.
    createPage_->onWallpaperFileWritten = [this](const std::wstring& path) {
        if (setPage_) setPage_->AddPath(path);
    };
    if (!createPage_->Create(tabSheetCreate_.Handle())) {
        createPage_.reset();
        throw std::runtime_error("the creation page cannot be created");
    }
    createPage_->SetFrameWindow(Handle());
    setPage_->SetFrameWindow(Handle());
    DockPage(*createPage_, tabSheetCreate_);
}

void TApp_TOOLWallpaper::Show() {
    ShowWindow(Handle(), SW_SHOW);
    // Brought to the top of the ordinary windows: top-most for a moment, then not.
    SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    saveFailures_.ShowFromLastSession();
}

int TApp_TOOLWallpaper::ActivePage() const {
    return pageControl_.Current();
}

void TApp_TOOLWallpaper::SelectPage(int index) {
    pageControl_.SetCurrent(index);
    PageControl1Change();
}

// The active tab's sheet is shown and its page's menu bar becomes the window's.
void TApp_TOOLWallpaper::PageControl1Change() {
    const bool selection = ActivePage() == kSetTab;
    if (!selection) EnsureCreatePage();
    WallpaperPage* page =
        selection ? static_cast<WallpaperPage*>(setPage_.get()) : createPage_.get();
    ShowWindow(tabSheetSet_.Handle(), selection ? SW_SHOWNA : SW_HIDE);
    ShowWindow(tabSheetCreate_.Handle(), selection ? SW_HIDE : SW_SHOWNA);
    SetMenu(Handle(), page ? page->MenuBar() : nullptr);
    DrawMenuBar(Handle());
    LayoutSheets();
}

ui::Form* TApp_TOOLWallpaper::MenuTarget() {
    if (ActivePage() == kSetTab) return setPage_.get();
    return createPage_.get();
}

void TApp_TOOLWallpaper::OnResize() {
    LayoutSheets();
}

void TApp_TOOLWallpaper::LayoutSheets() {
    if (!pageControl_.Handle()) return;
    RECT area = pageControl_.DisplayArea();
    MapWindowPoints(pageControl_.Handle(), Handle(), reinterpret_cast<POINT*>(&area), 2);
    for (ui::Panel* sheet : {&tabSheetCreate_, &tabSheetSet_}) {
        SetWindowPos(sheet->Handle(), HWND_TOP, area.left, area.top, area.right - area.left,
                     area.bottom - area.top, SWP_NOACTIVATE);
    }
}

void TApp_TOOLWallpaper::OnDpiChanged(UINT dpi, const RECT* suggested) {
    ui::Form::OnDpiChanged(dpi, suggested);
    LayoutSheets();
}

LRESULT TApp_TOOLWallpaper::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE: OnClose(); return 0;
        case WM_DISPLAYCHANGE: OnDisplayChange(); return 0;
        case WM_QUERYENDSESSION: return OnQueryEndSession();
        case WM_ENDSESSION: OnEndSession(wParam != FALSE); return 0;
        case WM_DESTROY: FormDestroy(); return 0;
        default: return ui::Form::HandleMessage(message, wParam, lParam);
    }
}

std::unique_ptr<TMyIniFile> TApp_TOOLWallpaper::OpenSettings() const {
    if (settingsFileName_.empty()) return std::make_unique<TMyIniFile>();
    return std::make_unique<TMyIniFile>(settingsFileName_, teAuto);
}

// Shift and Ctrl held together skip the settings.
void TApp_TOOLWallpaper::LoadSettings() {
    if (win::KeysDown({VK_SHIFT, VK_CONTROL})) return;
    const std::unique_ptr<TMyIniFile> file = OpenSettings();
    // A line of the file the settings could not take (the list itself shows nothing).
    if (const std::wstring_view failure = InsertionMessage(file->LoadOutcome()); !failure.empty())
        win::ShowInfo(failure);
    {
        const KeepBounds asStored(*this);
        win::RestoreBounds(*file, kBoundsSection, Name(), Handle());
    }
    follow_.Load(*file);
    if (setPage_) setPage_->LoadSettings(*file);
    if (createPage_) createPage_->LoadSettings(*file);
    SyncFollowOptions();
}

void TApp_TOOLWallpaper::SaveSettings() {
    if (win::KeysDown({VK_SHIFT, VK_CONTROL})) return;
    const std::unique_ptr<TMyIniFile> file = OpenSettings();
    if (IsIconic(Handle()) || IsZoomed(Handle())) {
        win::WriteBounds(*file, kBoundsSection, Name(), RestoredBounds(Handle()));
    } else {
        win::WriteBounds(*file, kBoundsSection, Name(), Handle());
    }
    follow_.Save(*file);
    if (setPage_) setPage_->SaveSettings(*file);
    if (createPage_) createPage_->SaveSettings(*file);
    if (file->Save() == TMyIniFile::SaveResult::Failed)
        saveFailures_.Add(L"設定ファイル", file->FileName(), win::LastTextWriteError());
}

void TApp_TOOLWallpaper::SaveEverything() {
    SaveSettings();
    if (setPage_) setPage_->SaveFiles(saveFailures_);
    if (createPage_) createPage_->SaveFiles(saveFailures_);
}

void TApp_TOOLWallpaper::StopAndSave(bool sessionEnding) {
    longWork_.Shutdown();
    follow_.Stop();
    if (setPage_) setPage_->StopLongWork();
    SaveEverything();
    saved_ = true;
    if (sessionEnding) {
        saveFailures_.KeepForNextStart();
    } else {
        saveFailures_.ShowNow();
    }
}

// A close waits until no other handler of the program is on the stack: a command waiting
// in a message loop (a question, a dialog, a menu) must find its page where it left it.
// Meanwhile the long work is asked to stop, the questions that are open get their safe
// answer and the open menus end, so that the close never waits for the user.
void TApp_TOOLWallpaper::OnClose() {
    if (ui::HandlerDepth() > 1 || longWork_.Busy()) {
        if (setPage_) setPage_->CancelLongWork();
        EndOpenMenusAndPrompts();
        if (closePending_) return;
        closePending_ = true;
        longWork_.WhenIdle([this] {
            closePending_ = false;
            PostMessageW(Handle(), WM_CLOSE, 0, 0);
        });
        return;
    }
    StopAndSave(sessionEnded_);
    DestroyWindow(Handle());
}

// A menu's loop (the menu bar's, a pop-up's, a tool bar's drop-down) runs inside the
// handler that opened it, and a disabled item clicked leaves it open: a close that waited
// for it would wait for the user.
void TApp_TOOLWallpaper::EndOpenMenusAndPrompts() {
    EndMenu();
    win::DismissOpenPrompts();
}

// The desktop is made again for the new monitors at once, on a thread of its own, without
// a question. The question is about the creation page's wallpaper image: asked once nothing
// else runs, it reloads now, or keeps working without setting wallpapers until the user
// reloads.
void TApp_TOOLWallpaper::OnDisplayChange() {
    follow_.FollowLater(screen_);
    if (displayChangePending_) return;
    if (ui::HandlerDepth() > 1 || longWork_.Busy()) {
        displayChangePending_ = true;
        longWork_.WhenIdle([this] {
            displayChangePending_ = false;
            AskAboutDisplayChange();
        });
        return;
    }
    AskAboutDisplayChange();
}

void TApp_TOOLWallpaper::AskAboutDisplayChange() {
    MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST);
    const int answer = win::AskYesNo(kDisplayChangeQuestion);
    if (!createPage_) return;
    ui::Action& reload = createPage_->ActionFor(CreateCommand::FileReloadMonitorInfo);
    if (answer == IDYES) {
        // The reload runs even while its command is disabled (it is until a change).
        if (reload.onExecute) reload.onExecute();
        reload.SetEnabled(false);
        return;
    }
    createPage_->ActionFor(CreateCommand::FileSetWallpaper).SetEnabled(false);
    reload.SetEnabled(true);
}

// Everything is saved at once and the session may end. The pages stay as they are, so the
// window goes on working if another program cancels the end of the session. No box can
// wait now: what could not be saved is told at the next start.
BOOL TApp_TOOLWallpaper::OnQueryEndSession() {
    SaveEverything();
    saveFailures_.KeepForNextStart();
    return TRUE;
}

// The session ends: the long work stops where it is, everything is saved once more, and
// the program closes as soon as nothing waits on the stack (the system may end it first).
void TApp_TOOLWallpaper::OnEndSession(bool ending) {
    if (!ending) return;
    sessionEnded_ = true;
    EndOpenMenusAndPrompts();
    StopAndSave(true);
    PostMessageW(Handle(), WM_CLOSE, 0, 0);
}

// The tabs stay where they are and the pages take no input while long work holds the
// window; the pages' own commands follow their rules.
void TApp_TOOLWallpaper::OnBusyChanged() {
    const bool busy = longWork_.Busy();
    EnableWindow(pageControl_.Handle(), !busy);
    if (setPage_) setPage_->BusyChanged(busy);
    if (createPage_) createPage_->BusyChanged(busy);
}

void TApp_TOOLWallpaper::FormDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (!saved_) StopAndSave(true);
    // The menu bar belongs to a page: the window must not destroy it with itself.
    SetMenu(Handle(), nullptr);
    createPage_.reset();
    setPage_.reset();
    if (win::ApplicationWindow() == Handle()) win::SetApplicationWindow(nullptr);
    if (postQuitOnDestroy) PostQuitMessage(0);
}

}  // namespace tessera::app
