// The journey of a user whose monitors change: a wallpaper set on three monitors, the
// program (or tessera-cli follow) started on two of them, then on all three again. test.sh
// runs the steps one after the other with the same Wine prefix, step 1 and 3 on the layout
// `three` and step 2 on `left` (TESSERA_JOURNEY_STEP); what a step leaves for the next lies
// in the folder "journey" beside this program, which step 1 empties.
#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "core/compose.h"
#include "support/clipboard_lock.h"
#include "support/desktop_settings_guard.h"
#include "support/layouts.h"
#include "support/program_runs.h"
#include "win/desktop/tile_anchor.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/imaging/clipboard.h"
#include "win/imaging/image_files.h"

namespace tessera::testing {
namespace {

int Step() {
    const char* step = std::getenv("TESSERA_JOURNEY_STEP");
    return step ? std::atoi(step) : 0;
}

std::wstring JourneyFolder(const std::wstring& name) {
    return BesideTheProgram(L"journey\\" + name);
}

void RemoveFolder(const std::wstring& folder) {
    SHFILEOPSTRUCTW operation{};
    const std::wstring from = folder + L'\0';
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_NO_UI;
    SHFileOperationW(&operation);
}

// A fresh folder in step 1; the folder as step 1 left it afterwards.
std::wstring StepFolder(const std::wstring& name) {
    const std::wstring folder = JourneyFolder(name);
    if (Step() == 1) {
        RemoveFolder(folder);
        CreateDirectoryW(JourneyFolder(L"").c_str(), nullptr);
        EXPECT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    }
    return folder;
}

std::wstring RegisteredWallpaper() {
    return ReadRawText(kDesktopKeyPath, L"Wallpaper").value_or(L"");
}

// The file a system shows when the monitors of `madeOn` that are still there show their
// parts of `composed` and a monitor never seen the desktop colour. The monitors of `left`
// are the first two of `three`, in the same places.
win::Bitmap ExpectedFile(const win::Bitmap& composed, const char* madeOn) {
    const TMyScreen made(FindLayout(madeOn)->monitors);
    const TMyScreen now(CurrentLayout().monitors);
    win::Bitmap shown(now.DesktopWidth(), now.DesktopHeight());
    GdiFlush();
    for (int i = 0; i < now.MonitorCount(); ++i) {
        const Rect place = ScreenToWallpaperImage(now.Monitors(i).BoundsRect(), now);
        if (i >= made.MonitorCount()) {
            FillPixels(shown.Pixels(), place, win::ResolveColor(kDesktopBackgroundRef));
            continue;
        }
        CopyPixels(shown.Pixels(), place.TopLeft(), composed.Pixels(),
                   ScreenToWallpaperImage(made.Monitors(i).BoundsRect(), made));
    }
    win::Bitmap file;
    win::MakeWallpaperFileImage(file, shown, kDesktopBackgroundRef, now,
                                win::ChooseTileAnchor(L""));
    return file;
}

class JourneyTest : public MainWindowTest {
protected:
    void SetUp() override {
        if (Step() < 1 || Step() > 3) GTEST_SKIP() << "a step of the journey (test.sh)";
        MainWindowTest::SetUp();
    }
    const DesktopSettingsGuard guard_;
};

// Two pictures and a clipboard picture, one per monitor, set with "壁紙に設定".
void SetOnThree(app::TApp_TOOLWallpaperCreate& page, ScriptedDialogs& dialogs,
                const std::wstring& folder) {
    const std::wstring first = folder + L"\\picture1.bmp", second = folder + L"\\picture2.jpeg";
    WriteSamplePicture(first, 900, 600, 1);
    WriteSamplePicture(second, 300, 400, 2);
    AnswerOpenFiles(dialogs, {first, second});
    RunCommand(page, app::CreateCommand::FileOpenBmp);
    const ClipboardTestLock clipboard;
    win::CopyBitmapToClipboard(SamplePicture(500, 300, 3));
    ui::Action& paste = page.ActionFor(app::CreateCommand::EditPaste);
    ASSERT_TRUE(Eventually([&] { return paste.Enabled(); }));
    RunCommand(page, app::CreateCommand::EditPaste);
    ASSERT_EQ(page.Tabs().Count(), 3);
    const DisplayStyle styles[] = {DisplayStyle::Cover, DisplayStyle::Center,
                                   DisplayStyle::Stretch};
    for (int i = 0; i < 3; ++i) {
        SelectTab(page, i);
        ChooseInList(page.Layout().Controls().StyleList(), static_cast<int>(styles[i]));
        ChooseInList(page.Layout().Controls().ApplyList(), i + 1);
    }
    AnswerSave(dialogs, folder + L"\\set.bmp");
    RunCommand(page, app::CreateCommand::FileSetWallpaper);
}

TEST_F(JourneyTest, FromTheWindow) {
    const std::wstring folder = StepFolder(L"window");
    settings_ = folder + L"\\tessera.ini";
    listFile_ = folder + L"\\tessera.list";
    app::TApp_TOOLWallpaper& window = Start();
    const std::wstring sets = window.Follow().Folder().Path();
    switch (Step()) {
        case 1:
            SetOnThree(*window.CreatePage(), dialogs_, folder);
            ASSERT_TRUE(win::SaveImageFile(window.CreatePage()->Wallpaper().Bitmap(),
                                           folder + L"\\composed.bmp"));
            Close();  // waits for the set to be written
            ASSERT_TRUE(CopyFileW((folder + L"\\set.bmp").c_str(),
                                  (folder + L"\\first.bmp").c_str(), FALSE));
            break;
        case 2:
            // The start made the desktop for the two monitors left.
            ASSERT_TRUE(RegisteredWallpaper().starts_with(sets + L"\\"));
            EXPECT_TRUE(SamePixels(LoadedImage(RegisteredWallpaper()),
                                   ExpectedFile(LoadedImage(folder + L"\\composed.bmp"), "three")));
            break;
        case 3:
            ASSERT_TRUE(RegisteredWallpaper().starts_with(sets + L"\\"));
            EXPECT_EQ(ReadFileBytes(RegisteredWallpaper()), ReadFileBytes(folder + L"\\first.bmp"));
            break;
    }
    EXPECT_TRUE(prompter_.Shown().empty());
}

class CliJourneyTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (Step() < 1 || Step() > 3) GTEST_SKIP() << "a step of the journey (test.sh)";
    }
    // tessera-cli in a folder of its own, which holds its settings and sets.
    std::wstring CliFolder(const std::wstring& name) {
        const std::wstring folder = StepFolder(name);
        CopyFileW(BuiltProgram(L"src\\cli\\tessera-cli.exe").c_str(),
                  (folder + L"\\tessera-cli.exe").c_str(), FALSE);
        return folder;
    }
    ProgramRun Cli(const std::wstring& folder, const std::wstring& arguments) {
        return RunProgram(folder + L"\\tessera-cli.exe", arguments);
    }
    // A picture each for three monitors, or the first for all.
    ProgramRun Compose(const std::wstring& folder, bool onePerMonitor) {
        const std::wstring a = folder + L"\\a.bmp", b = folder + L"\\b.jpeg",
                           c = folder + L"\\c.png";
        WriteSamplePicture(a, 900, 600, 1);
        WriteSamplePicture(b, 300, 400, 2);
        WriteSamplePicture(c, 500, 300, 3);
        const std::wstring pictures =
            onePerMonitor ? L"--style fill --monitor 1 \"" + a +
                                L"\" --style center --background 10,20,30 --monitor 2 \"" + b +
                                L"\" --style stretch --monitor 3 \"" + c + L"\""
                          : L"--style fill \"" + a + L"\"";
        return Cli(folder, L"compose " + pictures + L" --output \"" + folder +
                               L"\\composed.bmp\" --set \"" + folder + L"\\set.bmp\"");
    }
    const DesktopSettingsGuard guard_;
};

