// The creation page's image tabs: how pictures come in, how tabs are named, closed and
// switched, and which commands follow the active tab.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "core/image_fixtures.h"
#include "support/clipboard_lock.h"
#include "win/imaging/clipboard.h"
#include "win/system/special_folders.h"

namespace tessera::testing {
namespace {

using app::CreateCommand;
using app::TApp_TOOLWallpaperCreate;

class CreateTabsTest : public MainWindowTest {
protected:
    TApp_TOOLWallpaperCreate& StartPage() { return *Start().CreatePage(); }

    std::wstring Picture(const std::wstring& name, int seed = 0) {
        const std::wstring path = folder_.File(name);
        WriteSamplePicture(path, 64 + seed, 48, seed);
        return path;
    }
    void Open(TApp_TOOLWallpaperCreate& page, const std::vector<std::wstring>& paths) {
        AnswerOpenFiles(dialogs_, paths);
        RunCommand(page, CreateCommand::FileOpenBmp);
    }
    static std::vector<std::wstring> Captions(TApp_TOOLWallpaperCreate& page) {
        std::vector<std::wstring> captions;
        for (int i = 0; i < page.Tabs().Count(); ++i) captions.push_back(page.Tabs().Caption(i));
        return captions;
    }
    // The status bar's text while the mouse is over the control.
    static std::wstring HintOver(TApp_TOOLWallpaperCreate& page, HWND control) {
        SendMessageW(control, WM_SETCURSOR, reinterpret_cast<WPARAM>(control),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return page.Status()->Hint();
    }
};

constexpr CreateCommand kImagePageCommands[] = {
    CreateCommand::FileSaveSourceAs, CreateCommand::FileSaveMonitorAs,
    CreateCommand::EditCopySource,   CreateCommand::EditCopyMonitor,
    CreateCommand::BmpFlipH,         CreateCommand::BmpRotate180,
};

// The design-time tab goes at the start without a question; the commands that need a tab
// and the zoom commands wait.
TEST_F(CreateTabsTest, TheStartRemovesTheDesignTabWithoutAsking) {
    TApp_TOOLWallpaperCreate& page = StartPage();
    EXPECT_TRUE(page.Initialised());
    EXPECT_EQ(page.Tabs().Count(), 0);
    EXPECT_TRUE(prompter_.Shown().empty());
    EXPECT_EQ(page.UniqueName(L"TabSheet"), L"TabSheet_0");
    EXPECT_FALSE(page.ActionFor(CreateCommand::FileClose).Enabled());
    for (CreateCommand command : kImagePageCommands)
        EXPECT_FALSE(page.ActionFor(command).Enabled());
    EXPECT_FALSE(page.ActionFor(app::PageCommand::Zoom100).Enabled());
    EXPECT_FALSE(page.ActionFor(CreateCommand::Program).Enabled());
    const Size wallpaper = page.WallpaperPane().Grid().BitmapSize();
    EXPECT_GT(wallpaper.width, 0);
    EXPECT_EQ(page.WallpaperPane().Caption().Text(),
              L"壁紙画像 (" + std::to_wstring(wallpaper.width) + L"x" +
                  std::to_wstring(wallpaper.height) + L") [" +
                  page.WallpaperPane().Grid().ZoomText() + L"]");
}

// A closed tab's number is taken again by the next tab, which still goes to the end.
TEST_F(CreateTabsTest, TabNumbersAreReusedAndNewTabsAppended) {
    TApp_TOOLWallpaperCreate& page = StartPage();
    Open(page, {Picture(L"a.bmp", 1), Picture(L"b.bmp", 2), Picture(L"c.bmp", 3)});
    EXPECT_EQ(Captions(page), (std::vector<std::wstring>{L"画像 1", L"画像 2", L"画像 3"}));
    EXPECT_EQ(page.Tabs().ActiveIndex(), 2);
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].title, L"壁紙読み込み");
    EXPECT_EQ(dialogs_.Shown()[0].initialDir, win::PictureFolder());
    EXPECT_TRUE(dialogs_.Shown()[0].flags & OFN_ALLOWMULTISELECT);
    // Every readable format, "すべての画像" first and chosen.
    const std::wstring& filter = dialogs_.Shown()[0].filter;
    EXPECT_TRUE(
        filter.starts_with(L"すべての画像 (*.bmp;*.gif;*.jpeg;*.jpg;*.png;*.tif;*.tiff;"
                           L"*.webp;*.ico"))
        << filter;
    EXPECT_NE(
        filter.find(L"|BMP (*.bmp)|*.bmp|GIF (*.gif)|*.gif|JPEG (*.jpeg;*.jpg)|*.jpeg;*.jpg|"
                    L"PNG (*.png)|*.png|TIFF (*.tif;*.tiff)|*.tif;*.tiff|WebP (*.webp)|*.webp|"),
        std::wstring::npos);
    EXPECT_TRUE(filter.ends_with(L"|すべて(*.*)|*.*"));
    EXPECT_EQ(dialogs_.Shown()[0].filterIndex, 1u);

