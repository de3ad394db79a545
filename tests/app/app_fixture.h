#pragma once
// What the UI tests of the main window share: a private settings file, scripted prompts,
// dialogs and keys, and a message pump.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/main_window.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_key_state.h"
#include "support/scripted_prompter.h"
#include "support/windows_helpers.h"
#include "win/dialogs/dialog_seam.h"
#include "win/system/handles.h"
#include "win/system/keys.h"
#include "win/system/prompts.h"

namespace tessera::testing {

// Main windows of tests in other processes would share the session's clipboard viewer
// chain with this one: one main window at a time, across processes. A main window reads
// the desktop settings as it starts, so it also waits for the tests that change them.
class MainWindowTestLock {
public:
    MainWindowTestLock();
    MainWindowTestLock(const MainWindowTestLock&) = delete;
    MainWindowTestLock& operator=(const MainWindowTestLock&) = delete;
    ~MainWindowTestLock();

private:
    win::UniqueKernelHandle mutex_;
    win::UniqueKernelHandle desktopSettings_;
};

// Handles messages until the creation page of the running test's main window has settled:
// it composes on threads of its own, and a user acts on what it shows after it has. The
// helpers that act as the user wait so after each action.
void SettleCreationPage();

class MainWindowTest : public ::testing::Test {
protected:
    // Where the tests' main windows keep what they could not save.
    static constexpr wchar_t kSaveFailureKey[] = L"Software\\TesseraTests";

    void SetUp() override;
    void TearDown() override;
    // Creates the main window with the test's settings file (and shows it), on the
    // system's monitors or the given ones.
    app::TApp_TOOLWallpaper& Start();
    app::TApp_TOOLWallpaper& Start(MonitorSource monitors);
    void Close();  // destroys the window as the user's closing would

    MainWindowTestLock lock_;
    TempFolder folder_;
    std::wstring settings_;
    std::wstring listFile_;
    ScriptedPrompter prompter_;
    ScriptedKeyState keys_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<win::ScopedPrompter> scopedPrompter_;
    std::unique_ptr<win::ScopedKeyState> scopedKeys_;
    std::unique_ptr<win::ScopedDialogRunner> scopedDialogs_;
    std::unique_ptr<app::TApp_TOOLWallpaper> window_;
};

}  // namespace tessera::testing