TEST_F(CliJourneyTest, FollowComesBackToTheWallpaperOfEachConfiguration) {
    const std::wstring folder = CliFolder(L"cli");
    const std::wstring sets = folder + L"\\tessera.sets\\";
    if (Step() == 1) {
        const ProgramRun set = Compose(folder, true);
        ASSERT_EQ(set.exitCode, 0u) << Utf8(set.error);
        ASSERT_TRUE(
            CopyFileW((folder + L"\\set.bmp").c_str(), (folder + L"\\first.bmp").c_str(), FALSE));
        return;
    }
    const ProgramRun follow = Cli(folder, L"follow");
    ASSERT_EQ(follow.exitCode, 0u) << Utf8(follow.error);
    const std::wstring shown = RegisteredWallpaper();
    ASSERT_TRUE(shown.starts_with(sets));
    if (Step() == 2) {
        EXPECT_EQ(follow.out, L"記録した壁紙から合わせて設定しました: " + shown + L"\r\n");
        EXPECT_TRUE(SamePixels(LoadedImage(shown),
                               ExpectedFile(LoadedImage(folder + L"\\composed.bmp"), "three")));
    } else {
        EXPECT_EQ(follow.out, L"記録した壁紙を設定しました: " + shown + L"\r\n");
        EXPECT_EQ(ReadFileBytes(shown), ReadFileBytes(folder + L"\\first.bmp"));
    }
}

// Set on two monitors: on three, the monitor never seen shows the set's background.
TEST_F(CliJourneyTest, AMonitorNeverSeenShowsTheBackground) {
    const std::wstring folder = CliFolder(L"cli-left");
    if (Step() == 1) return;
    if (Step() == 2) {
        const ProgramRun set = Compose(folder, false);
        ASSERT_EQ(set.exitCode, 0u) << Utf8(set.error);
        return;
    }
    const ProgramRun follow = Cli(folder, L"follow");
    ASSERT_EQ(follow.exitCode, 0u) << Utf8(follow.error);
    EXPECT_TRUE(SamePixels(LoadedImage(RegisteredWallpaper()),
                           ExpectedFile(LoadedImage(folder + L"\\composed.bmp"), "left")));
}

}  // namespace
}  // namespace tessera::testing
