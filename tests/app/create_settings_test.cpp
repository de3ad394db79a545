// The creation page's settings: what a first save writes, and the choices of one run
// coming back in the next, unless Shift and Ctrl are held.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "win/imaging/image_formats.h"
#include "win/text/interface_texts.h"

namespace tessera::testing {
namespace {

using app::CreateCommand;
using app::PageCommand;
using app::TApp_TOOLWallpaperCreate;

// Fixture for the creation page's settings; each test starts the page, acts on it, closes it, and
// then reads the settings file the close wrote.
class CreateSettingsTest : public MainWindowTest {
protected:
    TApp_TOOLWallpaperCreate& StartPage() { return *Start().CreatePage(); }
    // Sends the action's command id as a WM_COMMAND to the page window, the way a menu or tool-bar
    // click arrives.
    static void Choose(TApp_TOOLWallpaperCreate& page, ui::CommandId command) {
        SendMessageW(page.Handle(), WM_COMMAND, MAKEWPARAM(page.ActionFor(command).Id(), 0), 0);
    }
    static int TabAreaHeight(TApp_TOOLWallpaperCreate& page) {
        return page.Tabs().Area().ClientSize().height;
    }
    // The open dialog's filter from the entry it starts on.
    static std::wstring_view ChosenFilter(const win::TMyOpenFileDialog& dialog) {
        std::wstring_view rest = dialog.Filter;
        for (int i = 1; i < dialog.FilterIndex; ++i)
            rest = rest.substr(rest.find(L'|', rest.find(L'|') + 1) + 1);
        return rest;
    }
};

// Closing right after the start writes defaults only. The sections must appear in this order, but
// gaps such as the stored dialog paths may hold any text.
TEST_F(CreateSettingsTest, AFirstSaveWritesTheSectionsInTheirOrder) {
    Start();
    Close();
    const std::string text = ReadFileBytes(settings_);
    const std::string expected[] = {
        "[WALLPAPERCREATE_Bounds]\r\nInnerHeight=172\r\n\r\n",
        "[WALLPAPERCREATE_Program]\r\nForeground=1\r\n\r\n",
        "[WALLPAPERCREATE_ProgramList]\r\n",
        "[WALLPAPERCREATE_Dialog]\r\nOpenPath=",
        "\r\nSavePath=",
        "\r\nSaveWallpaperPath=",
        "\r\nSelProgramPath=",
        "\r\nOpenFilterIndex=6\r\n\r\n",
        "[WALLPAPERCREATE_Option]\r\nToolBar=1\r\nStatusBar=1\r\nPopupHint=1\r\n",
    };
    // Each search begins after the previous match, so a part found earlier in the text than its
    // predecessor fails the test.
    std::size_t at = 0;
    for (const std::string& part : expected) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\nin\n" << text;
        at = found + part.size();
    }
}

TEST_F(CreateSettingsTest, ChoicesComeBackInTheNextRunUnlessShiftAndCtrlAreHeld) {
    // An Option key the page never sets must survive the rewrite on close.
    WriteFileBytes(settings_, "[WALLPAPERCREATE_Option]\r\nTileAnchor=desktop\r\n");
    TApp_TOOLWallpaperCreate* page = &StartPage();
    SetTabAreaHeight(*page, 240);
    const std::wstring pictures = folder_.File(L"pictures");
    CreateDirectoryW(pictures.c_str(), nullptr);
    WriteSamplePicture(pictures + L"\\a.gif", 40, 30);
    // Index 2 of the dialog is BMP, because "すべての画像" comes first in the open filter.
    dialogs_.Answer({.confirm = true, .fileBuffer = pictures + L"\\a.gif", .filterIndex = 2});
    RunCommand(*page, CreateCommand::FileOpenBmp);
    AnswerSave(dialogs_, folder_.File(L"source.bmp"));
    RunCommand(*page, CreateCommand::FileSaveSourceAs);
    Choose(*page, PageCommand::ShowToolBar);
    Choose(*page, CreateCommand::ProgramForeground);
    Close();
    EXPECT_NE(ReadFileBytes(settings_).find("TileAnchor=desktop\r\n"), std::string::npos);

    page = &StartPage();
    EXPECT_EQ(TabAreaHeight(*page), 240);
    EXPECT_FALSE(page->ActionFor(PageCommand::ShowToolBar).Checked());
    EXPECT_FALSE(IsWindowVisible(page->Tools()->Handle()));
    EXPECT_FALSE(page->ActionFor(CreateCommand::ProgramForeground).Checked());
    // The save dialog's folder comes from the file saved in the first run, with a trailing
    // separator.
    EXPECT_EQ(page->Dialogs().Dialog_Save.InitialDir, folder_.File(L""));
    RunCommand(*page, CreateCommand::FileOpenBmp);  // cancelled
    ASSERT_FALSE(dialogs_.Shown().empty());
    // The dialog reopens on the BMP entry. The stored number is 1, BMP's number in the older
    // numbering that begins with BMP rather than "すべての画像".
    EXPECT_EQ(dialogs_.Shown().back().filterIndex, 2u);
    EXPECT_NE(ReadFileBytes(settings_).find("OpenFilterIndex=1\r\n"), std::string::npos);
    EXPECT_EQ(dialogs_.Shown().back().initialDir, pictures + L"\\");
    Close();

    const std::string stored = ReadFileBytes(settings_);
    // With both keys held the run starts from defaults, such as the 172 tab-area height and index
    // 1, and its close leaves the file byte for byte as it was, despite the height change below.
    keys_.Press(VK_SHIFT);
    keys_.Press(VK_CONTROL);
    page = &StartPage();
    EXPECT_EQ(TabAreaHeight(*page), 172);
    EXPECT_TRUE(page->ActionFor(PageCommand::ShowToolBar).Checked());
    EXPECT_EQ(page->Dialogs().Dialog_Open.FilterIndex, 1);
    SetTabAreaHeight(*page, 300);
    Close();
    EXPECT_EQ(ReadFileBytes(settings_), stored);
}

// The stored number keeps naming the entry it named when the dialog began with BMP: a
// file of that time opens on the same format, one of an unlisted format on "すべての画像".
TEST_F(CreateSettingsTest, AStoredFilterIndexKeepsItsFormat) {
    struct Case {
        int stored;
        const wchar_t* entry;
    };
    // The HEIF entry exists only when a codec reads .heic; without one, stored 10 falls back like
    // the out-of-range 99.
    const bool heif = codecs::HasExtensionOf(win::ReadableImageFormats(), L"x.heic");
    // Only prefixes are compared because the pattern list of "すべての画像" and HEIF depends on the
    // readable formats.
    const Case cases[] = {{1, L"BMP (*.bmp)"},
                          {4, L"PNG (*.png)"},
                          {5, L"TIFF (*.tif;*.tiff)"},
                          {6, L"すべての画像 ("},
                          {7, L"すべて(*.*)"},
                          {8, L"WebP (*.webp)"},
                          {10, heif ? L"HEIF (" : L"すべての画像 ("},
                          {99, L"すべての画像 ("}};
    for (const Case& c : cases) {
        // Each case writes a file holding only the Dialog section and closes before the next case,
        // so every run reads just that number.
        WriteFileBytes(settings_, "[WALLPAPERCREATE_Dialog]\r\nOpenFilterIndex=" +
                                      std::to_string(c.stored) + "\r\n");
        EXPECT_TRUE(ChosenFilter(StartPage().Dialogs().Dialog_Open).starts_with(c.entry))
            << c.stored;
        Close();
    }
}

// In English the combined entries carry their names translated: the stored numbers name
// them all the same, read and written.
TEST_F(CreateSettingsTest, AStoredFilterIndexNamesTheCombinedEntriesInEnglish) {
    const win::InterfaceTexts english(InterfaceLanguage::English);
    for (const auto& [stored, entry] : {std::pair{6, L"All Images ("}, {7, L"All Files (*.*)"}}) {
        const std::string line = "OpenFilterIndex=" + std::to_string(stored) + "\r\n";
        WriteFileBytes(settings_, "[WALLPAPERCREATE_Dialog]\r\n" + line);
        EXPECT_TRUE(ChosenFilter(StartPage().Dialogs().Dialog_Open).starts_with(entry)) << stored;
        Close();
        // The number read must be written back unchanged, so the translated names map to the same
        // stored numbers in both directions.
        EXPECT_NE(ReadFileBytes(settings_).find(line), std::string::npos) << stored;
    }
}

}  // namespace
}  // namespace tessera::testing
