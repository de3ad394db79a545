// The launcher's program list: adding with the duplicate check and the Shift rule,
// removing with the question, the three menus that show the list, the painting of its
// entries, and the list kept in the settings file.
#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "core/file_names.h"
#include "support/menu_items.h"
#include "win/system/special_folders.h"

namespace tessera::testing {
namespace {

using app::CreateCommand;
using app::TApp_TOOLWallpaperCreate;
using Paths = std::vector<std::wstring>;

constexpr int kEntryWidth = 200;
constexpr int kEntryHeight = 22;

constexpr wchar_t kProgramFilter[] =
    L"プログラム (*.exe;*.com;*.lnk;*.bat)|*.exe;*.com;*.lnk;*.bat|すべてのファイル (*.*)|*.*";

// An entry painted through the page's window, as the menu asks for it.
win::Bitmap PaintEntry(HWND window, const ui::MenuItem& entry, UINT state) {
    win::Bitmap bitmap(kEntryWidth, kEntryHeight);
    DRAWITEMSTRUCT draw{ODT_MENU};
    draw.itemID = entry.id;
    draw.itemState = state;
    draw.hDC = bitmap.Dc();
    draw.rcItem = {0, 0, kEntryWidth, kEntryHeight};
    draw.itemData = reinterpret_cast<ULONG_PTR>(&entry);
    SendMessageW(window, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    GdiFlush();
    return bitmap;
}

// Whether a pixel right of the icon's square has the colour.
bool HasPixel(const win::Bitmap& bitmap, COLORREF color) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = kEntryHeight; x < bitmap.Width(); ++x) {
            if (PixelAt(bitmap, x, y) == color) return true;
        }
    }
    return false;
}

class CreateProgramListTest : public MainWindowTest {
protected:
    TApp_TOOLWallpaperCreate& StartPage() { return *Start().CreatePage(); }

    std::wstring Program(const std::wstring& name) {
        const std::wstring path = folder_.File(name);
        WriteFileBytes(path, "MZ");
        return path;
    }
    void Add(TApp_TOOLWallpaperCreate& page, const std::wstring& path) {
        dialogs_.Answer({.confirm = true, .fileBuffer = path});
        RunCommand(page, CreateCommand::ProgramAdd);
    }
    static std::vector<ui::MenuItem*> Entries(TApp_TOOLWallpaperCreate& page, const wchar_t* item) {
        return SubMenuEntries(page, L"MainMenu_Main", item);
    }
    static std::vector<ui::MenuItem*> DropDownEntries(TApp_TOOLWallpaperCreate& page) {
        return SubMenuEntries(page, L"Menu_Program", L"");
    }
    static std::vector<std::wstring> HintsOf(const std::vector<ui::MenuItem*>& entries) {
        std::vector<std::wstring> hints;
        for (const ui::MenuItem* entry : entries) hints.push_back(entry->hint);
        return hints;
    }
    // Whether the named item of the main menu can be chosen.
    static bool ItemEnabled(TApp_TOOLWallpaperCreate& page, const wchar_t* name) {
        const ui::MenuItem* item = MenuItemNamed(*page.MainMenu(), name);
        return item && !(GetMenuState(item->parent, item->position, MF_BYPOSITION) & MF_GRAYED);
    }
    static bool ToolButtonEnabled(TApp_TOOLWallpaperCreate& page, CreateCommand command) {
        return SendMessageW(page.Tools()->Handle(), TB_ISBUTTONENABLED,
                            static_cast<WPARAM>(command), 0) != 0;
    }
};

