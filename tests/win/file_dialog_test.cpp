/*
 * Tests the filter-string helpers and the wrappers for the open, save, folder and colour dialogs.
 * ScopedDialogRunner installs ScriptedDialogs, so each Execute records the request it would show
 * and returns the next scripted answer without opening a window. Each test checks both the
 * recorded request and what the wrapper reads back from the answer.
 */
#include "win/dialogs/file_dialog.h"

#include <gtest/gtest.h>

#include "support/list_lines.h"
#include "support/scripted_dialogs.h"
#include "win/dialogs/color_dialog.h"
#include "win/dialogs/dialog_seam.h"
#include "win/dialogs/file_dialog_filter.h"
#include "win/dialogs/folder_dialog.h"

namespace tessera::win {
namespace {

using testing::DialogKind;
using testing::ScriptedDialogs;
using testing::ShownDialog;

using testing::Lines;

// Five description and pattern pairs; the JPEG and TIFF pairs each list two patterns.
constexpr wchar_t kImages[] =
    L"BMP (*.bmp)|*.bmp|GIF (*.gif)|*.gif|JPEG (*.jpeg;*.jpg)|*.jpeg;*.jpg|PNG (*.png)|*.png|"
    L"TIFF (*.tif;*.tiff)|*.tif;*.tiff";

// The trailing backslash is removed so that tests can append "\\name" and compare paths exactly.
std::wstring TempFolder() {
    wchar_t path[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, path);
    std::wstring folder(path);
    if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
    return folder;
}

// The whole literal, embedded zeros included, less its terminator.
template <std::size_t N>
std::wstring Buffer(const wchar_t (&text)[N]) {
    // N - 1 drops only the terminator; building from a pointer would stop at the first embedded
    // zero and lose the names of a multi-select buffer.
    return std::wstring(text, N - 1);
}

TEST(DialogFilters, AppendAllImagesFilter) {
    const std::wstring patterns = L"*.bmp;*.gif;*.jpeg;*.jpg;*.png;*.tif;*.tiff";
    // The patterns of every pair are joined in order into a new pair, and a pair for *.* is added
    // at the end.
    EXPECT_EQ(AppendAllImagesFilter(kImages, L"すべての画像"),
              std::wstring(kImages) + L"|すべての画像 (" + patterns + L")|" + patterns +
                  L"|すべて(*.*)|*.*");
    // With no pairs, the all-images pair has an empty list in its description and an empty
    // pattern.
    EXPECT_EQ(AppendAllImagesFilter(L"", L"すべての画像"), L"すべての画像 ()||すべて(*.*)|*.*");
    // Blank and empty pieces are dropped; duplicates stay; a pair without "|" ends it.
    EXPECT_EQ(AppendAllImagesFilter(L"A| *.a ; ;*.a|B", L"T"),
              L"A| *.a ; ;*.a|B|T (*.a;*.a)|*.a;*.a|すべて(*.*)|*.*");
}

TEST(DialogFilters, FilterIndexOfExtension) {
    const std::wstring filter = L"BMP (*.bmp)|*.bmp|すべて (*.*)|*.*";
    // Indexes are 1-based and extensions match without regard to case; ".jpg" has no pair of its
    // own, so it gets 2, the *.* pair.
    EXPECT_EQ(FilterIndexOfExtension(filter, L".BMP"), 1);
    EXPECT_EQ(FilterIndexOfExtension(filter, L".jpg"), 2);
    EXPECT_EQ(FilterIndexOfExtension(kImages, L".JPG"), 3);
    EXPECT_EQ(FilterIndexOfExtension(kImages, L".tiff"), 5);
    // kImages has no *.* pair, so an unknown extension gives 5, the last of its five pairs.
    EXPECT_EQ(FilterIndexOfExtension(std::wstring(kImages) + L"|", L".xyz"), 5);
}

// scoped_ is declared after dialogs_, so it is built after the scripted runner it installs and
// destroyed before it.
class FileDialogTest : public ::testing::Test {
protected:
    ScriptedDialogs dialogs_;
    ScopedDialogRunner scoped_{dialogs_};
};

TEST_F(FileDialogTest, MultiSelectGivesFullPathsAndTheFirstAsFileName) {
    TMyOpenFileDialog dialog;
    dialog.Options |= ofAllowMultiSelect;
    dialog.Filter = L"BMP (*.bmp)|*.bmp|すべて (*.*)|*.*";
    dialog.Title = L"壁紙ファイル読み込み";
    // The answer gives success, the buffer and filter index 2; the buffer is a folder followed by
    // names, each ended by a zero.
    dialogs_.Answer({true, Buffer(L"D:\\画像\0a.bmp\0b.bmp\0c.bmp\0"), 2});
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(
        Lines(dialog.Files()),
        (std::vector<std::wstring>{L"D:\\画像\\a.bmp", L"D:\\画像\\b.bmp", L"D:\\画像\\c.bmp"}));
    // FileName is the first of the selected files.
    EXPECT_EQ(dialog.FileName(), L"D:\\画像\\a.bmp");
    EXPECT_EQ(dialog.FilterIndex, 2);

    const ShownDialog& shown = dialogs_.Shown().at(0);
    EXPECT_EQ(shown.title, L"壁紙ファイル読み込み");
    EXPECT_EQ(shown.filter, L"BMP (*.bmp)|*.bmp|すべて (*.*)|*.*");
    // A multi-select open dialog gets a 32768-character buffer, while the save dialog further down
    // gets 1024.
    EXPECT_EQ(shown.bufferSize, 32768u);
    EXPECT_EQ(shown.flags & (OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ALLOWMULTISELECT),
              static_cast<DWORD>(OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ALLOWMULTISELECT));

    // One file chosen: the buffer is its full path; a root folder gets no second "\".
    dialogs_.Answer({true, Buffer(L"D:\\one.bmp\0")});
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(Lines(dialog.Files()), (std::vector<std::wstring>{L"D:\\one.bmp"}));
    // The folder "D:\\" already ends in a backslash, so joining it to the names adds none.
    dialogs_.Answer({true, Buffer(L"D:\\\0x.bmp\0y.bmp\0")});
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(Lines(dialog.Files()), (std::vector<std::wstring>{L"D:\\x.bmp", L"D:\\y.bmp"}));
}

TEST_F(FileDialogTest, StartingFolderAndProposedNameOnlyWhenTheyExist) {
    TMyOpenFileDialog dialog;
    dialog.InitialDir = TempFolder() + L"\\tessera-no-such-folder";
    dialog.SetFileName(TempFolder() + L"\\tessera-no-such-file.bmp");
    // No answer is scripted here, so the dialog counts as cancelled and Execute returns false.
    EXPECT_FALSE(dialog.Execute());  // cancelled
    // A folder or file that does not exist is shown as an empty string.
    EXPECT_EQ(dialogs_.Shown().at(0).initialDir, L"");
    EXPECT_EQ(dialogs_.Shown().at(0).fileName, L"");
    EXPECT_EQ(dialog.FileName(), TempFolder() + L"\\tessera-no-such-file.bmp");  // unchanged

    dialog.InitialDir = TempFolder();
    EXPECT_FALSE(dialog.Execute());
    // An existing starting folder is passed to the open dialog with a trailing backslash, while
    // the save dialog passes it unchanged.
    EXPECT_EQ(dialogs_.Shown().at(1).initialDir, TempFolder() + L"\\");
}

TEST_F(FileDialogTest, SettingFileNameMovesAnEqualLineToTheTop) {
    TMyOpenFileDialog dialog;
    dialogs_.Answer({true, Buffer(L"C:\\d\0a.bmp\0b.bmp\0")});
    dialog.Options |= ofAllowMultiSelect;
    ASSERT_TRUE(dialog.Execute());
    // The new name equals the second line without regard to case, so that line moves to the top
    // and no line is added.
    dialog.SetFileName(L"c:\\D\\B.BMP");
    EXPECT_EQ(Lines(dialog.Files()), (std::vector<std::wstring>{L"C:\\d\\b.bmp", L"C:\\d\\a.bmp"}));
    dialog.SetFileName(L"C:\\new.bmp");
    // A name not yet in the list is inserted at the top, so the list now has 3 lines.
    EXPECT_EQ(dialog.Files().Count(), 3);
    EXPECT_EQ(dialog.Files().Get(0), L"C:\\new.bmp");
}

TEST_F(FileDialogTest, SaveDialogStartsWithTheNamePartAndAppendsTheDefaultExtension) {
    TMySaveFileDialog dialog;
    dialog.SetFileName(L"C:\\Windows\\壁紙.bmp");
    dialog.InitialDir = TempFolder();
    dialog.DefaultExt = L"bmp";
    // The answer has no extension and carries OFN_EXTENSIONDIFFERENT.
    dialogs_.Answer({true, L"C:\\out\\wall", 0, OFN_EXTENSIONDIFFERENT});
    ASSERT_TRUE(dialog.Execute());
    const ShownDialog& shown = dialogs_.Shown().at(0);
    EXPECT_EQ(shown.kind, DialogKind::Save);
    // Only the name part of the preset path is shown.
    EXPECT_EQ(shown.fileName, L"壁紙.bmp");
    EXPECT_EQ(shown.initialDir, TempFolder());  // no backslash added
    EXPECT_EQ(shown.bufferSize, 1024u);
    // DefaultExt is appended with a dot because the answered name had no extension.
    EXPECT_EQ(dialog.FileName(), L"C:\\out\\wall.bmp");
    // The dialog flag comes back as the wrapper's ofExtensionDifferent option.
    EXPECT_TRUE(dialog.Options & ofExtensionDifferent);
    EXPECT_EQ(Lines(dialog.Files()), (std::vector<std::wstring>{L"C:\\out\\wall.bmp"}));
}

TEST_F(FileDialogTest, FolderAndColourDialogs) {
    TMyOpenFolderDialog folder;
    folder.Title = L"フォルダ読み込み";
    folder.Options =
        bfReturnOnlyFsDirs | bfReturnFsAncestors | bfNoNewFolderButton | bfNewDialogStyle;
    folder.InitialDir = L"Z:\\tessera-no-such-folder";
    dialogs_.Answer({true, L"", 0, 0, L"C:\\Pictures"});
    ASSERT_TRUE(folder.Execute());
    // The chosen folder comes back with a trailing backslash.
    EXPECT_EQ(folder.Directory, L"C:\\Pictures\\");
    // The starting folder does not exist, so an empty one is shown.
    EXPECT_EQ(dialogs_.Shown().at(0).initialDir, L"");
    EXPECT_EQ(dialogs_.Shown().at(0).title, L"フォルダ読み込み");
    // The Options bits are passed through unchanged as the dialog flags.
    EXPECT_EQ(dialogs_.Shown().at(0).flags, static_cast<DWORD>(folder.Options));
    folder.InitialDir = TempFolder();
    EXPECT_FALSE(folder.Execute());
    EXPECT_EQ(dialogs_.Shown().at(1).initialDir, TempFolder());
    // Cancelling leaves Directory as it was.
    EXPECT_EQ(folder.Directory, L"C:\\Pictures\\");

    TMyColorDialog colour;
    // A colour with the high bit set names a system colour by its index, and the dialog is shown
    // that colour's current value.
    colour.color = 0x80000000 | COLOR_WINDOW;  // a system colour starts as its value
    dialogs_.Answer({true, L"", 0, 0, L"", RGB(1, 2, 3)});
    ASSERT_TRUE(colour.Execute());
    EXPECT_EQ(dialogs_.Shown().at(2).color, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(colour.color, RGB(1, 2, 3));
    EXPECT_FALSE(colour.Execute());
    // A cancelled colour dialog keeps the colour chosen before.
    EXPECT_EQ(colour.color, RGB(1, 2, 3));
}

}  // namespace
}  // namespace tessera::win
