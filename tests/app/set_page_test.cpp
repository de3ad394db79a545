// The selection page in the main window: start-up, opening and removing entries, applying,
// the image's folder, dropped files and the sort commands.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "app/create_helpers.h"
#include "app/program.h"
#include "app/set_page_fixture.h"
#include "support/desktop_settings_guard.h"
#include "support/menu_items.h"
#include "win/desktop/monitors.h"
#include "win/system/shell_open.h"

namespace tessera::testing {
namespace {

using app::SetCommand;
using Texts = std::vector<std::wstring>;

// The command line of the test, restored afterwards.
class ScopedCommandLine {
public:
    explicit ScopedCommandLine(std::vector<std::wstring> tokens) : saved_(app::ProgramParam()) {
        app::SetProgramParam(TMyParam(std::move(tokens)));
    }
    ~ScopedCommandLine() { app::SetProgramParam(saved_); }

private:
    TMyParam saved_;
};

class RecordingShell : public win::ShellOpener {
public:
    bool Open(HWND, const std::wstring& path) override {
        opened.push_back(path);
        return true;
    }
    Texts opened;
};

COLORREF PixelAt(const win::Bitmap& bitmap, int x, int y) {
    const std::uint8_t* p = bitmap.Pixels().Row(y) + 3 * x;
    return RGB(p[2], p[1], p[0]);
}

// The list file first, then the current wallpaper, then the command line's file and
// folder; the last of them that found something decides the current image, which is shown
// tiled over the desktop on the desktop colour. The list file is written at the end.
TEST_F(SetPageTest, StartsWithTheListFileTheWallpaperAndTheCommandLine) {
    const DesktopSettingsGuard guard;
    const std::wstring stored = Bmp(L"stored.bmp");
    const std::wstring wallpaper = Bmp(L"wall.bmp", 0x0000FF, 3, 2);
    const std::wstring named = Bmp(L"named.bmp");
    const std::wstring inFolder = Bmp(L"walls\\b.BMP", 0x00FF00, 5, 4);
    Bmp(L"walls\\sub\\c.bmp");
    WriteListFile({stored, L"", PathOf(L"missing.bmp")});
    SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, const_cast<wchar_t*>(wallpaper.c_str()), 0);
    const ScopedCommandLine line({L"tessera.exe", L"/x", named, PathOf(L"walls\\")});

    app::TApp_TOOLWallpaperSet& page = StartPage();
    EXPECT_EQ(Entries(), (Texts{stored, L"", PathOf(L"missing.bmp"), wallpaper, named, inFolder,
                                PathOf(L"walls\\sub\\c.bmp")}));
    EXPECT_EQ(page.CurrentImage(), named);
    EXPECT_EQ(page.ListBox_BmpList().Caret(), 4);
    EXPECT_EQ(page.Panel_Control().ComboBox_SelStyle().SelectedIndex(), 1);
    EXPECT_EQ(page.Panel_Control().ColorBox_SelColor().SelectedColor(), 0x80000001u);
    const win::Bitmap& preview = page.Preview().Composed();
    EXPECT_EQ(preview.Width(), page.Screen().DesktopWidth());
    EXPECT_EQ(page.Preview().Pane().Caption().Text(),
              L"壁紙画像/元画像 (" + std::to_wstring(preview.Width()) + L"x" +
                  std::to_wstring(preview.Height()) + L"/8x6)");
    EXPECT_TRUE(page.ActionFor(app::PageCommand::ZoomUp).Enabled());
    EXPECT_TRUE(page.ActionFor(SetCommand::ListDel).Enabled());
    // The progress bar waits on the tool bar; the colour menu follows the colour box.
    EXPECT_EQ(GetParent(page.ProgressBar_FileCmd().Handle()), page.Tools()->Handle());
    EXPECT_FALSE(page.ProgressBar_FileCmd().Visible());
    EXPECT_EQ(page.ProgressBar_FileCmd().Range(), (ui::ProgressRange{0, 100}));
    EXPECT_EQ(ui::Menu::Captions(SubMenuNamed(*page.MainMenu(), L"MenuItem_File")),
              (Texts{L"画像を追加(&O)...", L"フォルダ内の画像を追加(&F)...", L"処理を中止(&A)",
                     L"-", L"リストをソート(&S)", L"リストから削除(&D)", L"-",
                     L"画像ファイルのフォルダを開く", L"ファイル操作(&L)", L"-", L"終了(&X)"}));
    const HMENU colors = SubMenuNamed(*page.MainMenu(), L"MenuItem_WallpaperSelColor");
    ASSERT_EQ(GetMenuItemCount(colors), page.Panel_Control().ColorBox_SelColor().Count());
    EXPECT_EQ(GetMenuState(colors, 1, MF_BYPOSITION) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));