// The three menus hold the same list in the order of adding; a path already listed in
// any letter case is refused; Shift starts the dialog in the program-files folder, and
// cancelling it puts the previous folder back.
TEST_F(CreateProgramListTest, AddingRefusesADuplicateInAnyCaseAndKeepsTheOrder) {
    TApp_TOOLWallpaperCreate& page = StartPage();
    EXPECT_FALSE(page.ActionFor(CreateCommand::Program).Enabled());
    EXPECT_FALSE(page.ActionFor(CreateCommand::ProgramDel).Enabled());
    EXPECT_TRUE(ItemEnabled(page, L"MenuItem_Program")) << "adding stays reachable";

    const std::wstring a = Program(L"a.exe");
    const std::wstring b = Program(L"b.lnk");
    const std::wstring programFiles = win::SpecialFolderPath(CSIDL_PROGRAM_FILES);
    Add(page, a);
    const ShownDialog& shown = dialogs_.Shown().back();
    EXPECT_EQ(shown.title, L"プログラムを追加...");
    EXPECT_EQ(shown.filter, kProgramFilter);
    EXPECT_EQ(shown.initialDir, programFiles);
    const DWORD required = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NODEREFERENCELINKS;
    EXPECT_EQ(shown.flags & required, required);

    std::wstring upperA = a;
    CharUpperW(upperA.data());
    Add(page, upperA);
    ASSERT_EQ(prompter_.Shown().size(), 1u);
    EXPECT_EQ(prompter_.Shown()[0].text, L"A.EXE\rは登録済みです");
    EXPECT_EQ(page.Launcher().Programs(), Paths{a});

    keys_.Press(VK_SHIFT);
    RunCommand(page, CreateCommand::ProgramAdd);  // cancelled
    keys_.Release(VK_SHIFT);
    EXPECT_EQ(dialogs_.Shown().back().initialDir, programFiles);
    Add(page, b);
    EXPECT_EQ(dialogs_.Shown().back().initialDir, FolderWithSeparator(upperA));

    EXPECT_EQ(page.Launcher().Programs(), (Paths{a, b}));
    EXPECT_EQ(ui::Menu::Captions(SubMenuNamed(*page.MainMenu(), L"MenuItem_Program")),
              (std::vector<std::wstring>{L"リストに追加(&A)...", L"リストから削除(&D)", L"-",
                                         L"前面に移動のみ(&F)", L"-", L"a.exe", L"b.lnk"}));
    for (const auto& entries : {Entries(page, L"MenuItem_Program"),
                                Entries(page, L"MenuItem_ProgramDel"), DropDownEntries(page)}) {
        EXPECT_EQ(CaptionsOf(entries), (std::vector<std::wstring>{L"a.exe", L"b.lnk"}));
        EXPECT_EQ(HintsOf(entries), (Paths{a, b}));
    }
    EXPECT_TRUE(page.ActionFor(CreateCommand::Program).Enabled());
    EXPECT_TRUE(ToolButtonEnabled(page, CreateCommand::Program));
    EXPECT_TRUE(ItemEnabled(page, L"MenuItem_ProgramDel"));

    const ui::MenuItem& entry = *DropDownEntries(page)[1];
    SendMessageW(page.Handle(), WM_MENUSELECT, MAKEWPARAM(entry.id, MF_OWNERDRAW),
                 reinterpret_cast<LPARAM>(entry.parent));
    EXPECT_EQ(page.Status()->Hint(), b) << "the status bar shows the entry's path";
}

