// What a path names: a file, a folder, a read-only file, nothing, or an empty path (which
// must not be taken for the current folder).
#include "win/files/file_kind.h"

#include <gtest/gtest.h>

#include "support/windows_helpers.h"

namespace tessera::win {
namespace {

TEST(FileKind, TellsFilesFromFoldersAndFromNothing) {
    const testing::TempFolder folder;
    const std::wstring file = folder.File(L"写真 1.jpg");
    testing::WriteFileBytes(file, "x");
    const std::wstring readOnly = folder.File(L"固定.txt");
    testing::WriteFileBytes(readOnly, "y");
    ASSERT_TRUE(SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));

    struct Case {
        std::wstring path;
        bool file;
        bool folder;
    };
    const Case cases[] = {
        {file, true, false},
        {readOnly, true, false},
        {folder.Path(), false, true},
        {folder.Path() + L"\\", false, true},
        {folder.File(L"ない.jpg"), false, false},
        {L"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IsFile(c.path), c.file);
        EXPECT_EQ(IsFolder(c.path), c.folder);
        EXPECT_EQ(FileAttributes(c.path).has_value(), c.file || c.folder);
    }
    EXPECT_TRUE(*FileAttributes(readOnly) & FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(*FileAttributes(file) & FILE_ATTRIBUTE_READONLY);
    SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
}  // namespace tessera::win
