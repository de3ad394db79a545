// Following the monitors from the window: every "壁紙に設定" and every apply of the
// selection page is remembered with what each monitor shows; a display change makes the
// desktop again without asking (the question about the wallpaper image stays), and so does
// the start on other monitors; the options are in both pages' menus and in the settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "core/sets/follow_options.h"
#include "support/desktop_settings_guard.h"
#include "support/monitor_rig.h"
#include "support/watcher_lock.h"
#include "win/desktop/recipe_compose.h"
#include "win/desktop/registry.h"
#include "win/desktop/system_wallpaper.h"
#include "win/sets/set_folder.h"
#include "win/sets/set_recorder.h"
#include "win/system/background_start.h"
#include "win/system/logon_start.h"

namespace tessera::testing {
namespace {

using app::CreateCommand;
using app::PageCommand;

constexpr MonitorHandle kA = 1, kB = 2;
const std::vector<MonitorRig::Shown> kOne = {{kA, {0, 0, 1920, 1080}}};
const std::vector<MonitorRig::Shown> kTwo = {{kA, {0, 0, 1920, 1080}}, {kB, {-1280, 0, 0, 1024}}};

class FollowWindowTest : public MainWindowTest {
protected:
    // The creation page starts with the system's wallpaper composed on the rig's monitors.
    void SetUp() override {
        MainWindowTest::SetUp();
        const std::wstring shown = folder_.File(L"shown.bmp");
        WriteSamplePicture(shown, 160, 90, 7);
        win::ApplyWallpaper(shown, DisplayStyle::Stretch, kDesktopBackgroundRef, 0, 0);
    }
    win::SetFolder Sets() const { return win::SetFolder(folder_.File(L"tessera.sets")); }
    std::vector<win::StoredSet> Remembered() const {
        std::vector<std::wstring> problems;
        return Sets().ReadAll(problems);
    }
    // A set for the rig's monitors as they are now: the picture stretched on all of them.
    void RememberPicture(const std::wstring& picture) {
        const TMyScreen screen(rig_.Source());
        win::WallpaperImage wallpaper;
        wallpaper.Reset(screen, kDesktopBackgroundRef);
        ASSERT_TRUE(wallpaper.Compose(
            -1,
            {.source = PictureSource::File(picture), .params = {.Style = DisplayStyle::Stretch}},
            screen));
        const auto record = win::RecordSet(wallpaper.Document(), wallpaper.Bitmap(), screen,
                                           win::GetBackgroundColor());
        ASSERT_TRUE(record && win::WriteSetRecord(Sets(), *record));
    }
    // Counts the wallpapers the window registered while following.
    void CountFollows() {
        window_->Follow().onFollowed = [this](const win::FollowResult& result) {
            followed_.push_back(result.wallpaper);
        };
    }