// No keeps the list and the menus as they were; removing the last program disables the
// tool bar's program button and the removal sub-menu.
TEST_F(CreateProgramListTest, RemovingAsksAndTheLastRemovalDisablesTheListActions) {
    TApp_TOOLWallpaperCreate& page = StartPage();
    const std::wstring a = Program(L"a.exe");
    const std::wstring b = Program(L"b.bat");
    Add(page, a);
    Add(page, b);

    prompter_.Answer(IDNO);
    ClickEntry(page, *Entries(page, L"MenuItem_ProgramDel")[0]);
    ASSERT_EQ(prompter_.Shown().size(), 1u);
    EXPECT_EQ(prompter_.Shown()[0].text, L"a.exe\rをリストから削除しますか");
    EXPECT_EQ(prompter_.Shown()[0].style & MB_YESNO, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(page.Launcher().Programs(), (Paths{a, b}));
    EXPECT_EQ(CaptionsOf(DropDownEntries(page)), (std::vector<std::wstring>{L"a.exe", L"b.bat"}));

    prompter_.Answer(IDYES);
    ClickEntry(page, *Entries(page, L"MenuItem_ProgramDel")[0]);
    EXPECT_EQ(page.Launcher().Programs(), Paths{b});
    EXPECT_TRUE(ToolButtonEnabled(page, CreateCommand::Program));

    prompter_.Answer(IDYES);
    ClickEntry(page, *Entries(page, L"MenuItem_ProgramDel")[0]);
    EXPECT_TRUE(page.Launcher().Programs().empty());
    EXPECT_TRUE(Entries(page, L"MenuItem_Program").empty());
    EXPECT_TRUE(Entries(page, L"MenuItem_ProgramDel").empty());
    EXPECT_FALSE(page.ActionFor(CreateCommand::Program).Enabled());
    EXPECT_FALSE(page.ActionFor(CreateCommand::ProgramDel).Enabled());
    EXPECT_FALSE(ToolButtonEnabled(page, CreateCommand::Program));
    EXPECT_FALSE(ItemEnabled(page, L"MenuItem_ProgramDel"));
    EXPECT_TRUE(ItemEnabled(page, L"MenuItem_Program"));
}

// A blank line of the list section is an entry with an empty path, and the list goes back
// into the file raw, in its order, with the option and the dialog's folder.
TEST_F(CreateProgramListTest, TheListKeepsABlankLineThroughTheSettingsFile) {
    const std::string list =
        "[WALLPAPERCREATE_ProgramList]\r\nC:\\tools\\a.exe\r\n\r\n"
        "C:\\tools\\b.exe\r\n[WALLPAPERCREATE_Dialog]\r\n";
    WriteFileBytes(settings_, "[WALLPAPERCREATE_Program]\r\nForeground=0\r\n\r\n" + list +
                                  "SelProgramPath=C:\\tools\\\r\n");
    TApp_TOOLWallpaperCreate& page = StartPage();
    EXPECT_EQ(page.Launcher().Programs(), (Paths{L"C:\\tools\\a.exe", L"", L"C:\\tools\\b.exe"}));
    EXPECT_EQ(CaptionsOf(DropDownEntries(page)),
              (std::vector<std::wstring>{L"a.exe", L"", L"b.exe"}));
    EXPECT_FALSE(page.ActionFor(CreateCommand::ProgramForeground).Checked());
    EXPECT_TRUE(page.ActionFor(CreateCommand::ProgramDel).Enabled());
    EXPECT_EQ(page.Launcher().Dialog().InitialDir, L"C:\\tools\\");

    Close();
    const std::string saved = ReadFileBytes(settings_);
    EXPECT_NE(saved.find(list), std::string::npos) << saved;
    EXPECT_NE(saved.find("[WALLPAPERCREATE_Program]\r\nForeground=0\r\n"), std::string::npos);
    EXPECT_NE(saved.find("SelProgramPath=C:\\tools\\\r\n"), std::string::npos);
}

// An entry shows its program's icon and is drawn in the menu's text colour while its file
// exists, grey once it has gone; the selected entry is drawn on the highlight.
TEST_F(CreateProgramListTest, AnEntryTurnsGreyWhenItsFileIsMissing) {
    TApp_TOOLWallpaperCreate& page = StartPage();
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring missing = Program(L"missing.exe");
    Add(page, std::wstring(system) + L"\\notepad.exe");
    Add(page, missing);
    DeleteFileW(missing.c_str());
    const auto entries = Entries(page, L"MenuItem_Program");
    ASSERT_EQ(entries.size(), 2u);

    const COLORREF menuText = GetSysColor(COLOR_MENUTEXT);
    const COLORREF grayText = GetSysColor(COLOR_GRAYTEXT);
    const win::Bitmap shown = PaintEntry(page.Handle(), *entries[0], 0);
    EXPECT_TRUE(HasPixel(shown, menuText));
    EXPECT_FALSE(HasPixel(shown, grayText));
    bool iconDrawn = false;
    for (int y = 0; y < kEntryHeight; ++y) {
        for (int x = 0; x < kEntryHeight; ++x)
            iconDrawn |= PixelAt(shown, x, y) != GetSysColor(COLOR_MENU);
    }
    EXPECT_TRUE(iconDrawn);
    const win::Bitmap grey = PaintEntry(page.Handle(), *entries[1], 0);
    EXPECT_TRUE(HasPixel(grey, grayText));
    EXPECT_FALSE(HasPixel(grey, menuText));
    EXPECT_EQ(PixelAt(grey, grey.Width() - 1, 0), GetSysColor(COLOR_MENU));
    const win::Bitmap selected = PaintEntry(page.Handle(), *entries[1], ODS_SELECTED);
    EXPECT_TRUE(HasPixel(selected, GetSysColor(COLOR_HIGHLIGHTTEXT)));
    EXPECT_EQ(PixelAt(selected, selected.Width() - 1, 0), GetSysColor(COLOR_HIGHLIGHT));
}

}  // namespace
}  // namespace tessera::testing
