// The creation page's commands on its images: saving for and setting as wallpaper (with a
// failed save reported and nothing registered), saving the source and monitor images,
// the copies, the flips and rotations, and the reload after a display change.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/create/wallpaper_actions.h"
#include "app/create_helpers.h"
#include "core/compose.h"
#include "support/clipboard_lock.h"
#include "support/desktop_settings_guard.h"
#include "win/desktop/monitors.h"
#include "win/desktop/tile_anchor.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/imaging/clipboard.h"
#include "win/imaging/image_files.h"
#include "win/system/handles.h"

namespace tessera::testing {
namespace {

using app::CreateCommand;
using app::TApp_TOOLWallpaperCreate;

TEST(CreateSaveNames, TheSourceGetsTheChosenEntrysExtensionUnlessItHasIt) {
    struct Case {
        const wchar_t* name;
        int filterIndex;
        const wchar_t* saved;
    };
    const Case cases[] = {
        {L"C:\\p\\a", 1, L"C:\\p\\a.bmp"},           {L"C:\\p\\a.BMP", 1, L"C:\\p\\a.BMP"},
        {L"C:\\p\\a.gif", 2, L"C:\\p\\a.gif"},       {L"C:\\p\\a.JPG", 3, L"C:\\p\\a.JPG"},
        {L"C:\\p\\a.jpeg", 3, L"C:\\p\\a.jpeg.jpg"}, {L"C:\\p\\a", 4, L"C:\\p\\a.png"},
        {L"C:\\p\\a", 5, L"C:\\p\\a.bmp"},           {L"C:\\p\\a.png", 5, L"C:\\p\\a.png"},
        {L"C:\\p\\a.tif", 5, L"C:\\p\\a.tif.bmp"},   {L"C:\\p\\a.JPG", 6, L"C:\\p\\a.JPG"},
        {L"C:\\p\\a.webp", 6, L"C:\\p\\a.webp.bmp"}, {L"C:\\p.x\\a", 1, L"C:\\p.x\\a.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::SourceSaveName(c.name, c.filterIndex), c.saved) << c.name << c.filterIndex;
}

// Up to the access key's bracket, or without the key marked in the text and the ellipsis.
TEST(CreateSaveNames, ADialogTitleIsTheCaptionWithoutItsAccessKey) {
    EXPECT_EQ(app::DialogTitleOf(L"壁紙に設定(&W)..."), L"壁紙に設定");
    EXPECT_EQ(app::DialogTitleOf(L"壁紙用に保存(&A)..."), L"壁紙用に保存");
    EXPECT_EQ(app::DialogTitleOf(L"(&A) 保存"), L"(&A) 保存");
    EXPECT_EQ(app::DialogTitleOf(L"保存"), L"保存");
    EXPECT_EQ(app::DialogTitleOf(L"Set as &Wallpaper..."), L"Set as Wallpaper");
    EXPECT_EQ(app::DialogTitleOf(L"Save Wallpaper Image &As..."), L"Save Wallpaper Image As");
}

class CreateWallpaperActionsTest : public MainWindowTest {
protected:
    TApp_TOOLWallpaperCreate& StartWithPicture(int width = 300, int height = 200) {
        TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
        const std::wstring path = folder_.File(L"picture.bmp");
        WriteSamplePicture(path, width, height, 3);
        AnswerOpenFiles(dialogs_, {path});
        RunCommand(page, CreateCommand::FileOpenBmp);
        EXPECT_NE(page.ActiveImagePage(), nullptr);
        return page;
    }
    app::TApp_TOOLWallpaperSet& Selection() { return *window_->SetPage(); }
    std::wstring ShownText(std::size_t index) const {
        return index < prompter_.Shown().size() ? prompter_.Shown()[index].text : L"(none)";
    }
    static std::wstring Desktop(const wchar_t* name) {
        return ReadRawText(kDesktopKeyPath, name).value_or(L"(missing)");
    }
    static std::wstring SystemWallpaper() {
        wchar_t path[MAX_PATH + 1] = {};
        SystemParametersInfoW(SPI_GETDESKWALLPAPER, MAX_PATH, path, 0);
        return path;
    }
    // The file the system tiles for the page's wallpaper image.
    static win::Bitmap ExpectedFile(TApp_TOOLWallpaperCreate& page) {
        win::Bitmap file;
        win::MakeWallpaperFileImage(file, page.Wallpaper().Bitmap(), kDesktopBackgroundRef,
                                    page.Screen(), win::ChooseTileAnchor(L""));
        return file;
    }
};

// Both commands write the same file and list it; only "壁紙に設定" registers it. The
// preview's double-click saves, and the dialog proposes the name chosen last.
TEST_F(CreateWallpaperActionsTest, SettingRegistersTheFileThatSavingOnlyWrites) {
    const DesktopSettingsGuard guard;
    WriteRaw(kDesktopKeyPath, L"TileWallpaper", {REG_SZ, {'0', 0, 0, 0}});
    WriteRaw(kDesktopKeyPath, L"WallpaperStyle", {REG_SZ, {'2', 0, 0, 0}});
    TApp_TOOLWallpaperCreate& page = StartWithPicture();
    page.ApplyMonitorImage(-1);
    const std::wstring before = SystemWallpaper();

    const std::wstring saved = folder_.File(L"saved.bmp");
    AnswerSave(dialogs_, saved);
    ui::PreviewGrid& grid = page.WallpaperPane().Grid();
    const POINT at = PreviewPointOf(grid, {10, 10});
    SendMessageW(grid.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    SettleCreationPage();  // the file is written on the page's thread
    ASSERT_EQ(dialogs_.Shown().size(), 2u);
    EXPECT_EQ(dialogs_.Shown()[1].title, L"壁紙用に保存");
    EXPECT_EQ(dialogs_.Shown()[1].filter, L"BMP (*.bmp)|*.bmp|すべて (*.*)|*.*");
    EXPECT_TRUE(dialogs_.Shown()[1].flags & OFN_OVERWRITEPROMPT);
    EXPECT_TRUE(SamePixels(LoadedImage(saved), ExpectedFile(page)));
    EXPECT_TRUE(Listed(Selection(), saved));
    EXPECT_EQ(Desktop(L"TileWallpaper"), L"0");
    EXPECT_EQ(Desktop(L"WallpaperStyle"), L"2");
    EXPECT_EQ(SystemWallpaper(), before);

    const std::wstring set = folder_.File(L"set.jpg");  // a BMP under the name as chosen
    AnswerSave(dialogs_, set);
    const PublishWatch published(window_->Follow());
    RunCommand(page, CreateCommand::FileSetWallpaper);
    ASSERT_TRUE(published.WaitFor(1));
    ASSERT_EQ(dialogs_.Shown().size(), 3u);
    EXPECT_EQ(dialogs_.Shown()[2].title, L"壁紙に設定");
    EXPECT_EQ(dialogs_.Shown()[2].fileName, L"saved.bmp");
    EXPECT_EQ(dialogs_.Shown()[2].initialDir, folder_.File(L""));
    EXPECT_EQ(ReadFileBytes(set), ReadFileBytes(saved));
    EXPECT_EQ(Desktop(L"TileWallpaper"), L"1");
    EXPECT_EQ(Desktop(L"WallpaperStyle"), L"1");
    EXPECT_EQ(SystemWallpaper(), set);
    EXPECT_TRUE(prompter_.Shown().empty()) << ShownText(0);
}

// A target that cannot be written: the user is told, the file is neither listed nor
// registered, and the desktop keeps its settings.
TEST_F(CreateWallpaperActionsTest, AFailedSaveIsReportedAndNothingIsRegistered) {
    const DesktopSettingsGuard guard;
    WriteRaw(kDesktopKeyPath, L"TileWallpaper", {REG_SZ, {'0', 0, 0, 0}});
    WriteRaw(kDesktopKeyPath, L"WallpaperStyle", {REG_SZ, {'2', 0, 0, 0}});
    TApp_TOOLWallpaperCreate& page = StartWithPicture();
    const std::wstring before = SystemWallpaper();

    const std::wstring readOnly = folder_.File(L"readonly.bmp");
    WriteFileBytes(readOnly, "old");
    SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
    const std::wstring folder = folder_.File(L"folder.bmp");
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring locked = folder_.File(L"locked.bmp");
    WriteFileBytes(locked, "old");
    const win::UniqueFile lock(CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_NE(lock.get(), INVALID_HANDLE_VALUE);
    std::size_t shown = 0;
    for (const std::wstring& target : {readOnly, folder, locked}) {
        for (CreateCommand command :
             {CreateCommand::FileSetWallpaper, CreateCommand::FileSaveWallpaperAs}) {
            AnswerSave(dialogs_, target);
            RunCommand(page, command);  // "壁紙に設定" tells once it has ended
            ASSERT_TRUE(Eventually([&] { return prompter_.Shown().size() > shown; }));
            EXPECT_EQ(ShownText(shown++), target + L"\r保存できませんでした");
        }
        EXPECT_FALSE(Listed(Selection(), target));
    }
    EXPECT_EQ(prompter_.Shown().size(), shown);
    SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadFileBytes(readOnly), "old");
    EXPECT_EQ(Desktop(L"TileWallpaper"), L"0");
    EXPECT_EQ(Desktop(L"WallpaperStyle"), L"2");
    EXPECT_EQ(SystemWallpaper(), before);
}

TEST_F(CreateWallpaperActionsTest, SourceAndMonitorImagesAreSavedUnderTheRulesOfTheirNames) {
    TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
    RunCommand(page, CreateCommand::FileNewBackground);
    RunCommand(page, CreateCommand::FileSaveSourceAs);  // cancelled
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].title, L"元画像に名前をつけて保存");
    EXPECT_EQ(page.Dialogs().Dialog_Save.FileName(), L"?:Blank");
    EXPECT_EQ(dialogs_.Shown()[0].fileName, L"Blank");  // the dialog shows the name part

    // The JPEG entry adds nothing to ".JPG" (the JPEG writer itself names its files
    // ".jpeg"); the PNG entry writes a real PNG; "すべての画像" keeps an extension that a
    // writer knows and adds .bmp to any other.
    AnswerSave(dialogs_, folder_.File(L"kept.JPG"), 3);
    RunCommand(page, CreateCommand::FileSaveSourceAs);
    EXPECT_EQ(LoadedImage(folder_.File(L"kept.jpeg")).Width(), 300);
    EXPECT_EQ(GetFileAttributesW(folder_.File(L"kept.JPG.jpg").c_str()), INVALID_FILE_ATTRIBUTES);
    AnswerSave(dialogs_, folder_.File(L"picture"), 4);
    RunCommand(page, CreateCommand::FileSaveSourceAs);
    EXPECT_EQ(win::FormatOfFile(folder_.File(L"picture.png")), codecs::ImageFormat::Png);
    AnswerSave(dialogs_, folder_.File(L"scan.tif"), 5);
    RunCommand(page, CreateCommand::FileSaveSourceAs);
    EXPECT_EQ(LoadedImage(folder_.File(L"scan.tif.bmp")).Width(), 300);
    EXPECT_TRUE(prompter_.Shown().empty());

    // A monitor image: the one monitor's entry saves the whole image; a name without
    // extension fails with the message naming the file alone.
    const std::vector<ui::MenuItem*> entries =
        SubMenuEntries(page, L"MainMenu_Main", L"MenuItem_FileSaveMonitorAs");
    ASSERT_FALSE(entries.empty());
    AnswerSave(dialogs_, folder_.File(L"whole.bmp"));
    ClickEntry(page, *entries[0]);
    EXPECT_EQ(dialogs_.Shown().back().title, L"モニター画像に名前をつけて保存");
    EXPECT_TRUE(SamePixels(LoadedImage(folder_.File(L"whole.bmp")),
                           page.ActiveImagePage()->MonitorImage()));
    AnswerSave(dialogs_, folder_.File(L"noextension"));
    ClickEntry(page, *entries[0]);
    EXPECT_EQ(prompter_.Shown().back().text, L"noextension\r保存できませんでした");
    EXPECT_EQ(page.Dialogs().Dialog_Save.InitialDir, folder_.File(L""));
}

// Each command changes the source in place and the monitor image follows; the wallpaper
// image waits for the next apply.
TEST_F(CreateWallpaperActionsTest, FlipsAndRotationsChangeTheSourceAndTheMonitorImage) {
    TApp_TOOLWallpaperCreate& page = StartWithPicture(300, 200);
    page.ApplyMonitorImage(-1);
    const win::Bitmap wallpaper = page.Wallpaper().Bitmap().Clone();
    struct Case {
        CreateCommand command;
        int width;
        // Where the old pixel (x, y) of a w x h source goes.
        std::function<POINT(int x, int y, int w, int h)> moved;
    };
    const Case cases[] = {
        {CreateCommand::BmpFlipH, 300,
         [](int x, int y, int w, int) {
             return POINT{w - 1 - x, y};
         }},
        {CreateCommand::BmpFlipV, 300,
         [](int x, int y, int, int h) {
             return POINT{x, h - 1 - y};
         }},
        {CreateCommand::BmpRotate90, 200,
         [](int x, int y, int, int h) {
             return POINT{h - 1 - y, x};
         }},
        {CreateCommand::BmpRotate270, 300,
         [](int x, int y, int w, int) {
             return POINT{y, w - 1 - x};
         }},
        {CreateCommand::BmpRotate180, 300,
         [](int x, int y, int w, int h) {
             return POINT{w - 1 - x, h - 1 - y};
         }},
    };
    for (const Case& c : cases) {
        app::TApp_TOOLWallpaperChild& image = *page.ActiveImagePage();
        const win::Bitmap source = image.SourceImage().Clone();
        const win::Bitmap monitor = image.MonitorImage().Clone();
        RunCommand(page, c.command);
        EXPECT_EQ(image.SourceImage().Width(), c.width);
        for (const POINT p : {POINT{0, 0}, POINT{source.Width() - 1, 3}, POINT{17, 5}}) {
            const POINT q = c.moved(p.x, p.y, source.Width(), source.Height());
            EXPECT_EQ(PixelAt(image.SourceImage(), q.x, q.y), PixelAt(source, p.x, p.y));
        }
        EXPECT_FALSE(SamePixels(image.MonitorImage(), monitor));
        EXPECT_TRUE(SamePixels(page.Wallpaper().Bitmap(), wallpaper));
    }
}

TEST_F(CreateWallpaperActionsTest, CopiesPutTheImagesOnTheClipboard) {
    const ClipboardTestLock clipboard;
    TApp_TOOLWallpaperCreate& page = StartWithPicture(120, 80);
    page.ApplyMonitorImage(-1);
    const auto onClipboard = [] {
        win::Bitmap image;
        if (const auto pixels = win::ReadClipboardImage()) image.Assign(pixels->View());
        return image;
    };
    RunCommand(page, CreateCommand::EditCopySource);
    EXPECT_TRUE(SamePixels(onClipboard(), page.ActiveImagePage()->SourceImage()));
    RunCommand(page, CreateCommand::EditCopyWallpaper);
    EXPECT_TRUE(SamePixels(onClipboard(), page.Wallpaper().Bitmap()));
    const std::vector<ui::MenuItem*> entries =
        SubMenuEntries(page, L"MainMenu_Main", L"MenuItem_EditCopyMonitor");
    ASSERT_FALSE(entries.empty());
    ClickEntry(page, *entries.back());  // the last monitor: on one monitor, the whole image
    EXPECT_TRUE(SamePixels(onClipboard(), page.ActiveImagePage()->MonitorImage()));
    EXPECT_TRUE(prompter_.Shown().empty()) << ShownText(0);
}

// After "no" the wallpaper can still be saved but not set until the reload, which starts
// the wallpaper image afresh in the chosen colour.
TEST_F(CreateWallpaperActionsTest, ADisplayChangeAnsweredNoWaitsForTheReload) {
    TApp_TOOLWallpaperCreate& page = StartWithPicture();
    app::LayoutControls& lists = page.Layout().Controls();
    ChooseInList(lists.StyleList(), static_cast<int>(DisplayStyle::Center));
    ChooseInList(lists.ColorList(), 3);
    const Color chosen = lists.ColorList().SelectedColor();
    page.ApplyMonitorImage(-1);

    prompter_.Answer(IDNO);
    SendMessageW(window_->Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
    EXPECT_FALSE(page.ActionFor(CreateCommand::FileSetWallpaper).Enabled());
    EXPECT_TRUE(page.ActionFor(CreateCommand::FileSaveWallpaperAs).Enabled());
    AnswerSave(dialogs_, folder_.File(L"still.bmp"));
    RunCommand(page, CreateCommand::FileSaveWallpaperAs);
    EXPECT_TRUE(SamePixels(LoadedImage(folder_.File(L"still.bmp")), ExpectedFile(page)));

    RunCommand(page, CreateCommand::FileReloadMonitorInfo);
    EXPECT_TRUE(page.ActionFor(CreateCommand::FileSetWallpaper).Enabled());
    const win::Bitmap& wallpaper = page.Wallpaper().Bitmap();
    const TMyScreen& screen = page.Screen();
    ASSERT_EQ(wallpaper.Width(), screen.DesktopWidth());
    ASSERT_EQ(wallpaper.Height(), screen.DesktopHeight());
    win::Bitmap plain(wallpaper.Width(), wallpaper.Height());
    FillPixels(plain.Pixels(), {0, 0, plain.Width(), plain.Height()}, win::ResolveColor(chosen));
    EXPECT_TRUE(SamePixels(wallpaper, plain));
    EXPECT_EQ(wallpaper.BrushColor(), chosen);
    EXPECT_TRUE(page.WallpaperPane().Grid().FitMode());
}

}  // namespace
}  // namespace tessera::testing
