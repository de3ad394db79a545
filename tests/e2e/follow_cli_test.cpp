// tessera-cli follow as a script and a logon would use it: a damaged set is told and never
// applied; the watcher follows a display change, runs once at a time and ends with the
// session.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/compose.h"
#include "support/desktop_settings_guard.h"
#include "support/program_runs.h"
#include "support/watcher_lock.h"
#include "support/windows_helpers.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/image_files.h"
#include "win/resident/resident_window.h"
#include "win/sets/set_folder.h"

namespace tessera::testing {
namespace {

// Checks the condition up to 200 times, 50 ms apart (about ten seconds), then once more, so a
// condition met during the last sleep still counts.
bool WithinTenSeconds(const std::function<bool()>& condition) {
    for (int i = 0; i < 200; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

// The wallpaper path registered for the desktop; empty when the value is missing.
std::wstring Registered() {
    return ReadRawText(kDesktopKeyPath, L"Wallpaper").value_or(L"");
}

// tessera-cli in a folder of its own (its settings and sets are there) with a wallpaper
// set and remembered for the monitors of now.
class FollowCliTest : public ::testing::Test {
protected:
    // Paints a 320 by 200 picture, red on the left half and blue on the right, then composes it
    // with --set, so that one set is stored before each test starts.
    void SetUp() override {
        ASSERT_TRUE(
            CopyFileW(BuiltProgram(L"src\\cli\\tessera-cli.exe").c_str(), cli_.c_str(), FALSE));
        win::Bitmap picture(320, 200);
        FillPixels(picture.Pixels(), {0, 0, 160, 200}, MakeRgb(200, 40, 40));
        FillPixels(picture.Pixels(), {160, 0, 320, 200}, MakeRgb(40, 40, 200));
        ASSERT_TRUE(win::SaveImageFile(picture, folder_.File(L"picture.bmp")));
        // Paths are quoted so that a folder with spaces stays one argument.
        const ProgramRun set = Cli(L"compose --style fit \"" + folder_.File(L"picture.bmp") +
                                   L"\" --set \"" + folder_.File(L"set.bmp") + L"\"");
        ASSERT_EQ(set.exitCode, 0u) << Utf8(set.error);
    }
    ProgramRun Cli(const std::wstring& arguments) { return RunProgram(cli_, arguments); }
    // Gives the file of the single stored set, or an empty string when there are none or more than
    // one. The tests assert on that empty string. Reading problems are ignored here.
    std::wstring SetFile() {
        std::vector<std::wstring> problems;
        const auto sets = sets_.ReadAll(problems);
        return sets.size() == 1 ? sets_.FileOf(sets[0].name + L".set") : std::wstring();
    }

    // Declared first, so it is built before the other members and destroyed after them. folder_
    // must stay above cli_ and sets_, because their initializers use it and members are
    // initialized in the order they are declared.
    const DesktopSettingsGuard guard_;
    TempFolder folder_;
    std::wstring cli_ = folder_.File(L"tessera-cli.exe");
    win::SetFolder sets_{folder_.File(L"tessera.sets")};
};

TEST_F(FollowCliTest, ADamagedSetIsToldAndNeverApplied) {
    const std::wstring setFile = SetFile();
    ASSERT_FALSE(setFile.empty());
    // Cuts the stored set down to its first 300 bytes, so the set is damaged and incomplete.
    WriteFileBytes(setFile, ReadFileBytes(setFile).substr(0, 300));
    const std::wstring before = Registered();

    const ProgramRun follow = Cli(L"follow");
    // The damaged set ends the run with exit code 1. The wallpaper stays as it was, and the set
    // file no longer exists.
    EXPECT_EQ(follow.exitCode, 1u);
    EXPECT_EQ(follow.error, L"tessera-cli: " + setFile +
                                L"\r\n壁紙セットが壊れているため使わずに削除しました "
                                L"(最後まで書かれていません)\r\n"
                                L"tessera-cli: 記録された壁紙セットがありません\r\n");
    EXPECT_EQ(Registered(), before);
    EXPECT_EQ(GetFileAttributesW(setFile.c_str()), INVALID_FILE_ATTRIBUTES);
}

// Each of these argument lists must be refused with exit code 2 and some error text.
TEST_F(FollowCliTest, RefusesWhatItDoesNotTake) {
    for (const wchar_t* arguments :
         {L"follow picture.bmp", L"follow --new-monitor left", L"follow --watch=1"}) {
        const ProgramRun run = Cli(arguments);
        EXPECT_EQ(run.exitCode, 2u) << Utf8(arguments);
        EXPECT_FALSE(run.error.empty()) << Utf8(arguments);
    }
}

TEST_F(FollowCliTest, TheWatcherFollowsAChangeRunsOnceAndEndsWithTheSession) {
    const WatcherTestLock watchers;
    // Started with folder_ as its working folder, where its settings and sets are.
    const win::UniqueKernelHandle watcher = StartProgram(cli_, L"follow --watch", folder_.Path());
    ASSERT_TRUE(watcher);
    HWND window = nullptr;
    // The window is assigned inside the lambda, so once the wait succeeds it holds the first
    // window of that class found anywhere on the desktop.
    ASSERT_TRUE(WithinTenSeconds([&] {
        return (window = FindWindowW(win::ResidentWindow::kClassName, nullptr)) != nullptr;
    }));
    EXPECT_FALSE(IsWindowVisible(window));

    // A second watcher does not start alongside the first. It reports the one already running and
    // exits with 0.
    const ProgramRun second = Cli(L"follow --watch");
    EXPECT_EQ(second.exitCode, 0u);
    EXPECT_EQ(second.error, L"tessera-cli: 常駐プログラムはすでに動いています\r\n");

    // Meanwhile another wallpaper was shown for other monitors; then the monitors changed.
    ASSERT_TRUE(sets_.SetApplied(L"other monitors"));
    // Clears the wallpaper and writes the change to the user profile, so Registered no longer
    // names a set file.
    SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, const_cast<wchar_t*>(L""), SPIF_UPDATEINIFILE);
    // The lParam packs 1920 by 1080; the watcher must answer by registering a file inside the set
    // folder.
    PostMessageW(window, WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
    EXPECT_TRUE(WithinTenSeconds([&] { return Registered().starts_with(sets_.Path() + L"\\"); }))
        << Utf8(Registered());

    // The watcher must allow the logoff, then end within ten seconds with exit code 0 once told
    // that the session ends.
    EXPECT_EQ(SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    ASSERT_EQ(WaitForSingleObject(watcher.get(), 10000), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    GetExitCodeProcess(watcher.get(), &exitCode);
    EXPECT_EQ(exitCode, 0u);
}

}  // namespace
}  // namespace tessera::testing
