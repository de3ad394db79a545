// The file operations on list entries: rename, move, copy and the recycle bin, with their
// questions, the read-only flags and the list following each file. The files go on a
// worker; the questions are asked and answered on the window's thread.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "app/set/file_paths.h"
#include "app/set_page_fixture.h"
#include "win/files/file_kind.h"

namespace tessera::testing {
namespace {

using app::SetCommand;
using Texts = std::vector<std::wstring>;

// The name as the file system spells it.
std::wstring StoredName(const std::wstring& path) {
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(path.c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return {};
    FindClose(find);
    return found.cFileName;
}

void MakeReadOnly(const std::wstring& path) {
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
}

class FileCommandsTest : public SetPageTest {
protected:
    void AnswerSave(const std::wstring& name) {
        dialogs_.Answer({.confirm = true, .fileBuffer = name});
    }
    void AnswerFolder(const std::wstring& folder) {
        dialogs_.Answer({.confirm = true, .folder = folder});
    }
    // Runs the command on the rows until the operation has ended.
    void RunOn(std::initializer_list<int> rows, SetCommand command) {
        Highlight(rows);
        Run(command);
    }
};

// Case only, the identical name, another extension, read-only source and target, and a
// cancelled dialog; each case as the table of the rename step lists it.
TEST_F(FileCommandsTest, RenameAsksWhatTheNewNameRisks) {
    const std::wstring a = Bmp(L"a.bmp");
    const std::wstring x = Bmp(L"x.bmp");
    const std::wstring ro = Bmp(L"ro.bmp");
    const std::wstring taken = Bmp(L"taken.bmp");
    MakeReadOnly(ro);
    WriteListFile({a, x, a, ro});
    StartPage();

    AnswerSave(PathOf(L"A.BMP"));
    RunOn({0}, SetCommand::FileCmdRename);
    // Wine keeps the stored spelling on a case-only rename; Windows takes the new one.
    EXPECT_TRUE(app::SameFileName(StoredName(PathOf(L"A.BMP")), L"A.BMP"));
    EXPECT_EQ(Entries(), (Texts{PathOf(L"A.BMP"), x, PathOf(L"A.BMP"), ro}));
    EXPECT_TRUE(NewPrompts().empty());
    EXPECT_EQ(dialogs_.Shown().back().title, L"ファイル名変更");
    EXPECT_EQ(dialogs_.Shown().back().initialDir, work_ + L"\\");
    EXPECT_EQ(dialogs_.Shown().back().filterIndex, 1u);

    AnswerSave(x);
    RunOn({1}, SetCommand::FileCmdRename);
    EXPECT_EQ(NewPrompts(), Texts{x + L"\rファイル名が同じです"});

    AnswerSave(PathOf(L"x.jpg"));
    prompter_.Answer(IDNO);
    RunOn({1}, SetCommand::FileCmdRename);
    EXPECT_EQ(NewPrompts(),
              Texts{L".bmp → .jpg\r\r拡張子を変更すると、ファイルが使えなくなる可能性があります。"
                    L"\r変更しますか?"});
    EXPECT_TRUE(win::IsFile(x));

    // A read-only file onto an existing read-only name: both questions, and the renamed
    // file keeps the flag.
    MakeReadOnly(taken);
    AnswerSave(taken);
    prompter_.Answer(IDYES);
    prompter_.Answer(IDYES);
    RunOn({3}, SetCommand::FileCmdRename);
    EXPECT_EQ(NewPrompts(),
              (Texts{L"名前を変更しようとしているファイル\r" + ro +
                         L"\rには読み取り専用属性がついています。名前を変更しますか",
                     taken + L"\rは既に存在し読み取り専用属性がついています\r上書きしますか"}));
    EXPECT_FALSE(win::IsFile(ro));
    EXPECT_TRUE(app::IsReadOnly(taken));
    EXPECT_EQ(Entries().back(), taken);
}

// Cancelling the dialog skips a file; Cancel in a question stops the whole command.
TEST_F(FileCommandsTest, ADialogCancelSkipsAFileAndACancelAnswerStopsTheCommand) {
    const std::wstring one = Bmp(L"one.bmp");
    const std::wstring two = Bmp(L"two.bmp");
    const std::wstring three = Bmp(L"three.bmp");
    WriteListFile({one, two, three});
    StartPage();
    Highlight({0, 1});
    dialogs_.Answer({});  // the first dialog is cancelled
    AnswerSave(PathOf(L"two.dib"));
    prompter_.Answer(IDCANCEL);
    EXPECT_TRUE(Run(SetCommand::FileCmdRename));
    ASSERT_EQ(dialogs_.Shown().size(), 2u);
    EXPECT_EQ(dialogs_.Shown()[1].fileName, L"two.bmp");
    EXPECT_TRUE(win::IsFile(two));

    Highlight({0, 1, 2});
    AnswerSave(PathOf(L"one.dib"));
    prompter_.Answer(IDCANCEL);
    Run(SetCommand::FileCmdRename);
    EXPECT_EQ(dialogs_.Shown().size(), 3u);  // the command stopped after the first file
}

// A failed rename puts back the read-only flag it cleared: here the new name is a folder.
TEST_F(FileCommandsTest, AFailedRenameRestoresTheReadOnlyFlag) {
    const std::wstring ro = Bmp(L"keep.bmp");
    MakeReadOnly(ro);
    CreateDirectoryW(PathOf(L"folder.bmp").c_str(), nullptr);
    WriteListFile({ro});
    StartPage();
    AnswerSave(PathOf(L"folder.bmp"));
    prompter_.Answer(IDYES);
    prompter_.Answer(IDYES);
    RunOn({0}, SetCommand::FileCmdRename);
    const Texts shown = NewPrompts();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].rfind(ro + L"\rの名前を変更できませんでした\r\r", 0), 0u) << shown[2];
    EXPECT_TRUE(app::IsReadOnly(ro));
    EXPECT_EQ(Entries(), Texts{ro});
}

// Moving into the file's own folder is refused; a read-only file moves with its flag and
// its entry follows; a read-only target is replaced after its question.
TEST_F(FileCommandsTest, MovesKeepReadOnlyFlagsAndTheListFollows) {
    const std::wstring ro = Bmp(L"ro.bmp", 0x112233);
    const std::wstring other = Bmp(L"other.bmp");
    const std::wstring guarded = Bmp(L"dest\\other.bmp");
    MakeReadOnly(ro);
    MakeReadOnly(guarded);
    WriteListFile({ro, other});
    app::TApp_TOOLWallpaperSet& page = StartPage();

    AnswerFolder(work_);
    RunOn({0}, SetCommand::FileCmdMove);
    // The folder as the dialog gives it, with its "\".
    EXPECT_EQ(NewPrompts(), Texts{work_ + L"\\\r同じフォルダを指定することはできません"});

    Highlight({0});
    AnswerFolder(PathOf(L"dest"));
    prompter_.Answer(IDYES);
    EXPECT_TRUE(Run(SetCommand::FileCmdMove));
    EXPECT_EQ(dialogs_.Shown().back().title, L"ファイル移動");
    EXPECT_EQ(
        NewPrompts(),
        Texts{ro +
              L"\r移動しようとしているファイルには読み取り専用属性がついています。移動しますか"});
    EXPECT_TRUE(app::IsReadOnly(PathOf(L"dest\\ro.bmp")));
    EXPECT_FALSE(win::IsFile(ro));
    EXPECT_EQ(Entries(), (Texts{PathOf(L"dest\\ro.bmp"), other}));
    EXPECT_FALSE(page.ProgressBar_FileCmd().Visible());
    EXPECT_TRUE(IsWindowEnabled(page.Handle()));

    AnswerFolder(PathOf(L"dest\\"));
    prompter_.Answer(IDYES);
    RunOn({1}, SetCommand::FileCmdMove);
    EXPECT_EQ(NewPrompts(), Texts{guarded + L"\r移動先のフォルダには既に同名のファイルが存在し、"
                                            L"更に読み取り専用属性がついています\r上書きしますか"});
    EXPECT_TRUE(app::IsReadOnly(guarded));
    EXPECT_FALSE(win::IsFile(other));
    EXPECT_EQ(Entries().back(), guarded);
}

// A failed move puts back the target's read-only flag: the source is held open.
TEST_F(FileCommandsTest, AFailedMoveRestoresTheTargetsReadOnlyFlag) {
    const std::wstring busy = Bmp(L"busy.bmp");
    const std::wstring guarded = Bmp(L"dest\\busy.bmp");
    MakeReadOnly(guarded);
    WriteListFile({busy});
    app::TApp_TOOLWallpaperSet& page = StartPage();
    HANDLE held = CreateFileW(busy.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    AnswerFolder(PathOf(L"dest"));
    prompter_.Answer(IDYES);
    RunOn({0}, SetCommand::FileCmdMove);
    CloseHandle(held);
    const Texts shown = NewPrompts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].rfind(busy + L"\r移動できませんでした\r\r", 0), 0u) << shown[1];
    EXPECT_TRUE(app::IsReadOnly(guarded));
    EXPECT_EQ(Entries(), Texts{busy});
    EXPECT_FALSE(page.ProgressBar_FileCmd().Visible());
}

