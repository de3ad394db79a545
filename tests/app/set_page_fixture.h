#pragma once
// The selection page driven inside the main window: bitmap files in a folder of the test's
// own, the list file, and the page's controls.
#include <windows.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/set_page.h"
#include "core/color.h"
#include "support/list_lines.h"

namespace tessera::testing {

class SetPageTest : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A bitmap file under the test's folder (sub-folders are made as needed).
    std::wstring Bmp(const std::wstring& relative, Color color = 0x336699, int width = 8,
                     int height = 6);
    std::wstring PathOf(const std::wstring& relative) const { return work_ + L"\\" + relative; }
    void WriteListFile(const std::vector<std::wstring>& lines);
    // Starts the main window on the selection tab.
    app::TApp_TOOLWallpaperSet& StartPage();
    // Handles messages until the page's scans, merges and sorts have ended.
    void WaitUntilDone();
    app::TApp_TOOLWallpaperSet& Page() { return *window_->SetPage(); }
    std::vector<std::wstring> Entries() { return Lines(Page().ImageEntries()); }
    void Highlight(std::initializer_list<int> rows);
    bool Run(ui::CommandId command);
    // The texts of the boxes shown since the last call.
    std::vector<std::wstring> NewPrompts();

    std::wstring work_;

private:
    std::size_t promptsSeen_ = 0;
};

}  // namespace tessera::testing
