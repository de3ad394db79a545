// Remembered sets on disk and following the monitors with them, on monitors a rig plugs in
// and out: the wallpaper set for three monitors comes back pixel for pixel, monitors seen
// before show their parts on other configurations, a monitor never seen shows the set's
// background (or the primary's recipe), a new resolution draws the recipe again, a
// clipboard picture survives, and a damaged set is removed, told and never applied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/create_helpers.h"
#include "core/compose.h"
#include "support/desktop_settings_guard.h"
#include "support/monitor_rig.h"
#include "support/windows_helpers.h"
#include "win/desktop/recipe_compose.h"
#include "win/desktop/system_wallpaper.h"
#include "win/desktop/tile_anchor.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/desktop/wallpaper_image.h"
#include "win/imaging/image_files.h"
#include "win/sets/follow.h"
#include "win/sets/publish.h"

namespace tessera::testing {
namespace {

using Outcome = win::FollowResult::Outcome;

constexpr MonitorHandle kA = 1, kB = 2, kC = 3;
const std::vector<MonitorRig::Shown> kThree = {
    {kA, {0, 0, 1920, 1080}}, {kB, {-1280, 0, 0, 1024}}, {kC, {0, -768, 1024, 0}}};
const std::vector<MonitorRig::Shown> kLeft = {{kA, {0, 0, 1920, 1080}}, {kB, {-1280, 0, 0, 1024}}};

class FollowSetsTest : public ::testing::Test {
protected:
    FollowSetsTest() : sets_(folder_.File(L"tessera.sets")) {
        picture_ = folder_.File(L"photo.bmp");
        WriteSamplePicture(picture_, 800, 500, 1);
        settings_.anchor = win::ChooseTileAnchor(L"");
    }

    // A wallpaper on the rig's monitors: the photo filling A, a blank picture centred on
    // B and, on C when it is there, a picture that has no file (a clipboard's).
    win::WallpaperImage Compose(const TMyScreen& screen) {
        win::WallpaperImage wallpaper;
        wallpaper.Reset(screen, kDesktopBackgroundRef, kWhite);
        EXPECT_TRUE(wallpaper.Compose(0, PhotoRecipe(), screen));
        EXPECT_TRUE(wallpaper.Compose(
            1,
            {.source = PictureSource::Blank(MakeRgb(200, 30, 90), {300, 300}),
             .params = {.Style = DisplayStyle::Center, .BackgroundColor = MakeRgb(0, 90, 0)}},
            screen));
        if (screen.MonitorCount() > 2) {
            win::Bitmap pasted;
            win::ComposeWallpaper(pasted, SamplePicture(640, 480, 3),
                                  {.Style = DisplayStyle::Stretch}, screen);
            wallpaper.Show(2, {.source = PictureSource::Pixels()}, pasted, screen);
        }
        return wallpaper;
    }
    MonitorRecipe PhotoRecipe() const {
        return {.source = PictureSource::File(picture_),
                .params = {.Style = DisplayStyle::Cover, .BackgroundColor = kDesktopBackgroundRef}};
    }

    // As "壁紙に設定" does: the file written, registered and remembered.
    std::string SetAndRemember(const win::WallpaperImage& wallpaper, const TMyScreen& screen) {
        const std::wstring file = folder_.File(L"wallpaper.bmp");
        const win::PublishResult result =
            win::Publish(wallpaper.Document(), wallpaper.Bitmap(), screen,
                         {.target = win::FileImageTarget{.path = file, .anchor = settings_.anchor},
                          .sets = sets_,
                          .ticket = win::PublishTicket::Take()});
        EXPECT_EQ(result.outcome, win::PublishResult::Outcome::Published);
        EXPECT_EQ(result.memory, win::PublishResult::Memory::Remembered);
        return ReadFileBytes(file);
    }

    win::FollowResult Follow(const std::vector<MonitorRig::Shown>& monitors,
                             win::FollowWhen when = win::FollowWhen::OnChange) {
        rig_.Show(monitors);
        screen_.Refresh();
        return win::FollowMonitors(sets_, screen_, settings_, when, win::PublishTicket::Take());
    }

