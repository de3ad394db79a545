// The creation page's pictures are read and its monitor images composed on threads of its
// own. The tests hold a composition or a reading on its thread (the page's hooks) and act
// meanwhile as the user would: the preview shows a stand-in until the exact image, a newer
// layout's image is the only one shown, what applies or saves waits for the exact image,
// and closing the tab or the window while anything runs ends it without touching what
// has gone.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "core/codecs/jpeg_codec.h"
#include "core/pixels.h"
#include "win/desktop/tile_anchor.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/files/atomic_file.h"
#include "win/system/handles.h"

namespace tessera::testing {
namespace {

using app::CreateCommand;
using app::TApp_TOOLWallpaperCreate;

// Jobs held on their threads until released one by one, or until they are told to stop.
class Holds {
public:
    std::function<void(const std::atomic<bool>&)> Hook() {
        return [this](const std::atomic<bool>& stop) {
            const int index = started_.fetch_add(1);
            if (index >= static_cast<int>(std::size(gates_))) return;
            while (!stop.load() && WaitForSingleObject(gates_[index].get(), 5) == WAIT_TIMEOUT) {
            }
        };
    }
    void Release(int index) { SetEvent(gates_[index].get()); }
    int Started() const { return started_.load(); }

private:
    win::UniqueKernelHandle gates_[2] = {
        win::UniqueKernelHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
        win::UniqueKernelHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr))};
    std::atomic<int> started_ = 0;
};

// A JPEG written by the engine's own encoder, whatever the system's codecs.
void WriteJpeg(const std::wstring& path, int width, int height) {
    PixelImage picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = picture.View().At(x, y);
            p[0] = static_cast<std::uint8_t>(x / 7), p[1] = static_cast<std::uint8_t>(y / 5);
            p[2] = static_cast<std::uint8_t>((x / 64 + y / 64) % 2 ? 210 : 40);
        }
    }
    const auto jpeg = codecs::EncodeJpeg(picture.View(), 90);
    ASSERT_TRUE(jpeg && win::WriteFileAtomically(path, jpeg->data(), jpeg->size()));
}

