/*
 * Implements the shared fixture of the main-window UI tests. SetUp installs the text services and
 * the scripted prompter, key state and dialog runner, and places the settings and list files in a
 * temporary folder. Start creates and shows the window and records it for SettleCreationPage.
 * TearDown first destroys the window and pumps its remaining messages, then removes the scripted
 * objects the window may still call, in the reverse order of installation.
 */
#include "app/app_fixture.h"

#include <commctrl.h>

#include "app/save_failures.h"
#include "app/version_dialog.h"
#include "support/desktop_settings_guard.h"
#include "win/desktop/monitors.h"
#include "win/desktop/registry.h"
#include "win/text/text_file.h"

namespace tessera::testing {

MainWindowTestLock::MainWindowTestLock()
    : mutex_(CreateMutexW(nullptr, FALSE, L"TesseraMainWindowTests")),
      desktopSettings_(CreateMutexW(nullptr, FALSE, kDesktopSettingsMutex)) {
    // Every MainWindowTestLock takes the two mutexes in the same order and releases them in
    // reverse, so two processes cannot each hold one and wait for the other. A mutex left by a
    // process that ended while holding it is still acquired, as the wait returns WAIT_ABANDONED.
    if (mutex_) WaitForSingleObject(mutex_.get(), INFINITE);
    if (desktopSettings_) WaitForSingleObject(desktopSettings_.get(), INFINITE);
}

MainWindowTestLock::~MainWindowTestLock() {
    if (desktopSettings_) ReleaseMutex(desktopSettings_.get());
    if (mutex_) ReleaseMutex(mutex_.get());
}

void MainWindowTest::SetUp() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    win::InstallTextServices();
    settings_ = folder_.File(L"tessera.ini");
    listFile_ = folder_.File(L"tessera.list");
    // A window destroyed without a close keeps its failed saves for the next start: what
    // another test's window kept must not be told to this one.
    win::DeleteRegValue(HKEY_CURRENT_USER, kSaveFailureKey, app::SaveFailures::kValueName);
    scopedPrompter_ = std::make_unique<win::ScopedPrompter>(prompter_);
    scopedKeys_ = std::make_unique<win::ScopedKeyState>(keys_);
    scopedDialogs_ = std::make_unique<win::ScopedDialogRunner>(dialogs_);
}

namespace {

// Set by Start and cleared in TearDown, so SettleCreationPage returns at once when no window runs.
const app::TApp_TOOLWallpaper* runningWindow = nullptr;

}  // namespace

void SettleCreationPage() {
    PumpUntil([] {
        const app::TApp_TOOLWallpaperCreate* page =
            runningWindow ? runningWindow->CreatePage() : nullptr;
        // Pumping stops when there is no window, the window has no creation page, or the page
        // reports Settled.
        return !page || page->Settled();
    });
}

void MainWindowTest::TearDown() {
    app::ReleaseVersionInfoDialog();
    // Cleared before the window is destroyed, so a pump during destruction never reaches a freed
    // window.
    runningWindow = nullptr;
    window_.reset();
    // Messages caused by destruction are handled while the scripted objects are still installed.
    PumpMessages();
    scopedDialogs_.reset();
    scopedKeys_.reset();
    scopedPrompter_.reset();
}

app::TApp_TOOLWallpaper& MainWindowTest::Start() {
    return Start(win::EnumerateMonitors);
}

app::TApp_TOOLWallpaper& MainWindowTest::Start(MonitorSource monitors) {
    window_ = std::make_unique<app::TApp_TOOLWallpaper>(std::move(monitors));
    runningWindow = window_.get();
    // The test's window must not post WM_QUIT when destroyed, since the test's pumping continues
    // afterwards.
    window_->postQuitOnDestroy = false;
    window_->SetSettingsFileName(settings_);
    window_->SetListFileName(listFile_);
    window_->SetSaveFailureKey(kSaveFailureKey);
    // EXPECT rather than ASSERT: a failed creation is reported, but Show and the pump still run.
    EXPECT_TRUE(window_->Create());
    window_->Show();
    PumpMessages();
    return *window_;
}

void MainWindowTest::Close() {
    // Sent, not posted, so the close handling runs before SendMessageW returns; the pump then
    // handles what it posted.
    SendMessageW(window_->Handle(), WM_CLOSE, 0, 0);
    PumpMessages();
}

}  // namespace tessera::testing