    // The registered file read back as the composed wallpaper image it was made from.
    win::Bitmap Shown(const win::FollowResult& result) {
        EXPECT_EQ(ReadRawText(kDesktopKeyPath, L"Wallpaper"), result.wallpaper);
        return LoadedImage(result.wallpaper);
    }
    win::Bitmap FileImage(const win::Bitmap& composed) {
        win::Bitmap file;
        win::MakeWallpaperFileImage(file, composed, win::GetBackgroundColor(), screen_,
                                    settings_.anchor);
        return file;
    }
    // The part of a monitor of `from` (made on `on`) placed where the monitor is on the
    // screen of the moment.
    void CopyPart(win::Bitmap& to, const win::Bitmap& from, const TMyScreen& on,
                  MonitorHandle monitor) {
        const auto place = [monitor](const TMyScreen& screen) {
            for (const TMyMonitor& m : screen.MonitorList()) {
                if (m.Handle() == monitor) return ScreenToWallpaperImage(m.BoundsRect(), screen);
            }
            return Rect{};
        };
        GdiFlush();
        CopyPixels(to.Pixels(), place(screen_).TopLeft(), from.Pixels(), place(on));
    }

    DesktopSettingsGuard guard_;
    MonitorRig rig_;
    TMyScreen screen_{rig_.Source()};
    TempFolder folder_;
    win::SetFolder sets_;
    win::FollowSettings settings_;
    std::wstring picture_;
};

TEST_F(FollowSetsTest, ComesBackPixelForPixelAfterAnotherConfiguration) {
    rig_.Show(kThree);
    const TMyScreen three(rig_.Source());
    const win::WallpaperImage wallpaper = Compose(three);
    const std::string first = SetAndRemember(wallpaper, three);

    const win::FollowResult onLeft = Follow(kLeft);
    ASSERT_EQ(onLeft.outcome, Outcome::Applied);
    EXPECT_FALSE(onLeft.exact);
    win::Bitmap expected(screen_.DesktopWidth(), screen_.DesktopHeight());
    CopyPart(expected, wallpaper.Bitmap(), three, kA);
    CopyPart(expected, wallpaper.Bitmap(), three, kB);
    EXPECT_TRUE(SamePixels(Shown(onLeft), FileImage(expected)));
    EXPECT_EQ(Follow(kLeft).outcome, Outcome::AlreadyShown);

    const win::FollowResult again = Follow(kThree);
    ASSERT_EQ(again.outcome, Outcome::Applied);
    EXPECT_TRUE(again.exact);
    EXPECT_TRUE(again.problems.empty());
    EXPECT_EQ(ReadFileBytes(again.wallpaper), first);  // the clipboard picture too
    // Only the file of the configuration shown is kept.
    EXPECT_EQ(GetFileAttributesW(onLeft.wallpaper.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FollowSetsTest, ShowsTheBackgroundOrThePrimarysRecipeOnAMonitorNeverSeen) {
    rig_.Show(kLeft);
    const TMyScreen left(rig_.Source());
    const win::WallpaperImage wallpaper = Compose(left);
    SetAndRemember(wallpaper, left);
    const Color background = win::GetBackgroundColor();

    for (const NewMonitorContent content :
         {NewMonitorContent::Background, NewMonitorContent::PrimaryRecipe}) {
        settings_.newMonitors = content;
        const win::FollowResult result = Follow(kThree, win::FollowWhen::Always);
        ASSERT_EQ(result.outcome, Outcome::Applied);
        win::Bitmap expected(screen_.DesktopWidth(), screen_.DesktopHeight());
        CopyPart(expected, wallpaper.Bitmap(), left, kA);
        CopyPart(expected, wallpaper.Bitmap(), left, kB);
        const Rect c = ScreenToWallpaperImage(kThree[2].bounds, screen_);
        GdiFlush();
        if (content == NewMonitorContent::Background) {
            FillPixels(expected.Pixels(), c, background);
        } else {
            win::Bitmap onC;
            ASSERT_TRUE(win::ComposeRecipe(onC, PhotoRecipe(),
                                           TMyScreen(std::vector<Rect>{{0, 0, 1024, 768}})));
            CopyPixels(expected.Pixels(), c.TopLeft(), onC.Pixels(), {0, 0, 1024, 768});
        }
        EXPECT_TRUE(SamePixels(Shown(result), FileImage(expected))) << static_cast<int>(content);
    }
}

// A new resolution draws the photo's recipe again; without the photo, its part is stretched
// to fill the monitor.
TEST_F(FollowSetsTest, DrawsAMonitorAgainAtItsNewResolution) {
    rig_.Show(kLeft);
    const TMyScreen left(rig_.Source());
    const win::WallpaperImage wallpaper = Compose(left);
    SetAndRemember(wallpaper, left);
    const std::vector<MonitorRig::Shown> larger = {{kA, {0, 0, 2560, 1440}},
                                                   {kB, {-1280, 0, 0, 1024}}};
    const TMyScreen alone(std::vector<Rect>{{0, 0, 2560, 1440}});

    const win::FollowResult redrawn = Follow(larger);
    ASSERT_EQ(redrawn.outcome, Outcome::Applied);
    win::Bitmap expected(screen_.DesktopWidth(), screen_.DesktopHeight());
    CopyPart(expected, wallpaper.Bitmap(), left, kB);
    win::Bitmap onA;
    ASSERT_TRUE(win::ComposeRecipe(onA, PhotoRecipe(), alone));
    GdiFlush();
    CopyPixels(expected.Pixels(), {1280, 0}, onA.Pixels(), {0, 0, 2560, 1440});
    EXPECT_TRUE(SamePixels(Shown(redrawn), FileImage(expected)));

    ASSERT_TRUE(DeleteFileW(picture_.c_str()));
    const win::FollowResult filled = Follow(larger, win::FollowWhen::Always);
    ASSERT_EQ(filled.outcome, Outcome::Applied);
    win::Bitmap part(1920, 1080);
    GdiFlush();
    CopyPixels(part.Pixels(), {0, 0}, wallpaper.Bitmap().Pixels(), {1280, 0, 3200, 1080});
    DrawMonitors(SubView(expected.Pixels(), {1280, 0, 3840, 1440}), part.Pixels(),
                 {.Style = DisplayStyle::Cover,
                  .BackgroundColor = win::GetBackgroundColor(),
                  .Position = ImagePosition::Center},
                 alone);
    EXPECT_TRUE(SamePixels(Shown(filled), FileImage(expected)));
}

// Cut short, changed, or with a part that cannot be read: the set goes, the user is told
// which file and why, and the wallpaper stays as it was.
TEST_F(FollowSetsTest, RemovesADamagedSetAndNeverAppliesIt) {
    struct Case {
        const char* what;
        void (*spoil)(const std::wstring& setFile, const std::wstring& part);
        const wchar_t* reason;
    };
    const Case cases[] = {
        {"half-written",
         [](const std::wstring& set, const std::wstring&) {
             const std::string bytes = ReadFileBytes(set);
             WriteFileBytes(set, bytes.substr(0, bytes.size() / 2));
         },
         L"最後まで書かれていません"},
        {"changed",
         [](const std::wstring& set, const std::wstring&) {
             std::string bytes = ReadFileBytes(set);
             bytes[bytes.find("Style=4") + 6] = '1';
             WriteFileBytes(set, bytes);
         },
         L"内容が壊れています"},
        {"a damaged part",
         [](const std::wstring&, const std::wstring& part) {
             std::string bytes = ReadFileBytes(part);
             WriteFileBytes(part, bytes.substr(0, bytes.size() - 100));
         },
         L"部分画像を読み込めません"},
    };
    for (const Case& c : cases) {
        rig_.Show(kLeft);
        const TMyScreen left(rig_.Source());
        const win::WallpaperImage wallpaper = Compose(left);
        SetAndRemember(wallpaper, left);
        std::vector<std::wstring> problems;
        const std::vector<win::StoredSet> stored = sets_.ReadAll(problems);
        ASSERT_EQ(stored.size(), 1u) << c.what;
        const std::wstring setFile = sets_.FileOf(stored[0].name + L".set");
        c.spoil(setFile, sets_.FileOf(stored[0].set.monitors[0].part));
        const auto registered = ReadRawText(kDesktopKeyPath, L"Wallpaper");

        const win::FollowResult result = Follow(kThree, win::FollowWhen::Always);
        EXPECT_EQ(result.outcome, Outcome::Nothing) << c.what;
        ASSERT_EQ(result.problems.size(), 1u) << c.what;
        EXPECT_EQ(result.problems[0],
                  setFile + L"\r壁紙セットが壊れているため使わずに削除しました (" + c.reason + L")")
            << c.what;
        EXPECT_EQ(ReadRawText(kDesktopKeyPath, L"Wallpaper"), registered) << c.what;
        EXPECT_EQ(GetFileAttributesW(setFile.c_str()), INVALID_FILE_ATTRIBUTES) << c.what;
    }
}

}  // namespace
}  // namespace tessera::testing
