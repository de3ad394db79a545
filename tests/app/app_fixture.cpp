#include "app/app_fixture.h"

#include <commctrl.h>

#include "app/version_dialog.h"
#include "win/text/text_file.h"

namespace tessera::testing {

MainWindowTestLock::MainWindowTestLock()
    : mutex_(CreateMutexW(nullptr, FALSE, L"TesseraMainWindowTests")) {
    if (mutex_) WaitForSingleObject(mutex_, INFINITE);
}

MainWindowTestLock::~MainWindowTestLock() {
    if (!mutex_) return;
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
}

void MainWindowTest::SetUp() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    win::InstallTextServices();
    settings_ = folder_.File(L"tessera.ini");
    scopedPrompter_ = std::make_unique<win::ScopedPrompter>(prompter_);
    scopedKeys_ = std::make_unique<win::ScopedKeyState>(keys_);
    scopedDialogs_ = std::make_unique<win::ScopedDialogRunner>(dialogs_);
}

void MainWindowTest::TearDown() {
    app::ReleaseVersionInfoDialog();
    window_.reset();
    PumpMessages();
    scopedDialogs_.reset();
    scopedKeys_.reset();
    scopedPrompter_.reset();
}

app::TApp_TOOLWallpaper& MainWindowTest::Start() {
    window_ = std::make_unique<app::TApp_TOOLWallpaper>();
    window_->postQuitOnDestroy = false;
    window_->SetSettingsFileName(settings_);
    EXPECT_TRUE(window_->Create());
    window_->Show();
    PumpMessages();
    return *window_;
}

void MainWindowTest::Close() {
    SendMessageW(window_->Handle(), WM_CLOSE, 0, 0);
    PumpMessages();
}

}  // namespace tessera::testing
