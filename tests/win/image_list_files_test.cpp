/*
 * Tests how folders and files are added to an ImageList: which names count as pictures, in what
 * order they appear, and how the focus, the current image and the open callback respond. The
 * fixture builds a unique temp tree of empty files, including non-pictures and a subfolder,
 * installs the system collation for ordering, and records each open in opened_. Because the files
 * are empty, pictures can only be told apart by their names.
 */
#include "win/files/image_list_files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/list_lines.h"
#include "win/text/path_compare.h"

namespace tessera::win {
namespace {

using testing::Lines;

class ImageListFilesTest : public ::testing::Test {
protected:
    // SetTextCollation returns the collation it replaces, which the destructor restores. previous_
    // is declared first so it is initialised before anything else.
    ImageListFilesTest() : previous_(SetTextCollation(nullptr)) {
        UseSystemCollation();
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // Adding the tick count keeps the root unique across fixtures within one process.
        root_ = std::wstring(temp) + L"tessera_list_" + std::to_wstring(GetCurrentProcessId()) +
                L"_" + std::to_wstring(GetTickCount64());
        for (const wchar_t* name : {L"c.txt", L"e.png", L"b.BMP", L"a.bmp", L"f.WebP", L"Thumbs.db",
                                    L"sub\\d.jpg", L"nopics\\x.txt"}) {
            const std::filesystem::path path(Path(name));
            std::filesystem::create_directories(path.parent_path());
            // CREATE_ALWAYS makes an empty file, and its handle is closed at once.
            CloseHandle(
                CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        }
        list_.SetOnOpen([this] { opened_.push_back(list_.FocusRow()); });
    }
    ~ImageListFilesTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
        SetTextCollation(previous_);
    }

    std::wstring Path(const std::wstring& relative) const { return root_ + L"\\" + relative; }

    const TextCollation* previous_;
    std::wstring root_;
    TMyWStrings entries_;
    // Declared after entries_, so the list is constructed against an already-built store.
    ImageList list_{entries_};
    std::vector<int> opened_;
};

TEST_F(ImageListFilesTest, AddingAFolderGathersItsPicturesWithSubfolders) {
    EXPECT_TRUE(AddPath(list_, root_));
    // Ordering ignores case, so a.bmp comes before b.BMP. The subfolder's picture follows the
    // top-level files. c.txt and Thumbs.db are excluded.
    EXPECT_EQ(Lines(entries_),
              (std::vector<std::wstring>{Path(L"a.bmp"), Path(L"b.BMP"), Path(L"e.png"),
                                         Path(L"f.WebP"), Path(L"sub\\d.jpg")}));
    EXPECT_EQ(list_.CurrentImage(), Path(L"a.bmp"));
    EXPECT_EQ(list_.FocusRow(), 0);
    // The open callback fired exactly once, for row 0.
    EXPECT_EQ(opened_, std::vector<int>{0});
}

TEST_F(ImageListFilesTest, AddingAKnownFileMovesTheFocusToItsEntry) {
    entries_.Add(L"C:\\other.bmp");
    std::wstring upper = Path(L"A.BMP");
    // The stored copy differs only in case, which shows that lookup matches paths regardless of
    // case and adds no duplicate.
    CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    entries_.Add(upper);
    EXPECT_TRUE(AddPath(list_, Path(L"a.bmp")));
    EXPECT_EQ(entries_.Count(), 2);
    // The current image takes the spelling passed to AddPath, not the stored one.
    EXPECT_EQ(list_.CurrentImage(), Path(L"a.bmp"));
    EXPECT_EQ(list_.FocusRow(), 1);
    EXPECT_EQ(opened_, std::vector<int>{1});
}

TEST_F(ImageListFilesTest, NothingToGatherChangesNothing) {
    list_.SetCurrentImage(L"C:\\current.bmp");
    for (const std::wstring& path :
         {Path(L"nopics"), Path(L"c.txt"), Path(L"missing"), std::wstring()}) {
        EXPECT_FALSE(AddPath(list_, path)) << path.c_str();
    }
    EXPECT_EQ(entries_.Count(), 0);
    EXPECT_EQ(list_.CurrentImage(), L"C:\\current.bmp");
    EXPECT_TRUE(opened_.empty());
}

TEST_F(ImageListFilesTest, AddFilesFiltersPicturesWhateverTheirOrigin) {
    TMyWStrings paths;
    paths.Add(Path(L"c.txt"));
    paths.Add(Path(L"sub"));
    paths.Add(Path(L"b.BMP"));
    EXPECT_TRUE(AddFiles(list_, paths));
    // The input paths are scanned in path order: the folder's file comes after b.BMP.
    EXPECT_EQ(Lines(entries_), (std::vector<std::wstring>{Path(L"b.BMP"), Path(L"sub\\d.jpg")}));
    EXPECT_EQ(list_.CurrentImage(), Path(L"b.BMP"));
    EXPECT_TRUE(list_.CanRemove());
}

TEST_F(ImageListFilesTest, OneFolderAdditionSkipsSubfolders) {
    // The trailing backslash must not change the result.
    for (const std::wstring& folder : {root_, root_ + L"\\"}) {
        entries_.Clear();
        EXPECT_TRUE(AddFolderImages(list_, folder));
        EXPECT_EQ(Lines(entries_), (std::vector<std::wstring>{Path(L"a.bmp"), Path(L"b.BMP"),
                                                              Path(L"e.png"), Path(L"f.WebP")}));
    }
    // A folder without pictures yields false.
    EXPECT_FALSE(AddFolderImages(list_, Path(L"nopics")));
}

}  // namespace
}  // namespace tessera::win
