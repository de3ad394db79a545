// The slideshow as a user or a script drives it from outside, on every layout (three monitors
// included): tessera-cli sets it up and steps it through the resident it starts, or on the
// stored files when none runs; the pictures come in their order, a damaged file is passed
// over and named, "previous" goes back to exactly what was shown, pause and stop hold, and a
// resident that was ended and started again goes on with the same shuffled bag.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/compose.h"
#include "support/desktop_settings_guard.h"
#include "support/program_runs.h"
#include "support/watcher_lock.h"
#include "support/windows_helpers.h"
#include "win/desktop/monitors.h"
#include "win/desktop/tile_anchor.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/image_files.h"
#include "win/resident/resident_instance.h"
#include "win/resident/resident_window.h"

namespace tessera::testing {
namespace {

constexpr int kPictures = 8;

Color ColorOf(int picture) {
    return MakeRgb(static_cast<std::uint8_t>(30 * picture),
                   static_cast<std::uint8_t>(200 - 20 * picture),
                   static_cast<std::uint8_t>(90 + 15 * picture));
}

// "モニター N: path" lines: the file names, by monitor.
std::vector<std::wstring> Shown(const std::wstring& out) {
    std::vector<std::wstring> names;
    std::size_t at = 0;
    while ((at = out.find(L": ", at)) != std::wstring::npos) {
        const std::size_t end = out.find(L"\r\n", at);
        const std::wstring path = out.substr(at + 2, end - at - 2);
        names.push_back(path.substr(path.rfind(L'\\') + 1));
        at = end;
    }
    return names;
}

std::wstring Picture(int number) {
    return L"写真" + std::to_wstring(number) + L".png";
}

// The resident's process, found by its window.
win::UniqueKernelHandle ResidentProcess() {
    const HWND window = FindWindowW(win::ResidentWindow::kClassName, nullptr);
    DWORD id = 0;
    if (window) GetWindowThreadProcessId(window, &id);
    return win::UniqueKernelHandle(id ? OpenProcess(SYNCHRONIZE, FALSE, id) : nullptr);
}

// What the desktop shows at the middle of each monitor: the wallpaper file as the system
// tiles it, from the desktop's corner or the primary monitor's.
std::vector<Color> ShownColors(const TMyScreen& screen) {
    const std::wstring file = ReadRawText(kDesktopKeyPath, L"Wallpaper").value_or(L"");
    win::Bitmap image;
    if (!win::LoadImageFile(image, file)) return {};
    const bool fromDesktop = win::ChooseTileAnchor(L"") == TileAnchor::Desktop;
    const int width = image.Width(), height = image.Height();
    std::vector<Color> colors;
    for (const TMyMonitor& monitor : screen.MonitorList()) {
        const Rect bounds = monitor.BoundsRect();
        int x = (bounds.left + bounds.right) / 2, y = (bounds.top + bounds.bottom) / 2;
        if (fromDesktop) {
            x -= screen.DesktopRect().left;
            y -= screen.DesktopRect().top;
        }
        const std::uint8_t* p =
            image.Pixels().At((x % width + width) % width, (y % height + height) % height);
        colors.push_back(MakeRgb(p[2], p[1], p[0]));
    }
    return colors;
}

// tessera-cli and tessera-watch in a folder of their own, with a folder of pictures whose
// natural order is 写真1, a damaged 写真1b, 写真2 ... 写真8.
class SlideshowCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const wchar_t* program :
             {L"src\\cli\\tessera-cli.exe", L"src\\watch\\tessera-watch.exe"}) {
            const std::wstring name =
                std::wstring(program).substr(std::wstring(program).rfind(L'\\') + 1);
            ASSERT_TRUE(
                CopyFileW(BuiltProgram(program).c_str(), folder_.File(name).c_str(), FALSE));
        }
        ASSERT_TRUE(CreateDirectoryW(pictures_.c_str(), nullptr));
        for (int i = 1; i <= kPictures; ++i) {
            win::Bitmap picture(64, 48);
            FillPixels(picture.Pixels(), {0, 0, 64, 48}, ColorOf(i));
            ASSERT_TRUE(win::SaveImageFile(picture, pictures_ + L"\\" + Picture(i)));
        }
        WriteFileBytes(pictures_ + L"\\写真1b.jpg", "not a picture");
    }
    void TearDown() override {
        if (const auto process = ResidentProcess()) {
            PostMessageW(FindWindowW(win::ResidentWindow::kClassName, nullptr), WM_CLOSE, 0, 0);
            WaitForSingleObject(process.get(), 30'000);
        }
    }
    ProgramRun Cli(const std::wstring& arguments) {
        return RunProgram(folder_.File(L"tessera-cli.exe"), arguments);
    }
    // Ends the resident as taskkill does, and waits for it.
    void EndResident() {
        const auto process = ResidentProcess();
        ASSERT_TRUE(process);
        PostMessageW(FindWindowW(win::ResidentWindow::kClassName, nullptr), WM_CLOSE, 0, 0);
        ASSERT_EQ(WaitForSingleObject(process.get(), 30'000), WAIT_OBJECT_0);
    }

    const WatcherTestLock watchers_;
    const DesktopSettingsGuard desktop_;
    TempFolder folder_;
    const std::wstring pictures_ = folder_.File(L"写真");
    const TMyScreen screen_{win::EnumerateMonitors};
    const int monitors_ = screen_.MonitorCount();
};

TEST_F(SlideshowCliTest, ShowsStepsGoesBackPausesAndStopsThroughTheResident) {
    const ProgramRun setup = Cli(L"slideshow --from \"" + pictures_ + L"\" --every 1h");
    ASSERT_EQ(setup.exitCode, 0u) << Utf8(setup.error);
    std::vector<std::wstring> first, colors;
    std::vector<Color> expected;
    for (int i = 1; i <= monitors_; ++i) {
        first.push_back(Picture(i));
        expected.push_back(ColorOf(i));
    }
    EXPECT_EQ(Shown(setup.out), first);
    EXPECT_EQ(ShownColors(screen_), expected);
    const auto resident = ResidentProcess();
    ASSERT_TRUE(resident);  // started for the slideshow, listening before the setup returned

    const ProgramRun status = Cli(L"status");
    EXPECT_TRUE(status.out.starts_with(L"スライドショー: 実行中\r\n次の変更: "))
        << Utf8(status.out);

    const ProgramRun next = Cli(L"next");
    ASSERT_EQ(next.exitCode, 0u) << Utf8(next.error);
    // Told by the step that came to it: the setup's on several monitors, else the next one.
    EXPECT_EQ(setup.error + next.error,
              L"tessera-cli: 読み込めない画像を飛ばしました: " + pictures_ + L"\\写真1b.jpg\r\n");
    const std::vector<std::wstring> second = Shown(next.out);
    for (const std::wstring& name : second)
        EXPECT_EQ(std::count(first.begin(), first.end(), name), 0) << Utf8(name);
    if (monitors_ >= 2) {
        std::vector<std::wstring> oneChanged = second;
        const ProgramRun monitor2 = Cli(L"next --monitor 2");
        ASSERT_EQ(monitor2.exitCode, 0u) << Utf8(monitor2.error);
        oneChanged[1] = Picture(2 * monitors_ + 1);
        EXPECT_EQ(Shown(monitor2.out), oneChanged);
        EXPECT_EQ(Shown(Cli(L"previous").out), second);
    }
    EXPECT_EQ(Shown(Cli(L"previous").out), first);
    EXPECT_EQ(ShownColors(screen_), expected);

    EXPECT_EQ(Cli(L"pause").out, L"スライドショーを一時停止しました\r\n");
    EXPECT_TRUE(Cli(L"status").out.starts_with(L"スライドショー: 一時停止中\r\nモニター 1: "));
    EXPECT_EQ(Cli(L"resume").out, L"スライドショーを再開しました\r\n");

    EXPECT_EQ(Cli(L"slideshow --stop").out, L"スライドショーを終了しました\r\n");
    EXPECT_EQ(WaitForSingleObject(resident.get(), 30'000), WAIT_OBJECT_0);  // nothing left to do
    EXPECT_TRUE(Cli(L"status").out.starts_with(L"スライドショー: 停止中\r\n"));
    EXPECT_EQ(ShownColors(screen_), expected);  // the wallpaper stays
}

TEST_F(SlideshowCliTest, WithoutTheResidentTheCommandsActOnTheStoredFiles) {
    ASSERT_EQ(Cli(L"slideshow --from \"" + pictures_ + L"\"").exitCode, 0u);
    EndResident();
    EXPECT_TRUE(Cli(L"status").out.starts_with(
        L"スライドショー: 実行中 (常駐していません)\r\nモニター 1: "));
    const ProgramRun next = Cli(L"next");
    ASSERT_EQ(next.exitCode, 0u) << Utf8(next.error);
    EXPECT_EQ(Shown(next.out).front(), Picture(monitors_ + 1));
    EXPECT_EQ(Cli(L"pause").exitCode, 0u);
    EXPECT_TRUE(Cli(L"status").out.starts_with(L"スライドショー: 一時停止中\r\n"));
    EXPECT_EQ(Cli(L"resume").exitCode, 0u);
    EXPECT_EQ(Shown(Cli(L"previous").out).front(), Picture(1));
}

// A round of the shuffled bag shows every picture once, whether the resident ran all along
// or was ended and started again in between.
TEST_F(SlideshowCliTest, TheShuffledBagGoesOnAfterTheResidentRestarts) {
    const ProgramRun setup = Cli(L"slideshow --from \"" + pictures_ + L"\" --order shuffle");
    ASSERT_EQ(setup.exitCode, 0u) << Utf8(setup.error);
    std::vector<std::wstring> drawn = Shown(setup.out);
    EndResident();
    ASSERT_TRUE(win::StartResident(folder_.File(L"tessera-watch.exe"), L"--slideshow"));
    while (drawn.size() < kPictures) {
        const ProgramRun next = Cli(L"next");
        ASSERT_EQ(next.exitCode, 0u) << Utf8(next.error);
        const std::vector<std::wstring> shown = Shown(next.out);
        drawn.insert(drawn.end(), shown.begin(), shown.end());
    }
    drawn.resize(kPictures);
    EXPECT_EQ(std::set<std::wstring>(drawn.begin(), drawn.end()).size(), drawn.size());
}

TEST_F(SlideshowCliTest, RefusesABadDurationModeOrMonitor) {
    for (const wchar_t* arguments :
         {L"slideshow --every 5s", L"slideshow --monitors diagonal", L"slideshow --order random",
          L"next --monitor 0", L"pause now"}) {
        const ProgramRun run = Cli(arguments);
        EXPECT_EQ(run.exitCode, 2u) << Utf8(arguments);
        EXPECT_FALSE(run.error.empty()) << Utf8(arguments);
    }
    ASSERT_EQ(Cli(L"slideshow --from \"" + pictures_ + L"\"").exitCode, 0u);
    const ProgramRun beyond = Cli(L"next --monitor " + std::to_wstring(monitors_ + 1));
    EXPECT_EQ(beyond.exitCode, 2u);
    EXPECT_EQ(beyond.error, L"tessera-cli: モニター " + std::to_wstring(monitors_ + 1) +
                                L" はありません (モニターは " + std::to_wstring(monitors_) +
                                L" 台です)\r\n");
}

}  // namespace
}  // namespace tessera::testing