    SelectTab(page, 0);
    keys_.Press(VK_SHIFT);
    RunCommand(page, CreateCommand::FileClose);
    keys_.Release(VK_SHIFT);
    EXPECT_EQ(Captions(page), (std::vector<std::wstring>{L"画像 2", L"画像 3"}));
    Open(page, {Picture(L"d.bmp", 4)});
    EXPECT_EQ(Captions(page), (std::vector<std::wstring>{L"画像 2", L"画像 3", L"画像 1"}));
    EXPECT_EQ(page.Tabs().ActiveIndex(), 2);
    EXPECT_EQ(page.Tabs().Sheet(2).Name(), L"TabSheet_0");
    EXPECT_EQ(page.ActiveImagePage()->SourceFileName(), folder_.File(L"d.bmp"));
    // The dialog starts where the last files came from.
    EXPECT_EQ(dialogs_.Shown()[1].initialDir, folder_.Path() + L"\\");
    EXPECT_TRUE(prompter_.Shown().empty());
}

// One message for each file that cannot be read, with the reason; the others get their
// tabs and the last one that loads is active.
TEST_F(CreateTabsTest, UnreadableFilesAreReportedOneByOneAndLeaveNoTab) {
    TApp_TOOLWallpaperCreate& page = StartPage();
    const std::wstring broken = folder_.File(L"c.jpeg");
    const std::wstring png = folder_.File(L"e.png");
    WriteFileBytes(broken, "not a picture");
    WriteFileBytes(png, "\x89PNG\r\n\x1a\n");
    const std::wstring last = Picture(L"d.gif", 4);
    Open(page, {Picture(L"a.bmp", 1), Picture(L"b.bmp", 2), broken, last, png});
    ASSERT_EQ(prompter_.Shown().size(), 2u);
    EXPECT_EQ(prompter_.Shown()[0].text, broken +
                                             L"\r読み込めませんでした\r"
                                             L"画像ファイルではないか、読み込めない形式です");
    EXPECT_EQ(prompter_.Shown()[1].text,
              png + L"\r読み込めませんでした\rPNG の画像が壊れているか、途中で切れています");
    EXPECT_EQ(Captions(page), (std::vector<std::wstring>{L"画像 1", L"画像 2", L"画像 3"}));
    EXPECT_EQ(page.Tabs().ActiveIndex(), 2);
    EXPECT_EQ(page.ActiveImagePage()->SourceFileName(), last);
    EXPECT_EQ(HintOver(page, page.ActiveImagePage()->SourceGrid().Handle()), L"元画像 " + last);

    // A file dropped on the page is opened the same way.
    DropFiles(page.Handle(), {broken, Picture(L"f.bmp", 5)});
    PumpMessages();
    SettleCreationPage();  // the files are read on the page's thread
    EXPECT_EQ(prompter_.Shown().size(), 3u);
    EXPECT_EQ(page.Tabs().Count(), 4);
    EXPECT_EQ(page.ActiveImagePage()->SourceFileName(), folder_.File(L"f.bmp"));
}

// PNG, WebP, TIFF and a PNG named .jpg each open in a tab of their own, transparency
// composed onto the colour the list shows (the desktop colour after opening).
TEST_F(CreateTabsTest, EveryReadableFormatOpens) {
    TApp_TOOLWallpaperCreate& page = StartPage();
    const char* const files[] = {"rgba8.png", "lossless.webp", "rgb8.tif", "png-named.jpg"};
    std::vector<std::wstring> paths;
    for (const char* file : files) paths.push_back(ImageFixtureWidePath(file));
    Open(page, paths);
    EXPECT_TRUE(prompter_.Shown().empty());
    ASSERT_EQ(page.Tabs().Count(), 4);
    const win::Bitmap& png = page.Tabs().PageAt(0)->SourceImage();
    ASSERT_EQ(png.Width(), 5);
    const Color desktop = win::ResolveColor(kDesktopBackgroundRef);
    EXPECT_EQ(PixelAt(png.Pixels(), 0, 0), desktop);  // alpha 0: the background alone
    EXPECT_NE(PixelAt(png.Pixels(), 4, 2), desktop);
    EXPECT_EQ(page.Tabs().PageAt(2)->SourceImage().Height(), 3);
}

// A blank image is 300 x 300 in the desktop colour, whatever the lists showed, and the
// lists are back at their defaults.
TEST_F(CreateTabsTest, ABlankImageIsInTheDesktopColour) {
    TApp_TOOLWallpaperCreate& page = StartPage();
    app::LayoutControls& lists = page.Layout().Controls();
    ChooseInList(lists.StyleList(), 0);
    ChooseInList(lists.ColorList(), 5);
    RunCommand(page, CreateCommand::FileNewBackground);
    app::TApp_TOOLWallpaperChild* image = page.ActiveImagePage();
    ASSERT_NE(image, nullptr);
    const win::Bitmap& source = image->SourceImage();
    ASSERT_EQ(source.Width(), 300);
    ASSERT_EQ(source.Height(), 300);
    const COLORREF desktop = GetSysColor(COLOR_BACKGROUND);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{150, 150}, std::pair{299, 299}})
        EXPECT_EQ(PixelAt(source, x, y), desktop);
    EXPECT_EQ(image->SourceFileName(), L"?:Blank");
    EXPECT_EQ(HintOver(page, image->SourceGrid().Handle()), L"元画像 ?:Blank");
    EXPECT_EQ(lists.StyleList().SelectedIndex(), 4);
    EXPECT_EQ(lists.ColorList().SelectedIndex(), 1);
    EXPECT_EQ(page.ActionFor(CreateCommand::FileClose).Enabled(), true);
    for (CreateCommand command : kImagePageCommands) EXPECT_TRUE(page.ActionFor(command).Enabled());
}

