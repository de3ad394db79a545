/*
 * Implements SetPageTest's helpers: SetUp makes a pics folder under the test's folder and TearDown
 * removes it, Bmp and WriteListFile fill it, and the other helpers drive the selection page.
 * StartPage and Run end in WaitUntilDone, which handles messages until gathering, sorting and the
 * window's work have ended, so a test sees settled entries. NewPrompts reports each shown box's
 * text once.
 */
#include "app/set_page_fixture.h"

#include <filesystem>

#include "core/compose.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/image_files.h"

namespace tessera::testing {

void SetPageTest::SetUp() {
    MainWindowTest::SetUp();
    // folder_ is read only after MainWindowTest::SetUp; a folder that already exists is left as it
    // is.
    work_ = folder_.Path() + L"\\pics";
    CreateDirectoryW(work_.c_str(), nullptr);
}

// Read-only files and sub-folders go too.
void SetPageTest::TearDown() {
    MainWindowTest::TearDown();
    std::error_code ignored;
    // Attributes are reset first so the read-only files made by tests can be removed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(work_, ignored))
        SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    std::filesystem::remove_all(work_, ignored);
}

std::wstring SetPageTest::Bmp(const std::wstring& relative, Color color, int width, int height) {
    const std::wstring path = PathOf(relative);
    std::error_code ignored;
    // Parent folders are made so paths such as "dest\\other.bmp" work; a failure here shows up in
    // the EXPECT on the save.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    win::Bitmap bitmap(width, height);
    FillPixels(bitmap.Pixels(), {0, 0, width, height}, color);
    EXPECT_TRUE(win::SaveBitmapAsBmp(bitmap, path));
    return path;
}

void SetPageTest::WriteListFile(const std::vector<std::wstring>& lines) {
    TMyWStrings list;
    Fill(list, lines);
    ASSERT_TRUE(list.SaveToFile(listFile_, teUtf8Bom, lbCrLf));
}

app::TApp_TOOLWallpaperSet& SetPageTest::StartPage() {
    Start().SelectPage(1);
    WaitUntilDone();
    return Page();
}

// Scans and sorts run on threads of their own; their results arrive as messages.
void SetPageTest::WaitUntilDone() {
    // After 60 seconds the wait is reported as a failure instead of hanging the run.
    const ULONGLONG giveUp = GetTickCount64() + 60'000;
    for (;;) {
        PumpMessages();
        app::TApp_TOOLWallpaperSet* page = window_->SetPage();
        // A null page counts as done, so the wait also ends once there is no page.
        if (!page ||
            (page->Gathering().Done() && !page->Sorting().Running() && !window_->Work().Busy()))
            return;
        if (GetTickCount64() > giveUp) {
            ADD_FAILURE() << "the page's long work did not end";
            return;
        }
        // Sleeps up to 20 ms or until input arrives, so the loop does not spin.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

void SetPageTest::Highlight(std::initializer_list<int> rows) {
    Page().ListBox_BmpList().ClearSelection();
    for (int row : rows) Page().ListBox_BmpList().Select(row);
}

bool SetPageTest::Run(ui::CommandId command) {
    const bool ran = Page().ActionFor(command).Execute();
    WaitUntilDone();
    return ran;
}

std::vector<std::wstring> SetPageTest::NewPrompts() {
    std::vector<std::wstring> texts;
    const auto& shown = prompter_.Shown();
    // promptsSeen_ persists between calls, so a text is never returned twice.
    for (; promptsSeen_ < shown.size(); ++promptsSeen_) texts.push_back(shown[promptsSeen_].text);
    return texts;
}

}  // namespace tessera::testing
