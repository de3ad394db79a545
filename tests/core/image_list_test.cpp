/*
 * Tests ImageList::Merge against a TMyWStrings it is built on. Merge appends each gathered name
 * that is not yet listed, comparing without case and keeping one copy of repeats. It then makes
 * the first gathered name current, focuses the first row equal to it and fires the open callback
 * once. When nothing was gathered it changes nothing and returns false.
 */
#include "core/image_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/list_lines.h"

namespace tessera {
namespace {

using testing::Fill;
using testing::Lines;

class ImageListTest : public ::testing::Test {
protected:
    ImageListTest() {
        // Records the focused row at each open, so a test can check both how often and where it
        // opened.
        list_.SetOnOpen([this] { opened_.push_back(list_.FocusRow()); });
        // Counts change notices sent while no update is in progress. The tests expect none, so
        // Merge makes its changes inside an update.
        entries_.SetOnChange(
            [this](TMyWStrings& l) { changesOutsideUpdate_ += l.UpdateCount() == 0; });
    }

    bool Merge(const std::vector<std::wstring>& files) {
        TMyWStrings gathered;
        Fill(gathered, files);
        return list_.Merge(gathered);
    }

    TMyWStrings entries_;
    // Declared after entries_ so that entries_ already exists when list_ is built on it.
    ImageList list_{entries_};
    std::vector<int> opened_;
    int changesOutsideUpdate_ = 0;
};

TEST_F(ImageListTest, AppendsNewFilesAndOpensTheFirst) {
    Fill(entries_, {L"C:\\old\\x.bmp"});
    changesOutsideUpdate_ = 0;
    EXPECT_TRUE(Merge({L"C:\\p\\a.bmp", L"C:\\p\\b.BMP"}));
    EXPECT_EQ(Lines(entries_),
              (std::vector<std::wstring>{L"C:\\old\\x.bmp", L"C:\\p\\a.bmp", L"C:\\p\\b.BMP"}));
    EXPECT_EQ(list_.CurrentImage(), L"C:\\p\\a.bmp");
    EXPECT_EQ(list_.FocusRow(), 1);
    EXPECT_EQ(opened_, std::vector<int>{1});
    EXPECT_EQ(changesOutsideUpdate_, 0);
    EXPECT_TRUE(list_.CanRemove());
}

TEST_F(ImageListTest, KnownFileIgnoringCaseIsNotAddedButBecomesCurrent) {
    Fill(entries_, {L"c:\\other.bmp", L"c:\\pics\\img.BMP"});
    EXPECT_TRUE(Merge({L"C:\\Pics\\IMG.bmp"}));
    EXPECT_EQ(Lines(entries_), (std::vector<std::wstring>{L"c:\\other.bmp", L"c:\\pics\\img.BMP"}));
    // The current image takes the gathered spelling, while the listed entry keeps its own.
    EXPECT_EQ(list_.CurrentImage(), L"C:\\Pics\\IMG.bmp");
    EXPECT_EQ(list_.FocusRow(), 1);
    EXPECT_EQ(opened_, std::vector<int>{1});
}

TEST_F(ImageListTest, NothingGatheredChangesNothing) {
    Fill(entries_, {L"C:\\a.bmp"});
    list_.SetCurrentImage(L"C:\\a.bmp");
    list_.SetFocusRow(0);
    EXPECT_FALSE(Merge({}));
    EXPECT_EQ(Lines(entries_), std::vector<std::wstring>{L"C:\\a.bmp"});
    EXPECT_EQ(list_.CurrentImage(), L"C:\\a.bmp");
    EXPECT_EQ(list_.FocusRow(), 0);
    EXPECT_TRUE(opened_.empty());
    EXPECT_FALSE(list_.CanRemove());
}

TEST_F(ImageListTest, DuplicatesAmongTheGatheredFilesAreAddedOnce) {
    EXPECT_TRUE(Merge({L"C:\\p\\a.bmp", L"C:\\P\\A.BMP", L"C:\\p\\b.bmp", L"c:\\p\\a.bmp"}));
    EXPECT_EQ(Lines(entries_), (std::vector<std::wstring>{L"C:\\p\\a.bmp", L"C:\\p\\b.bmp"}));
    EXPECT_EQ(list_.FocusRow(), 0);
}

// The list file may bring in repeated entries: the focus goes to the first one.
TEST_F(ImageListTest, FocusGoesToTheFirstEqualEntry) {
    // An empty entry and two case-equal entries already exist. Neither gathered name is added
    // (count stays 3), and focus takes row 1, the first match.
    Fill(entries_, {L"", L"C:\\a.bmp", L"c:\\A.bmp"});
    EXPECT_TRUE(Merge({L"C:\\A.BMP", L""}));
    EXPECT_EQ(entries_.Count(), 3);
    EXPECT_EQ(list_.FocusRow(), 1);
}

}  // namespace
}  // namespace tessera