    const DesktopSettingsGuard guard_;
    MonitorRig rig_;
    std::vector<std::wstring> followed_;
};

TEST_F(FollowWindowTest, SettingAWallpaperRemembersWhatEachMonitorShows) {
    rig_.Show(kTwo);
    app::TApp_TOOLWallpaperCreate& page = *Start(rig_.Source()).CreatePage();
    const std::wstring picture = folder_.File(L"写真.bmp");
    WriteSamplePicture(picture, 300, 200, 2);
    AnswerOpenFiles(dialogs_, {picture});
    RunCommand(page, CreateCommand::FileOpenBmp);
    ChooseInList(page.Layout().Controls().StyleList(), static_cast<int>(DisplayStyle::Stretch));
    RunCommand(page, CreateCommand::BmpRotate90);
    RunCommand(page, CreateCommand::BmpFlipH);
    ChooseInList(page.Layout().Controls().ApplyList(), 2);  // monitor 2 only
    AnswerSave(dialogs_, folder_.File(L"wallpaper.bmp"));
    const PublishWatch published(window_->Follow());
    RunCommand(page, CreateCommand::FileSetWallpaper);

    ASSERT_TRUE(published.WaitFor(1));
    ASSERT_EQ(Remembered().size(), 1u);
    const WallpaperSet set = Remembered()[0].set;
    ASSERT_EQ(set.monitors.size(), 2u);
    EXPECT_EQ(set.monitors[1].monitor.key, MonitorRig::KeyOf(kB));
    EXPECT_EQ(set.monitors[1].source.path, picture);
    EXPECT_EQ(set.monitors[1].params.Style, DisplayStyle::Stretch);
    // The recipe's source is the tab's picture, turned and mirrored as it was.
    win::Bitmap source;
    ASSERT_TRUE(win::LoadPictureSource(source, set.monitors[1].source, kWhite));
    EXPECT_TRUE(SamePixels(source, page.ActiveImagePage()->SourceImage()));
    // Monitor 1 shows the system's wallpaper as it was: pixels of unknown origin.
    EXPECT_EQ(set.monitors[0].source.kind, PictureSource::Kind::Pixels);
    EXPECT_EQ(Sets().Applied(), Remembered()[0].name);
}

TEST_F(FollowWindowTest, ApplyingOnTheSelectionPageRemembersThePreview) {
    rig_.Show(kTwo);
    app::TApp_TOOLWallpaper& window = Start(rig_.Source());
    const std::wstring picture = folder_.File(L"list.bmp");
    WriteSamplePicture(picture, 200, 100, 4);
    window.SelectPage(1);
    app::TApp_TOOLWallpaperSet& page = *window.SetPage();
    page.AddPath(picture);
    ASSERT_TRUE(Eventually([&] { return page.CurrentImage() == picture; }));
    const PublishWatch published(window.Follow());
    page.ActionFor(app::SetCommand::WallpaperSet).Execute();

    ASSERT_TRUE(published.WaitFor(1));
    ASSERT_EQ(Remembered().size(), 1u);
    const WallpaperSet set = Remembered()[0].set;
    ASSERT_EQ(set.monitors.size(), 2u);
    for (const RememberedMonitor& monitor : set.monitors) {
        EXPECT_EQ(monitor.source, PictureSource::File(picture));
        EXPECT_EQ(monitor.params.Style, DisplayStyle::Tile);
    }
}

// The question after the change is about the creation page's wallpaper image; the desktop
// is made for the new monitors whatever the answer, while the option is on.
TEST_F(FollowWindowTest, ADisplayChangeMakesTheDesktopAgainWithoutAsking) {
    rig_.Show(kTwo);
    const std::wstring picture = folder_.File(L"two.bmp");
    WriteSamplePicture(picture, 400, 300, 5);
    RememberPicture(picture);
    app::TApp_TOOLWallpaper& window = Start(rig_.Source());
    CountFollows();
    EXPECT_TRUE(followed_.empty());  // the start found the monitors of the set shown last

    rig_.Show(kOne);
    prompter_.Answer(IDNO);
    SendMessageW(window.Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
    ASSERT_TRUE(Eventually([&] { return followed_.size() == 1; }));
    EXPECT_EQ(ReadRawText(kDesktopKeyPath, L"Wallpaper"), followed_[0]);
    ASSERT_EQ(prompter_.Shown().size(), 1u);
    EXPECT_EQ(prompter_.Shown()[0].text, app::TApp_TOOLWallpaper::kDisplayChangeQuestion);

    // Off: the question only.
    window.CreatePage()->ActionFor(PageCommand::FollowMonitors).Execute();
    EXPECT_FALSE(window.SetPage()->ActionFor(PageCommand::FollowMonitors).Checked());
    rig_.Show(kTwo);
    prompter_.Answer(IDNO);
    SendMessageW(window.Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
    PumpMessages();
    EXPECT_EQ(prompter_.Shown().size(), 2u);
    EXPECT_EQ(ReadRawText(kDesktopKeyPath, L"Wallpaper"), followed_[0]);
    Close();
    EXPECT_NE(ReadFileBytes(settings_).find("[WALLPAPERFOLLOW_Option]\r\nFollowMonitors=0\r\n"),
              std::string::npos);
}

// A follow after a display change, held on its thread as it begins, and a wallpaper set
// meanwhile: the follow goes first and the set after it, so the set is what the desktop
// shows and what is remembered at the end.
TEST_F(FollowWindowTest, AWallpaperSetWhileAFollowRunsIsWhatStaysShown) {
    rig_.Show(kTwo);
    RememberPicture(folder_.File(L"shown.bmp"));
    app::TApp_TOOLWallpaper& window = Start(rig_.Source());
    CountFollows();
    const PublishWatch published(window.Follow());
    const win::UniqueKernelHandle begun(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    const win::UniqueKernelHandle release(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    window.Follow().onFollowStart = [&] {
        SetEvent(begun.get());
        WaitForSingleObject(release.get(), INFINITE);
    };
    struct Release {
        HANDLE event;
        ~Release() { SetEvent(event); }  // also when an assertion fails
    } const released{release.get()};

    rig_.Show(kOne);
    prompter_.Answer(IDYES);  // the creation page takes the new monitors
    SendMessageW(window.Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
    ASSERT_EQ(WaitForSingleObject(begun.get(), 10000), WAIT_OBJECT_0);
    app::TApp_TOOLWallpaperCreate& page = *window.CreatePage();
    const std::wstring picture = folder_.File(L"user.bmp");
    WriteSamplePicture(picture, 300, 200, 8);
    AnswerOpenFiles(dialogs_, {picture});
    RunCommand(page, CreateCommand::FileOpenBmp);
    page.ApplyMonitorImage(-1);
    const std::wstring set = folder_.File(L"set.bmp");
    AnswerSave(dialogs_, set);
    RunCommand(page, CreateCommand::FileSetWallpaper);
    SetEvent(release.get());

    ASSERT_TRUE(
        Eventually([&] { return followed_.size() == 1 && published.Results().size() == 1; }));
    EXPECT_EQ(ReadRawText(kDesktopKeyPath, L"Wallpaper"), set);
    const std::wstring applied = Sets().Applied();
    std::wstring remembered;
    for (const win::StoredSet& stored : Remembered()) {
        if (stored.name == applied) remembered = stored.set.monitors[0].source.path;
    }
    EXPECT_EQ(remembered, picture);
}

// On other monitors than those of the wallpaper shown last, the program's start makes the
// desktop first; the file it makes is not the user's and stays out of the image list. A
// damaged set is told once the window is up.
TEST_F(FollowWindowTest, TheStartFollowsTheMonitorsAndTellsOfDamagedSets) {
    rig_.Show(kTwo);
    const std::wstring picture = folder_.File(L"start.bmp");
    WriteSamplePicture(picture, 400, 300, 6);
    RememberPicture(picture);
    rig_.Show(kOne);
    RememberPicture(picture);
    const std::vector<win::StoredSet> sets = Remembered();
    ASSERT_EQ(sets.size(), 2u);
    const win::StoredSet& one = sets[0].set.monitors.size() == 1 ? sets[0] : sets[1];
    const std::wstring damaged = Sets().FileOf(one.name + L".set");
    WriteFileBytes(damaged, ReadFileBytes(damaged).substr(0, 200));
    rig_.Show(kTwo);
    Sets().SetApplied(L"another configuration");

    app::TApp_TOOLWallpaper& window = Start(rig_.Source());
    const auto wallpaper = ReadRawText(kDesktopKeyPath, L"Wallpaper");
    ASSERT_TRUE(wallpaper);
    EXPECT_TRUE(window.Follow().MadeWhileFollowing(*wallpaper));
    EXPECT_FALSE(Listed(*window.SetPage(), *wallpaper));
    ASSERT_TRUE(Eventually([&] { return !prompter_.Shown().empty(); }));
    EXPECT_EQ(
        prompter_.Shown()[0].text,
        damaged + L"\r壁紙セットが壊れているため使わずに削除しました (最後まで書かれていません)");
}

class RecordingStarter final : public win::BackgroundStarter {
public:
    bool Start(const std::wstring& program, const std::wstring& arguments) override {
        started.push_back(program + L" " + arguments);
        return true;
    }
    std::vector<std::wstring> started;
};

// The Run key's value is put back as it was, whatever the test did.
class RunValueGuard {
public:
    RunValueGuard() : saved_(win::LogonCommand(app::MonitorFollow::kLogonValue)) {}
    ~RunValueGuard() {
        if (saved_) {
            win::SetLogonCommand(app::MonitorFollow::kLogonValue, *saved_);
        } else {
            win::RemoveLogonCommand(app::MonitorFollow::kLogonValue);
        }
    }

private:
    std::optional<std::wstring> saved_;
};

TEST_F(FollowWindowTest, TheLogonStartRegistersTheWatcherBesideTheProgram) {
    const WatcherTestLock watchers;
    const RunValueGuard runValue;
    win::RemoveLogonCommand(app::MonitorFollow::kLogonValue);
    RecordingStarter starter;
    const win::ScopedBackgroundStarter scopedStarter(starter);
    app::TApp_TOOLWallpaper& window = Start();
    const std::wstring watcher = folder_.File(L"tessera-cli.exe");
    window.Follow().SetWatcherProgram(watcher);
    ui::Action& createOption = window.CreatePage()->ActionFor(PageCommand::FollowAtLogon);
    ui::Action& setOption = window.SetPage()->ActionFor(PageCommand::FollowAtLogon);
    EXPECT_FALSE(createOption.Checked());

    // Without the program beside: told, nothing registered.
    createOption.Execute();
    ASSERT_EQ(prompter_.Shown().size(), 1u);
    EXPECT_EQ(prompter_.Shown()[0].text,
              watcher + L"\rが見つからないため、ログオン時に起動できません");
    EXPECT_FALSE(createOption.Checked());
    EXPECT_FALSE(win::LogonCommand(app::MonitorFollow::kLogonValue));

    WriteFileBytes(watcher, "MZ");
    createOption.Execute();
    EXPECT_EQ(win::LogonCommand(app::MonitorFollow::kLogonValue),
              L"\"" + watcher + L"\" follow --watch");
    EXPECT_EQ(starter.started, std::vector<std::wstring>{watcher + L" follow --watch"});
    EXPECT_TRUE(createOption.Checked());
    EXPECT_TRUE(setOption.Checked());

    setOption.Execute();
    EXPECT_FALSE(win::LogonCommand(app::MonitorFollow::kLogonValue));
    EXPECT_FALSE(createOption.Checked());
}

TEST_F(FollowWindowTest, TheOptionsAreReadAndWrittenWithTheSettings) {
    WriteFileBytes(settings_, "[WALLPAPERFOLLOW_Option]\r\nFollowMonitors=0\r\nNewMonitor=1\r\n");
    app::TApp_TOOLWallpaper& window = Start();
    for (app::WallpaperPage* page :
         std::initializer_list<app::WallpaperPage*>{window.CreatePage(), window.SetPage()}) {
        EXPECT_FALSE(page->ActionFor(PageCommand::FollowMonitors).Checked());
        EXPECT_TRUE(page->ActionFor(PageCommand::FollowNewMonitors).Checked());
    }
    window.SetPage()->ActionFor(PageCommand::FollowNewMonitors).Execute();
    EXPECT_FALSE(window.CreatePage()->ActionFor(PageCommand::FollowNewMonitors).Checked());
    EXPECT_EQ(window.Follow().Options().newMonitors, NewMonitorContent::Background);
    Close();
    EXPECT_NE(ReadFileBytes(settings_).find("FollowMonitors=0\r\nNewMonitor=0\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace tessera::testing
