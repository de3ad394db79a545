/*
 * Exercises the list file that stores a TMyWStrings next to the program: its name, restoring and
 * storing it byte for byte, and the Shift+Ctrl override. Each test works on one file in the
 * temporary folder, named from the process id, which the fixture deletes afterwards. The fixture
 * installs the text services before any test reads or writes. Tests compare raw bytes, so line
 * breaks and encoding are checked exactly.
 */
#include "win/files/list_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/scripted_key_state.h"
#include "win/system/keys.h"
#include "win/system/program_identity.h"
#include "win/text/text_file.h"

namespace tessera::win {
namespace {

using tessera::testing::ScriptedKeyState;

class ListFileTest : public ::testing::Test {
protected:
    ListFileTest() {
        InstallTextServices();
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // The process id keeps test processes that run at the same time from sharing one file.
        path_ =
            std::wstring(temp) + L"tessera_" + std::to_wstring(GetCurrentProcessId()) + L".list";
    }
    ~ListFileTest() override { DeleteFileW(path_.c_str()); }

    void WriteBytes(const std::string& bytes) const {
        // Binary mode keeps the stream from translating line breaks, so the file holds exactly
        // these bytes.
        std::ofstream(std::filesystem::path(path_), std::ios::binary) << bytes;
    }
    std::string ReadBytes() const {
        std::ifstream in(std::filesystem::path(path_), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::wstring path_;
};

TEST_F(ListFileTest, NameIsTheProgramPathWithListExtension) {
    const std::wstring program = ProgramPath();
    const std::wstring name = ListFileName();
    ASSERT_GT(name.size(), 5u);
    EXPECT_EQ(name.substr(name.size() - 5), L".list");
    // For example, a program at C:\bin\tessera.exe gives C:\bin\tessera.list: everything before
    // the program path's last dot must match.
    EXPECT_EQ(name.substr(0, name.size() - 5), program.substr(0, program.find_last_of(L'.')));
}

TEST_F(ListFileTest, BlankLinesAndCrOnlyBreaksSurviveARoundTrip) {
    // These bytes use CR-only breaks with an empty second line. They give four lines, because the
    // trailing CR ends the last line instead of starting a fifth.
    const std::string bytes = "C:\\a.bmp\r\rD:\\notes.txt\rC:\\a.bmp\r";
    WriteBytes(bytes);
    TMyWStrings list;
    // This line added beforehand shows that restoring replaces the list's contents instead of
    // appending to them.
    list.Add(L"replaced");
    ASSERT_TRUE(RestoreListFile(list, path_));
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Get(0), L"C:\\a.bmp");
    EXPECT_EQ(list.Get(1), L"");
    EXPECT_EQ(list.Get(2), L"D:\\notes.txt");
    EXPECT_EQ(list.Get(3), L"C:\\a.bmp");
    // The break kind found while reading is kept on the list, so storing writes CR again and the
    // bytes match.
    EXPECT_EQ(list.LineBreak(), lbCr);
    ASSERT_EQ(StoreListFile(list, path_), StoreResult::Stored);
    EXPECT_EQ(ReadBytes(), bytes);
}

TEST_F(ListFileTest, NeverReadListSavesInTheDefaultsAndEmptyListWritesNothing) {
    TMyWStrings list;
    list.Add(L"C:\\写真\\第二章.bmp");
    list.Add(L"C:\\b.bmp");
    // This list was never restored, so storing uses CRLF breaks and Shift_JIS encoding.
    ASSERT_EQ(StoreListFile(list, path_), StoreResult::Stored);
    EXPECT_EQ(ReadBytes(),
              "C:\\\x8e\xca\x90\x5e\\\x91\xe6\x93\xf1\x8f\xcd.bmp\r\nC:\\b.bmp\r\n");  // Shift_JIS
    TMyWStrings empty;
    // Storing an empty list still reports Stored and leaves a zero-byte file, not the previous
    // contents.
    ASSERT_EQ(StoreListFile(empty, path_), StoreResult::Stored);
    EXPECT_EQ(ReadBytes(), "");
}

TEST_F(ListFileTest, ShiftAndCtrlSkipReadingAndWriting) {
    WriteBytes("C:\\a.bmp\r\n");
    // With Shift and Ctrl both held, restoring returns false and leaves the list empty, and
    // storing reports Skipped and leaves the file as it was.
    ScriptedKeyState keys({VK_SHIFT, VK_CONTROL});
    const ScopedKeyState scoped(keys);
    TMyWStrings list;
    EXPECT_FALSE(RestoreListFile(list, path_));
    EXPECT_EQ(list.Count(), 0);
    list.Add(L"C:\\other.bmp");
    EXPECT_EQ(StoreListFile(list, path_), StoreResult::Skipped);
    EXPECT_EQ(ReadBytes(), "C:\\a.bmp\r\n");
}

TEST_F(ListFileTest, MissingFileLeavesTheList) {
    TMyWStrings list;
    list.Add(L"C:\\a.bmp");
    // A missing file makes restoring return false and keeps the line already in the list.
    EXPECT_FALSE(RestoreListFile(list, path_ + L".missing"));
    EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace tessera::win