    // Opening the wallpaper shows it tiled from the primary monitor's corner.
    page.ListBox_BmpList().SetCaret(3);
    page.ListBox_BmpListClick();
    EXPECT_EQ(page.CurrentImage(), wallpaper);
    const Point origin{-page.Screen().DesktopLeft(), -page.Screen().DesktopTop()};
    EXPECT_EQ(PixelAt(preview, origin.x + 3, origin.y + 2), RGB(0xFF, 0, 0));
    EXPECT_EQ(PixelAt(preview, origin.x, origin.y), RGB(0xFF, 0, 0));

    Close();
    TMyWStrings written;
    written.LoadFromFile(listFile_);
    EXPECT_EQ(Lines(written).size(), 7u);
    EXPECT_EQ(written.At(6), PathOf(L"walls\\sub\\c.bmp"));
}

// The current entry's removal opens the entry that took its place, or the new last one;
// removing every highlighted row empties the list and leaves the preview alone.
TEST_F(SetPageTest, RemovingEntriesOpensTheRowThatTookTheCurrentImagesPlace) {
    const std::vector<std::wstring> files = {Bmp(L"a.bmp"), Bmp(L"b.bmp"), Bmp(L"c.bmp"),
                                             Bmp(L"d.bmp", 0xFF0000, 4, 4)};
    WriteListFile(files);
    app::TApp_TOOLWallpaperSet& page = StartPage();
    page.ListBox_BmpList().SetCaret(1);
    page.ListBox_BmpListClick();
    ASSERT_EQ(page.CurrentImage(), files[1]);

    prompter_.Answer(IDNO);
    EXPECT_TRUE(Run(SetCommand::ListDel));
    EXPECT_EQ(NewPrompts(), Texts{L"表示されている画像ファイルをリストから削除しますか"});
    EXPECT_EQ(Entries().size(), 4u);

    prompter_.Answer(IDYES);
    Run(SetCommand::ListDel);
    EXPECT_EQ(Entries(), (Texts{files[0], files[2], files[3]}));
    EXPECT_EQ(page.CurrentImage(), files[2]);
    EXPECT_EQ(page.ListBox_BmpList().Caret(), 1);

    // Two highlighted rows before and at the current one: the next entry takes its place.
    Highlight({0, 1});
    prompter_.Answer(IDYES);
    Run(SetCommand::ListDel);
    EXPECT_EQ(NewPrompts().back(), L"選択されている画像ファイルをリストから削除しますか");
    EXPECT_EQ(Entries(), Texts{files[3]});
    EXPECT_EQ(page.CurrentImage(), files[3]);
    // The last entry stays.
    page.PopupMenu_BmpListPopup();
    EXPECT_FALSE(page.ActionFor(SetCommand::ListDel).Enabled());
    EXPECT_FALSE(page.ActionFor(SetCommand::Sort).Enabled());
    page.ImageEntries().Add(files[0]);
    Highlight({0, 1});
    prompter_.Answer(IDYES);
    page.PopupMenu_BmpListPopup();
    Run(SetCommand::ListDel);
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(page.CurrentImage(), files[3]);
    EXPECT_EQ(page.Preview().Loaded().Width(), 4);
}

// The only entry's file is missing: the question is asked, the entry stays, and the file
// cannot be opened.
TEST_F(SetPageTest, ClickingAMissingOnlyEntryAsksAndKeepsIt) {
    const std::wstring missing = PathOf(L"gone.bmp");
    WriteListFile({missing});
    app::TApp_TOOLWallpaperSet& page = StartPage();
    prompter_.Answer(IDYES);
    page.ListBox_BmpList().SetCaret(0);
    page.ListBox_BmpListClick();
    EXPECT_EQ(NewPrompts(), (Texts{missing + L"\rは存在しません。削除しますか",
                                   missing + L"\rは開けません\rファイルが見つかりません"}));
    EXPECT_EQ(Entries(), Texts{missing});
    EXPECT_TRUE(page.CurrentImage().empty());
}