// Copying onto an existing file asks first and leaves the list as it was.
TEST_F(FileCommandsTest, CopyAsksBeforeOverwritingAndLeavesTheList) {
    const std::wstring source = Bmp(L"c.bmp", 0x0000FF, 9, 9);
    const std::wstring existing = Bmp(L"copies\\c.bmp", 0x00FF00, 2, 2);
    WriteListFile({source});
    StartPage();
    Highlight({0});
    AnswerFolder(PathOf(L"copies"));
    prompter_.Answer(IDYES);
    EXPECT_TRUE(Run(SetCommand::FileCmdCopy));
    EXPECT_EQ(NewPrompts(),
              Texts{existing + L"\rコピー先のフォルダには既に同名のファイルが存在します"
                               L"\r上書きしますか"});
    EXPECT_EQ(ReadFileBytes(existing), ReadFileBytes(source));
    EXPECT_EQ(Entries(), Texts{source});
    // The next copy dialog starts where the last one ended.
    Run(SetCommand::FileCmdCopy);
    EXPECT_EQ(dialogs_.Shown().back().initialDir, PathOf(L"copies\\"));
}

// The recycle bin: a missing file's entries go without a question; a file that is still
// there afterwards keeps its entries and is told (the recycle bin shows no box of its own
// from the worker); a path listed twice loses both entries.
TEST_F(FileCommandsTest, TheRecycleBinRemovesOnlyTheEntriesOfFilesThatAreGone) {
    const std::wstring twice = Bmp(L"twice.bmp");
    const std::wstring missing = PathOf(L"missing.bmp");
    const std::wstring busy = Bmp(L"busy.bmp");
    const std::wstring keep = Bmp(L"keep.bmp");
    WriteListFile({twice, missing, busy, keep, twice});
    app::TApp_TOOLWallpaperSet& page = StartPage();
    page.ListBox_BmpList().SetCaret(4);
    page.ListBox_BmpListClick();

    Highlight({0, 1, 2});
    prompter_.Answer(IDNO);
    Run(SetCommand::FileCmdTrash);
    EXPECT_EQ(Entries().size(), 5u);
    EXPECT_EQ(prompter_.Shown().back().style & MB_DEFBUTTON2, static_cast<UINT>(MB_DEFBUTTON2));
    EXPECT_EQ(prompter_.Shown().back().caption, L"ファイル削除");

    HANDLE held = CreateFileW(busy.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Highlight({0, 1, 2});
    prompter_.Answer(IDYES);
    Run(SetCommand::FileCmdTrash);
    CloseHandle(held);
    EXPECT_EQ(NewPrompts(), (Texts{L"選択ファイルをメディアから削除します\rよろしいですか",
                                   L"選択ファイルをメディアから削除します\rよろしいですか",
                                   busy + L"\rはごみ箱へ送れませんでした"}));
    EXPECT_FALSE(win::IsFile(twice));
    ASSERT_TRUE(win::IsFile(busy)) << "the test needs a file the recycle bin refuses";
    EXPECT_EQ(Entries(), (Texts{busy, keep}));
    // The focus row's place is taken by the row after it, which is opened.
    EXPECT_EQ(page.CurrentImage(), keep);
}

}  // namespace
}  // namespace tessera::testing