// Closing asks with the tab's caption unless Shift is held; the close glyph of the active
// tab shows the hand and closes the same way.
TEST_F(CreateTabsTest, ClosingAsksUnlessShiftIsHeldAndTheGlyphCloses) {
    TApp_TOOLWallpaperCreate& page = StartPage();
    Open(page, {Picture(L"a.bmp", 1), Picture(L"b.bmp", 2), Picture(L"c.bmp", 3)});
    prompter_.Answer(IDNO);
    RunCommand(page, CreateCommand::FileClose);
    ASSERT_EQ(prompter_.Shown().size(), 1u);
    EXPECT_EQ(prompter_.Shown()[0].text, L"画像 3 を閉じます\rよろしいですか");
    EXPECT_EQ(prompter_.Shown()[0].style & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(page.Tabs().Count(), 3);
    prompter_.Answer(IDYES);
    RunCommand(page, CreateCommand::FileClose);
    EXPECT_EQ(page.Tabs().Count(), 2);

    const HWND tabs = page.Tabs().PageControl().Handle();
    const RECT tab = page.Tabs().PageControl().ItemRect(page.Tabs().ActiveIndex());
    const int margin = ((tab.bottom - tab.top) - 16) / 2;
    const POINT glyph{tab.right - margin - 8, (tab.top + tab.bottom) / 2};
    const POINT caption{tab.left + 8, glyph.y};
    const auto cursorAt = [&](POINT at) {
        POINT screen = at;
        ClientToScreen(tabs, &screen);
        SetCursorPos(screen.x, screen.y);
        SendMessageW(tabs, WM_SETCURSOR, reinterpret_cast<WPARAM>(tabs),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    EXPECT_EQ(cursorAt(glyph), LoadCursorW(nullptr, IDC_HAND));
    EXPECT_NE(cursorAt(caption), LoadCursorW(nullptr, IDC_HAND));
    const auto releaseAt = [&](POINT at) {
        SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        SendMessageW(tabs, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    };
    releaseAt(caption);
    EXPECT_EQ(page.Tabs().Count(), 2);
    keys_.Press(VK_SHIFT);
    releaseAt(glyph);
    EXPECT_EQ(page.Tabs().Count(), 1);
    EXPECT_EQ(prompter_.Shown().size(), 2u);
}

// The layout lists belong to the page: a tab change keeps them and every monitor image.
TEST_F(CreateTabsTest, SwitchingTabsChangesNeitherTheListsNorAnyMonitorImage) {
    TApp_TOOLWallpaperCreate& page = StartPage();
    Open(page, {Picture(L"a.bmp", 1), Picture(L"b.bmp", 2)});
    app::LayoutControls& lists = page.Layout().Controls();
    ChooseInList(lists.StyleList(), 1);
    app::TApp_TOOLWallpaperChild& second = *page.ActiveImagePage();
    const win::Bitmap tiled = second.MonitorImage().Clone();
    SelectTab(page, 0);
    app::TApp_TOOLWallpaperChild& first = *page.ActiveImagePage();
    ASSERT_NE(&first, &second);
    const win::Bitmap covered = first.MonitorImage().Clone();
    ChooseInList(lists.StyleList(), 0);
    const win::Bitmap centred = first.MonitorImage().Clone();
    EXPECT_FALSE(SamePixels(centred, covered));
    SelectTab(page, 1);
    EXPECT_EQ(lists.StyleList().SelectedIndex(), 0);
    EXPECT_TRUE(SamePixels(second.MonitorImage(), tiled));
    EXPECT_TRUE(SamePixels(first.MonitorImage(), centred));
    EXPECT_TRUE(IsWindowVisible(second.Handle()));
    EXPECT_FALSE(IsWindowVisible(first.Handle()));
}

// A picture on the clipboard enables pasting; a pasted picture has no file name.
TEST_F(CreateTabsTest, PastingOpensTheClipboardsPictureInANewTab) {
    const ClipboardTestLock lock;
    TApp_TOOLWallpaperCreate& page = StartPage();
    {
        win::ClipboardSession clipboard(page.Handle());
        ASSERT_TRUE(clipboard.Opened());
        EmptyClipboard();
    }
    ui::Action& paste = page.ActionFor(CreateCommand::EditPaste);
    EXPECT_TRUE(Eventually([&] { return !paste.Enabled(); }));
    const win::Bitmap picture = SamplePicture(40, 30, 7);
    ASSERT_TRUE(win::PutBitmapOnClipboard(picture));
    ASSERT_TRUE(Eventually([&] { return paste.Enabled(); }));
    RunCommand(page, CreateCommand::EditPaste);
    ASSERT_EQ(page.Tabs().Count(), 1);
    EXPECT_TRUE(SamePixels(page.ActiveImagePage()->SourceImage(), picture));
    EXPECT_EQ(page.ActiveImagePage()->SourceFileName(), L"");
    EXPECT_EQ(page.Tabs().Caption(0), L"画像 1");
}

// The zoom commands follow the focused preview; the wheel steps once per whole notch; a
// double-click with Shift toggles between actual size and fit, without Shift on the
// source it opens files.
TEST_F(CreateTabsTest, ThePreviewWithTheFocusTakesTheZoomCommands) {
    TApp_TOOLWallpaperCreate& page = StartPage();
    Open(page, {Picture(L"a.bmp", 1)});
    app::TApp_TOOLWallpaperChild& image = *page.ActiveImagePage();
    ui::PreviewGrid& grid = image.MonitorGrid();
    const auto caption = [&] { return image.PaneOf(grid).Caption().Text(); };
    EXPECT_EQ(caption(), L"モニター画像 (" + std::to_wstring(grid.BitmapSize().width) + L"x" +
                             std::to_wstring(grid.BitmapSize().height) + L") [" + grid.ZoomText() +
                             L"]");
    SetFocus(grid.Handle());
    ui::Action& zoomUp = page.ActionFor(app::PageCommand::ZoomUp);
    EXPECT_TRUE(zoomUp.Enabled());
    EXPECT_TRUE(page.ActionFor(app::PageCommand::ZoomAlwaysFit).Checked());
    const std::wstring fitted = grid.ZoomText();
    SendMessageW(grid.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA / 2), 0);
    EXPECT_EQ(grid.ZoomText(), fitted);
    SendMessageW(grid.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA / 2), 0);
    EXPECT_NE(grid.ZoomText(), fitted);
    EXPECT_FALSE(grid.FitMode());
    EXPECT_EQ(caption().substr(caption().rfind(L'[')), L"[" + grid.ZoomText() + L"]");

    keys_.Press(VK_SHIFT);
    SendMessageW(grid.Handle(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(grid.FitMode());
    EXPECT_TRUE(page.ActionFor(app::PageCommand::ZoomAlwaysFit).Checked());
    SendMessageW(grid.Handle(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(grid.ZoomText(), L"100%");
    keys_.Release(VK_SHIFT);

    // The icon's double-click focuses its preview and toggles it.
    SetFocus(page.Handle());
    EXPECT_FALSE(zoomUp.Enabled());
    ui::IconImage& icon = dynamic_cast<ui::IconImage&>(*image.FindInTree(L"Image_MonitorIcon"));
    SendMessageW(GetParent(icon.Handle()), WM_COMMAND, MAKEWPARAM(icon.Id(), STN_DBLCLK),
                 reinterpret_cast<LPARAM>(icon.Handle()));
    EXPECT_EQ(GetFocus(), grid.Handle());
    EXPECT_TRUE(grid.FitMode());
    EXPECT_TRUE(zoomUp.Enabled());

    SetFocus(page.Handle());
    EXPECT_FALSE(zoomUp.Enabled());
    SendMessageW(image.SourceGrid().Handle(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(dialogs_.Shown().size(), 2u);  // the open dialog again
    EXPECT_EQ(page.Tabs().Count(), 1);       // cancelled
}

}  // namespace
}  // namespace tessera::testing