// A choice in a list as the user makes it, without waiting for the page to settle.
void ChooseNow(ui::ComboBox& list, int index) {
    SendMessageW(list.Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(GetParent(list.Handle()), WM_COMMAND, MAKEWPARAM(list.Id(), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list.Handle()));
}

void CommandNow(TApp_TOOLWallpaperCreate& page, CreateCommand command) {
    SendMessageW(page.Handle(), WM_COMMAND, MAKEWPARAM(page.ActionFor(command).Id(), 0), 0);
}

class CreateThreadsTest : public MainWindowTest {
protected:
    TApp_TOOLWallpaperCreate& StartWithPicture(const wchar_t* name = L"picture.bmp") {
        TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
        MoveWindow(GetAncestor(page.Handle(), GA_ROOT), 0, 0, 1200, 900, TRUE);
        SetTabAreaHeight(page, 500);
        const std::wstring path = folder_.File(name);
        WriteSamplePicture(path, 640, 400, 2);
        AnswerOpenFiles(dialogs_, {path});
        RunCommand(page, CreateCommand::FileOpenBmp);
        EXPECT_NE(page.ActiveImagePage(), nullptr);
        return page;
    }
    static ui::ComboBox& Styles(TApp_TOOLWallpaperCreate& page) {
        return page.Layout().Controls().StyleList();
    }
    static win::Bitmap Expected(TApp_TOOLWallpaperCreate& page, DisplayStyle style) {
        const WallpaperParams params{.Style = style,
                                     .BackgroundColor = kDesktopBackgroundRef,
                                     .Position = ImagePosition::Default,
                                     .Origin = -2,
                                     .OutsideColor = kWhite};
        win::Bitmap expected;
        win::ComposeWallpaper(expected, page.ActiveImagePage()->SourceImage(), params,
                              page.Screen());
        return expected;
    }
    Holds holds_;
};

// Center is held, Stretch chosen over it: once Center's job has ended the Stretch job runs
// while the preview still shows the stand-in over the last exact image, never what the
// Center job made; then Stretch's exact image replaces the stand-in.
TEST_F(CreateThreadsTest, ANewerLayoutSupersedesAndOnlyItsExactImageIsShown) {
    TApp_TOOLWallpaperCreate& page = StartWithPicture();
    ChooseInList(Styles(page), static_cast<int>(DisplayStyle::Tile));
    app::TApp_TOOLWallpaperChild& image = *page.ActiveImagePage();
    image.Composer().onJobStart = holds_.Hook();
    const win::Bitmap& monitor = image.MonitorImage();
    const win::Bitmap tiled = Expected(page, DisplayStyle::Tile);
    ASSERT_TRUE(SamePixels(monitor, tiled));

    ChooseNow(Styles(page), static_cast<int>(DisplayStyle::Center));
    ASSERT_TRUE(PumpUntil([&] { return holds_.Started() == 1; }));
    EXPECT_TRUE(image.MonitorGrid().ShowsStandIn());
    ChooseNow(Styles(page), static_cast<int>(DisplayStyle::Stretch));
    holds_.Release(0);
    ASSERT_TRUE(PumpUntil([&] { return holds_.Started() == 2; }));
    PumpMessages();
    EXPECT_TRUE(SamePixels(monitor, tiled));
    EXPECT_TRUE(image.MonitorGrid().ShowsStandIn());
    EXPECT_FALSE(page.Settled());

    holds_.Release(1);
    SettleCreationPage();
    EXPECT_TRUE(SamePixels(monitor, Expected(page, DisplayStyle::Stretch)));
    EXPECT_FALSE(image.MonitorGrid().ShowsStandIn());
    EXPECT_EQ(image.Recipe().params.Style, DisplayStyle::Stretch);
}

// An apply and a save asked for while the composition is held wait for it: the wallpaper
// image and the file hold the exact composition, not the stand-in nor the old layout.
TEST_F(CreateThreadsTest, ApplyAndSaveWaitForTheExactImage) {
    TApp_TOOLWallpaperCreate& page = StartWithPicture();
    ChooseInList(Styles(page), static_cast<int>(DisplayStyle::Tile));
    page.ActiveImagePage()->Composer().onJobStart = holds_.Hook();
    ChooseNow(Styles(page), static_cast<int>(DisplayStyle::Center));
    ASSERT_TRUE(PumpUntil([&] { return holds_.Started() == 1; }));
    const win::Bitmap before = page.Wallpaper().Bitmap().Clone();
    page.ApplyMonitorImage(-1);
    const std::wstring saved = folder_.File(L"saved.bmp");
    AnswerSave(dialogs_, saved);
    CommandNow(page, CreateCommand::FileSaveWallpaperAs);
    PumpMessages();
    EXPECT_TRUE(SamePixels(page.Wallpaper().Bitmap(), before));
    EXPECT_EQ(GetFileAttributesW(saved.c_str()), INVALID_FILE_ATTRIBUTES);

    holds_.Release(0);
    SettleCreationPage();
    const win::Bitmap expected = Expected(page, DisplayStyle::Center);
    for (const Rect& part : MonitorParts(page.Screen()))
        EXPECT_TRUE(SamePixels(page.Wallpaper().Bitmap(), expected, part));
    win::Bitmap file;
    win::MakeWallpaperFileImage(file, page.Wallpaper().Bitmap(), kDesktopBackgroundRef,
                                page.Screen(), win::ChooseTileAnchor(L""));
    EXPECT_TRUE(SamePixels(LoadedImage(saved), file));
    EXPECT_TRUE(prompter_.Shown().empty());
}

// Closing the tab while its composition is held ends the job; what waited for its image
// goes with it and the wallpaper image stays as it was.
TEST_F(CreateThreadsTest, ClosingTheTabDuringACompositionDropsItAndItsApply) {
    TApp_TOOLWallpaperCreate& page = StartWithPicture();
    page.ActiveImagePage()->Composer().onJobStart = holds_.Hook();
    ChooseNow(Styles(page), static_cast<int>(DisplayStyle::Center));
    ASSERT_TRUE(PumpUntil([&] { return holds_.Started() == 1; }));
    const win::Bitmap before = page.Wallpaper().Bitmap().Clone();
    page.ApplyMonitorImage(-1);
    keys_.Press(VK_SHIFT);  // closes without asking
    CommandNow(page, CreateCommand::FileClose);
    keys_.Release(VK_SHIFT);
    SettleCreationPage();
    EXPECT_EQ(page.Tabs().Count(), 0);
    EXPECT_TRUE(SamePixels(page.Wallpaper().Bitmap(), before));
    EXPECT_TRUE(page.Settled());
}

// A JPEG's tab shows its reduced decode while the whole picture is held; closing the tab
// then stops the reading and the next file opens in its place.
TEST_F(CreateThreadsTest, ATabClosedWhileItsPictureIsReadStopsTheReading) {
    TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
    MoveWindow(GetAncestor(page.Handle(), GA_ROOT), 0, 0, 1200, 900, TRUE);
    const std::wstring photo = folder_.File(L"photo.jpg");
    const std::wstring next = folder_.File(L"next.bmp");
    WriteJpeg(photo, 1600, 1200);
    WriteSamplePicture(next, 80, 60, 5);
    page.onReadStart = holds_.Hook();
    AnswerOpenFiles(dialogs_, {photo, next});
    CommandNow(page, CreateCommand::FileOpenBmp);
    ASSERT_TRUE(PumpUntil([&] { return holds_.Started() == 1; }));
    ASSERT_EQ(page.Tabs().Count(), 1);
    app::TApp_TOOLWallpaperChild& reading = *page.ActiveImagePage();
    EXPECT_TRUE(reading.Loading());
    EXPECT_TRUE(reading.SourceGrid().ShowsStandIn());
    EXPECT_EQ(reading.SourceGrid().BitmapSize(), (Size{1600, 1200}));

    keys_.Press(VK_SHIFT);
    CommandNow(page, CreateCommand::FileClose);
    keys_.Release(VK_SHIFT);
    holds_.Release(1);
    SettleCreationPage();
    ASSERT_EQ(page.Tabs().Count(), 1);
    EXPECT_EQ(page.ActiveImagePage()->SourceFileName(), next);
    EXPECT_EQ(page.ActiveImagePage()->SourceImage().Width(), 80);
    EXPECT_TRUE(prompter_.Shown().empty());
}

// The window closes while a picture is read, and while a composition and a set wait: each
// ends, nothing reaches a page that has gone.
TEST_F(CreateThreadsTest, TheWindowClosesDuringAReadingAndDuringAComposition) {
    {
        TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
        const std::wstring photo = folder_.File(L"photo.jpg");
        WriteJpeg(photo, 800, 600);
        page.onReadStart = holds_.Hook();
        AnswerOpenFiles(dialogs_, {photo});
        CommandNow(page, CreateCommand::FileOpenBmp);
        ASSERT_TRUE(PumpUntil([&] { return holds_.Started() == 1; }));
        const HWND window = window_->Handle();
        Close();
        EXPECT_FALSE(IsWindow(window));
    }
    {
        Holds holds;
        TApp_TOOLWallpaperCreate& page = StartWithPicture();
        page.ActiveImagePage()->Composer().onJobStart = holds.Hook();
        ChooseNow(Styles(page), static_cast<int>(DisplayStyle::Center));
        ASSERT_TRUE(PumpUntil([&] { return holds.Started() == 1; }));
        page.ApplyMonitorImage(-1);
        const std::size_t dialogs = dialogs_.Shown().size();
        CommandNow(page, CreateCommand::FileSetWallpaper);
        EXPECT_EQ(dialogs_.Shown().size(), dialogs);  // the set waits for the image
        const HWND window = window_->Handle();
        Close();
        EXPECT_FALSE(IsWindow(window));
    }
}

}  // namespace
}  // namespace tessera::testing
