// The selection page's parts without the main window: the list strings kept in step with
// the virtual list control, drive parts, and the progress of a file transfer.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/set/file_paths.h"
#include "app/set/file_progress.h"
#include "app/set/list_box_strings.h"
#include "support/windows_helpers.h"
#include "ui/controls/list_box.h"
#include "ui/panel.h"

namespace tessera::testing {
namespace {

class SetPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = CreateTestFrame({100, 100, 500, 400});
        ASSERT_TRUE(frame_);
        ASSERT_TRUE(panel_.Create(frame_.get(), RECT{0, 0, 400, 300}));
        ASSERT_TRUE(list_.Create(panel_.Handle(), RECT{0, 0, 400, 160}));  // 10 rows
    }

    void Fill(int count) {
        const TMyWStringsUpdate update(entries_);
        for (int i = 0; i < count; ++i) entries_.Add(L"C:\\p\\" + std::to_wstring(i) + L".bmp");
    }

    win::UniqueWindow frame_;
    ui::Panel panel_{L"Panel_Test", nullptr};
    ui::ListBox list_{L"ListBox_BmpList", nullptr};
    app::TMyListBoxExStrings entries_{list_};
};

TEST_F(SetPartsTest, TheRowCountFollowsTheLinesAndTheViewKeepsItsTopRow) {
    Fill(1000);
    EXPECT_EQ(list_.Count(), 1000);
    list_.SetTopIndex(500);
    entries_.Add(L"C:\\p\\late.bmp");
    EXPECT_EQ(list_.Count(), 1001);
    EXPECT_EQ(list_.TopIndex(), 500);
    entries_.Insert(0, L"C:\\p\\first.bmp");
    EXPECT_EQ(list_.TopIndex(), 500);
    entries_.Clear();
    EXPECT_EQ(list_.Count(), 0);
}

TEST_F(SetPartsTest, SelectionMarksMoveUpWithTheirLinesWhenRowsAreDeleted) {
    Fill(10);
    for (int row : {2, 5, 8}) list_.Select(row);
    entries_.Delete(3);
    EXPECT_EQ(list_.SelectedIndices(), (std::vector<int>{2, 4, 7}));
    EXPECT_EQ(entries_.At(4), L"C:\\p\\5.bmp");
    // Many rows at once: the marks of the rows that stay go with them.
    entries_.DeleteRows({0, 2, 5});
    EXPECT_EQ(list_.Count(), 6);
    EXPECT_EQ(list_.SelectedIndices(), (std::vector<int>{2, 4}));
    EXPECT_EQ(entries_.At(2), L"C:\\p\\5.bmp");
    EXPECT_EQ(entries_.At(4), L"C:\\p\\8.bmp");
}

TEST_F(SetPartsTest, AnUpdateDrawsNothingAndKeepsTheFocusRowNumber) {
    Fill(20);
    list_.SetCaret(7);
    entries_.BeginUpdate();
    entries_.BeginUpdate();
    EXPECT_TRUE(entries_.Updating());
    entries_.Add(L"C:\\p\\new.bmp");
    EXPECT_EQ(list_.Count(), 20);  // the control waits for the end of the update
    entries_.Exchange(0, 7);
    entries_.EndUpdate();
    EXPECT_TRUE(entries_.Updating());  // only the outermost end counts
    entries_.EndUpdate();
    EXPECT_FALSE(entries_.Updating());
    EXPECT_EQ(list_.Count(), 21);
    EXPECT_EQ(list_.Caret(), 7);
}

TEST(DrivePart, NamesTheDriveOrTheShareOfAPath) {
    struct Case {
        const wchar_t* path;
        const wchar_t* drive;
    };
    const Case cases[] = {
        {L"C:\\pics\\a.bmp", L"C:"},
        {L"d:a.bmp", L"d:"},
        {L"\\\\server\\share\\pics\\a.bmp", L"\\\\server\\share"},
        {L"\\\\server\\share", L"\\\\server\\share"},
        {L"\\\\?\\C:\\pics\\a.bmp", L"C:"},
        {L"\\\\?\\UNC\\server\\share\\a.bmp", L"\\\\?\\UNC\\server\\share"},
        {L"pics\\a.bmp", L""},
        {L"1:\\a.bmp", L""},
        {L"", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(app::DrivePart(c.path), c.drive) << c.path;
    EXPECT_TRUE(app::OnSameDrive(L"c:\\a.bmp", L"C:\\b\\c.bmp"));
    EXPECT_FALSE(app::OnSameDrive(L"C:\\a.bmp", L"D:\\a.bmp"));
}

// The progress routine of a move or copy reports the share transferred to its observer
// (the file step's window, which sets the bar) and stops the transfer once cancelled.
TEST(FileProgressTest, TheShareTransferredIsReportedAndACancelStopsTheTransfer) {
    class Observer final : public app::TransferObserver {
    public:
        void Transferred(int share) override { percent = share; }
        bool TransferCancelled() const override { return cancelled; }
        int percent = -1;
        bool cancelled = false;
    } observer;
    const auto report = [&](long long total, long long done) {
        LARGE_INTEGER size{}, transferred{}, none{};
        size.QuadPart = total;
        transferred.QuadPart = done;
        return app::FileCmdProgress(size, transferred, none, none, 1, CALLBACK_CHUNK_FINISHED,
                                    nullptr, nullptr, &observer);
    };
    EXPECT_EQ(report(3'000'000'000LL, 1'000'000'000LL), static_cast<DWORD>(PROGRESS_CONTINUE));
    EXPECT_EQ(observer.percent, 33);  // truncated, not rounded
    report(8'000'000'000'000LL, 7'999'999'999'999LL);
    EXPECT_EQ(observer.percent, 99);
    report(0, 0);  // no size reported: all of it
    EXPECT_EQ(observer.percent, 100);
    observer.cancelled = true;
    EXPECT_EQ(report(100, 50), static_cast<DWORD>(PROGRESS_CANCEL));
}

}  // namespace
}  // namespace tessera::testing