// A double click on a row as the mouse gives it.
void DoubleClickRow(ui::ListBox& list, int index) {
    const RECT row = list.ItemRect(index);
    const LPARAM at = MAKELPARAM(row.left + 5, row.top + 4);
    SendMessageW(list.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(list.Handle(), WM_LBUTTONUP, 0, at);
    SendMessageW(list.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    SendMessageW(list.Handle(), WM_LBUTTONUP, 0, at);
}

// A double click on a row opens it and applies it in the chosen style and colour.
TEST_F(SetPageTest, ADoubleClickOnARowAppliesItAsTheWallpaper) {
    const DesktopSettingsGuard guard;
    const std::wstring first = Bmp(L"first.bmp");
    const std::wstring second = Bmp(L"second.bmp");
    WriteListFile({first, second});
    app::TApp_TOOLWallpaperSet& page = StartPage();
    page.Panel_Control().ComboBox_SelStyle().SetSelectedIndex(2);
    page.Panel_Control().ColorBox_SelColor().SetSelectedIndex(2);  // black
    const PublishWatch published(window_->Follow());
    DoubleClickRow(page.ListBox_BmpList(), 1);
    ASSERT_TRUE(published.WaitFor(1));
    EXPECT_EQ(page.CurrentImage(), second);
    EXPECT_EQ(ReadRawText(kDesktopKeyPath, L"Wallpaper"), second);
    EXPECT_EQ(ReadRawText(kDesktopKeyPath, L"TileWallpaper"), L"0");
    EXPECT_EQ(ReadRawText(kDesktopKeyPath, L"WallpaperStyle"), L"2");
    EXPECT_EQ(GetSysColor(COLOR_BACKGROUND), RGB(0, 0, 0));
}

// A close at once waits for the apply, whose thread must not wait for this window in turn:
// the wallpaper is set, and the colour is stored for the next logon.
TEST_F(SetPageTest, AnApplyInAColourEndsWhenTheWindowClosesAtOnce) {
    const DesktopSettingsGuard guard;
    const std::wstring picture = Bmp(L"picture.bmp");
    WriteListFile({picture});
    app::TApp_TOOLWallpaperSet& page = StartPage();
    page.Panel_Control().ColorBox_SelColor().SetSelectedIndex(2);  // black
    DoubleClickRow(page.ListBox_BmpList(), 0);
    Close();
    EXPECT_EQ(ReadRawText(kDesktopKeyPath, L"Wallpaper"), picture);
    EXPECT_EQ(ReadRawText(kColorsKeyPath, L"Background"), L"0 0 0");
}

// With the preview focused the current image's folder opens, otherwise the focus row's.
TEST_F(SetPageTest, TheFolderCommandFollowsThePreviewsFocus) {
    RecordingShell shell;
    const win::ScopedShellOpener opener(shell);
    const std::wstring here = Bmp(L"here\\a.bmp");
    const std::wstring there = Bmp(L"there\\b.bmp");
    const std::wstring gone = PathOf(L"gone\\c.bmp");
    WriteListFile({here, there, gone});
    app::TApp_TOOLWallpaperSet& page = StartPage();
    page.ListBox_BmpList().SetCaret(0);
    page.ListBox_BmpListClick();
    page.ListBox_BmpList().SetCaret(1);
    SetFocus(page.Preview().Grid().Handle());
    page.PopupMenu_BmpListPopup();
    EXPECT_TRUE(Run(SetCommand::FileOpenBmpFolder));
    page.ListBox_BmpList().Focus();
    Run(SetCommand::FileOpenBmpFolder);
    EXPECT_EQ(shell.opened, (Texts{PathOf(L"here\\"), PathOf(L"there\\")}));
    page.ListBox_BmpList().SetCaret(2);
    Run(SetCommand::FileOpenBmpFolder);
    EXPECT_EQ(NewPrompts(), Texts{PathOf(L"gone\\") + L"\rフォルダが存在しません"});
    EXPECT_EQ(shell.opened.size(), 2u);
}

// A dropped folder is read with its sub-folders; files already listed are not repeated.
TEST_F(SetPageTest, DroppedFoldersAndFilesAreAddedOnce) {
    const std::wstring a = Bmp(L"drop\\a.bmp");
    const std::wstring b = Bmp(L"drop\\deep\\b.bmp");
    const std::wstring x = Bmp(L"x.bmp");
    const std::wstring y = Bmp(L"y.bmp");
    app::TApp_TOOLWallpaperSet& page = StartPage();
    DropFiles(page.Handle(), {PathOf(L"drop"), x, y, a});
    WaitUntilDone();
    EXPECT_EQ(Entries(), (Texts{a, b, x, y}));
    EXPECT_EQ(page.CurrentImage(), a);
    DropFiles(page.Handle(), {y, x, Bmp(L"z.bmp")});
    WaitUntilDone();
    EXPECT_EQ(Entries(), (Texts{a, b, x, y, PathOf(L"z.bmp")}));
    EXPECT_EQ(page.CurrentImage(), x);  // the first in path order
}

// The number of dark pixels in a row of the list: bold text has more.
int InkOfRow(ui::ListBox& list, int row) {
    const RECT r = list.ItemRect(row);
    win::Bitmap shot(r.right, r.bottom);
    SendMessageW(list.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(shot.Dc()),
                 PRF_CLIENT | PRF_ERASEBKGND);
    int ink = 0;
    for (LONG y = r.top; y < r.bottom; ++y) {
        for (LONG x = r.left; x < r.right; ++x) {
            if (GetRValue(PixelAt(shot, x, y)) < 128) ++ink;
        }
    }
    return ink;
}

// Sorting flips its direction on the same key and marks the caption; the bold row follows
// the current image wherever it went, and the focus keeps its row number.
TEST_F(SetPageTest, SortCommandsToggleTheirMarkerAndTheBoldRowFollowsTheCurrentImage) {
    const std::wstring img10 = Bmp(L"b\\img10.bmp");
    const std::wstring img2 = Bmp(L"a\\img2.bmp");
    const std::wstring img1 = Bmp(L"c\\img1.bmp");
    WriteListFile({img10, img2, img1});
    app::TApp_TOOLWallpaperSet& page = StartPage();
    ui::ListBox& list = page.ListBox_BmpList();
    list.SetCaret(0);
    page.ListBox_BmpListClick();
    ASSERT_EQ(page.CurrentImage(), img10);

    EXPECT_TRUE(Run(SetCommand::SortName));
    EXPECT_EQ(Entries(), (Texts{img1, img2, img10}));
    EXPECT_EQ(page.ActionFor(SetCommand::SortName).Caption(), L"名前でソート(&N) ▲");
    EXPECT_EQ(list.Caret(), 0);
    EXPECT_EQ(page.CurrentImage(), img10);
    EXPECT_GT(InkOfRow(list, 2), InkOfRow(list, 0) + 10);

    Run(SetCommand::SortName);
    EXPECT_EQ(Entries(), (Texts{img10, img2, img1}));
    EXPECT_EQ(page.ActionFor(SetCommand::SortName).Caption(), L"名前でソート(&N) ▼");
    Run(SetCommand::SortPath);
    EXPECT_EQ(Entries(), (Texts{img2, img10, img1}));
    EXPECT_EQ(page.ActionFor(SetCommand::SortName).Caption(), L"名前でソート(&N)");
    EXPECT_EQ(page.ActionFor(SetCommand::SortPath).Caption(), L"フォルダ名でソート(&P) ▲");
    EXPECT_EQ(page.SortState(), 2);
    EXPECT_GT(InkOfRow(list, 1), InkOfRow(list, 0) + 10);
}

// The page's settings come back from the main window's settings file and go into it again.
TEST_F(SetPageTest, SettingsRestoreTheInnerHeightTheDialogFoldersAndTheOptions) {
    WriteFileBytes(settings_,
                   "[WALLPAPERSET_Bounds]\r\nInnerHeight=300\r\n"
                   "[WALLPAPERSET_Dialog]\r\nOpenFolder=C:\\walls\\\r\nFileCmdMove=C:\\moved\\\r\n"
                   "[WALLPAPERSET_Option]\r\nToolBar=0\r\n");
    app::TApp_TOOLWallpaperSet& page = StartPage();
    RECT base{};
    GetClientRect(GetParent(page.Preview().Pane().Handle()), &base);
    EXPECT_EQ(base.bottom, 300);
    EXPECT_FALSE(IsWindowVisible(page.Tools()->Handle()));
    Close();
    const std::string text = ReadFileBytes(settings_);
    for (const char* line :
         {"InnerHeight=300\r\n", "OpenFolder=C:\\walls\\\r\n", "FileCmdMove=C:\\moved\\\r\n",
          "FileCmdCopy=\r\n", "ToolBar=0\r\n", "StatusBar=1\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
}

}  // namespace
}  // namespace tessera::testing
