/*
 * Checks the path helpers against tables of Windows paths: ChangeFileExtension,
 * FileNameWithoutExtension, ExtractFileName, SplitPath and FolderWithSeparator. The tables fix
 * three rules. A path splits at its last "\\" or "/", or just after a drive's colon. Only the last
 * dot of the last component starts an extension. A dot inside a folder name is never one.
 */
#include "core/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace tessera {
namespace {

// One row: the input path, the extension to put on it, and the path expected back.
struct ExtensionCase {
    std::wstring path;
    std::wstring extension;
    std::wstring result;
};

// A dot in a folder ("Tools.d") is no extension. An extension given without a dot gets one ("ini"
// becomes ".ini"). ".profile" counts as all extension, so it becomes ".ini". An empty extension
// only removes the old one.
const ExtensionCase kExtensionCases[] = {
    {L"C:\\Tools\\app.exe", L".ini", L"C:\\Tools\\app.ini"},
    {L"C:\\Tools.d\\app", L"ini", L"C:\\Tools.d\\app.ini"},
    {L".profile", L".ini", L".ini"},
    {L"", L".list", L".list"},
    {L"app.tar.gz", L".list", L"app.tar.list"},
    {L"C:app.exe", L"ini", L"C:app.ini"},
    {L"C:.d\\app", L".ini", L"C:.d\\app.ini"},
    {L"C:/Tools.d/app", L".ini", L"C:/Tools.d/app.ini"},
    {L"C:\\dir\\.profile", L".ini", L"C:\\dir\\.ini"},
    {L"C:\\dir\\app.", L".ini", L"C:\\dir\\app.ini"},
    {L"C:\\壁紙\\設定.exe", L".list", L"C:\\壁紙\\設定.list"},
    {L"C:\\Tools\\app.exe", L"", L"C:\\Tools\\app"},
};

TEST(ChangeFileExtension, ReplacesTheLastComponentsExtension) {
    for (const ExtensionCase& c : kExtensionCases) {
        // The label narrows each wide character to one byte, so non-ASCII paths only roughly
        // identify a failing row.
        EXPECT_EQ(ChangeFileExtension(c.path, c.extension), c.result)
            << std::string(c.path.begin(), c.path.end());
    }
}

TEST(FileNameWithoutExtension, DropsOnlyTheLastExtension) {
    EXPECT_EQ(FileNameWithoutExtension(L"C:\\Tools\\app.beta.exe"), L"app.beta");
    EXPECT_EQ(FileNameWithoutExtension(L"C:/Tools.d/app"), L"app");
    EXPECT_EQ(FileNameWithoutExtension(L"C:tessera.exe"), L"tessera");
    EXPECT_EQ(FileNameWithoutExtension(L"tessera"), L"tessera");
    // A path ending in a separator has an empty file name.
    EXPECT_EQ(ExtractFileName(L"C:\\Tools\\"), L"");
    EXPECT_EQ(ExtractFileName(L"\\\\server\\share\\壁紙.bmp"), L"壁紙.bmp");
}

// An empty folderWithSeparator marks a path with no separator at all.
struct SplitCase {
    std::wstring_view path, folder, name, folderWithSeparator;
};
// "C:a.bmp" and "C:\\a.bmp" both give the folder "C:", and FolderWithSeparator gives "C:\\" for
// both. "\\root.bmp" has an empty folder but is still separated.
const SplitCase kSplitCases[] = {
    {L"C:\\壁紙\\a.bmp", L"C:\\壁紙", L"a.bmp", L"C:\\壁紙\\"},
    {L"C:a.bmp", L"C:", L"a.bmp", L"C:\\"},
    {L"C:\\a.bmp", L"C:", L"a.bmp", L"C:\\"},
    {L"D:/walls/b.jpg", L"D:/walls", L"b.jpg", L"D:/walls/"},
    {L"\\\\server\\share\\c", L"\\\\server\\share", L"c", L"\\\\server\\share\\"},
    {L"\\root.bmp", L"", L"root.bmp", L"\\"},
    {L"plain.bmp", L"", L"plain.bmp", L""},
    {L"C:\\dir\\", L"C:\\dir", L"", L"C:\\dir\\"},
};

TEST(SplitPath, SplitsAtTheLastSeparatorAndKeepsTheDrivesColon) {
    for (const SplitCase& c : kSplitCases) {
        const PathParts parts = SplitPath(c.path);
        const std::string label(c.path.begin(), c.path.end());
        EXPECT_EQ(parts.folder, c.folder) << label;
        EXPECT_EQ(parts.name, c.name) << label;
        EXPECT_EQ(parts.separated, !c.folderWithSeparator.empty()) << label;
        EXPECT_EQ(FolderWithSeparator(c.path), c.folderWithSeparator) << label;
    }
}

}  // namespace
}  // namespace tessera
