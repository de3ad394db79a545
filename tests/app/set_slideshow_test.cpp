// The selection page's slideshow: its commands ask the resident (here a script) on a worker
// and the status bar shows the answer; the dialog writes what it shows, refuses what the
// resident could not carry out, and the resident reloads.
#include <windows.h>

#include <gtest/gtest.h>

#include <mutex>

#include "app/set_page_fixture.h"
#include "app/slideshow/slideshow_dialog.h"
#include "support/windows_helpers.h"
#include "win/files/list_file.h"
#include "win/resident/slideshow_files.h"

namespace tessera::testing {
namespace {

using app::SetCommand;

// The resident as the page sees it: every request noted, "status" answered as running.
class ScriptedResident {
public:
    win::ResidentAnswer Answer(const win::ResidentRequest& request) {
        const std::lock_guard lock(mutex_);
        requests_.push_back(request.command);
        if (request.command != L"status") return {};
        return {.out = L"スライドショー: 実行中\n次の変更: 2026-12-14 08:30\nモニター 1: a.bmp\n"};
    }
    std::vector<std::wstring> Requests() {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    std::mutex mutex_;
    std::vector<std::wstring> requests_;
};

class SetSlideshowTest : public SetPageTest {
protected:
    app::TApp_TOOLWallpaperSet& StartWithResident() {
        app::TApp_TOOLWallpaperSet& page = StartPage();
        // The page asks what runs as it starts: that request goes to the test's files.
        EXPECT_TRUE(PumpUntil([&] { return !page.Slideshow().Busy(); }));
        page.Slideshow().answerFor = [this](const win::ResidentRequest& request) {
            return resident_.Answer(request);
        };
        return page;
    }
    // Handles messages until the page has asked `count` requests in all and is idle again,
    // its commands' states updated.
    void WaitForRequests(std::size_t count) {
        ASSERT_TRUE(PumpUntil(
            [&] { return resident_.Requests().size() >= count && !Page().Slideshow().Busy(); }));
        Page().PopupMenu_BmpListPopup();
    }

    ScriptedResident resident_;
};

// The list is stored where the slideshow reads it before the resident is asked; then the
// status bar tells what runs and when it changes next.
TEST_F(SetSlideshowTest, StartStoresTheListAndTheStatusBarShowsWhatRuns) {
    const std::wstring a = Bmp(L"a.bmp");
    const std::wstring b = Bmp(L"b.bmp");
    WriteListFile({a, b});
    app::TApp_TOOLWallpaperSet& page = StartWithResident();
    WaitUntilDone();
    WaitForRequests(0);
    ASSERT_TRUE(Run(SetCommand::SlideshowStart));
    WaitForRequests(2);
    EXPECT_EQ(resident_.Requests(), (std::vector<std::wstring>{L"start", L"status"}));
    TMyWStrings stored;
    ASSERT_TRUE(win::RestoreListFile(stored, win::SlideshowListPath(settings_)));
    EXPECT_EQ(Lines(stored), (std::vector<std::wstring>{a, b}));
    EXPECT_EQ(page.Status()->Text(), L"スライドショー: 実行中  次の変更: 2026-12-14 08:30");
    ASSERT_TRUE(Run(SetCommand::SlideshowNext));
    WaitForRequests(4);
    ASSERT_TRUE(Run(SetCommand::SlideshowStop));
    WaitForRequests(6);
    EXPECT_EQ(resident_.Requests(), (std::vector<std::wstring>{L"start", L"status", L"next",
                                                               L"status", L"stop", L"status"}));
}

// A wrong interval is told and the dialog stays; corrected, the settings are written with
// the folder chosen in the folder dialog, and the resident reloads them.
TEST_F(SetSlideshowTest, TheDialogRefusesAWrongIntervalAndWritesWhatItShows) {
    Bmp(L"a.bmp");
    StartWithResident();
    WaitUntilDone();
    WaitForRequests(0);
    dialogs_.Answer({.confirm = true, .folder = PathOf(L"photos\\")});
    app::TApp_SlideshowDialog::onShown = [&](app::TApp_SlideshowDialog& dialog) {
        dialog.SourceKind().SetSelectedIndex(1);
        dialog.SourceKind().onSelect();
        dialog.AddFolderButton().onClick();
        dialog.Every().SetText(L"5s");
        dialog.At().SetText(L"8:00,12:30");
        dialog.Order().SetSelectedIndex(1);
        dialog.HotkeyField(HotkeyAction::Next).SetText(L"Ctrl+Alt+Right");
        dialog.IconCheck().SetChecked(false);
        prompter_.onShow = [&](const win::PromptRequest&) {
            dialog.Every().SetText(L"15m");
            PostMessageW(dialog.Handle(), WM_COMMAND, IDOK, 0);
        };
        PostMessageW(dialog.Handle(), WM_COMMAND, IDOK, 0);
    };
    ASSERT_TRUE(Run(SetCommand::SlideshowSettings));
    app::TApp_SlideshowDialog::onShown = nullptr;
    prompter_.onShow = nullptr;
    WaitForRequests(2);
    EXPECT_EQ(NewPrompts(), (std::vector<std::wstring>{
                                L"間隔は 30s、15m、2h、1d のように数と単位 (s 秒、m 分、h 時間、d "
                                L"日) で、10s 以上 366d 以下です。"}));
    const auto read = win::ReadSlideshowSettings(win::SlideshowSettingsPath(settings_));
    ASSERT_TRUE(read && std::holds_alternative<SlideshowSettings>(*read));
    const auto& settings = std::get<SlideshowSettings>(*read);
    EXPECT_EQ(settings.sources, std::vector<std::wstring>{PathOf(L"photos")});
    EXPECT_EQ(settings.every, 15 * 60);
    EXPECT_EQ(settings.at, (std::vector<int>{8 * 60, 12 * 60 + 30}));
    EXPECT_EQ(settings.order, PictureOrder::Shuffle);
    EXPECT_EQ(HotkeyText(settings.HotkeyFor(HotkeyAction::Next)), L"Ctrl+Alt+Right");
    EXPECT_FALSE(settings.notificationIcon);
    EXPECT_EQ(resident_.Requests(), (std::vector<std::wstring>{L"reload", L"status"}));
}

}  // namespace
}  // namespace tessera::testing
