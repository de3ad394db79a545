/*
 * Tests the version dialog. Without version information it shows only the file name, and setting
 * an address or a memo grows and shrinks its designed client size. The same instance is returned
 * each time and is shown modally over the main window, alike each time. F1 opens it with the user
 * guide found beside the program as its address.
 */
#include "app/version_dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/app_fixture.h"
#include "app/user_guide.h"
#include "core/file_names.h"
#include "support/windows_helpers.h"
#include "win/system/program_identity.h"

namespace tessera::testing {
namespace {

class VersionDialogTest : public MainWindowTest {};

// The test program has no version information: the title is its file's base name.
TEST_F(VersionDialogTest, WithoutVersionInformationTheTitleIsTheFileName) {
    app::THelp_VersionInfo& dialog = app::GetVersionInfoDialog();
    // The title is the program's base name followed by ":Ver " with nothing after it, since no
    // version is read.
    EXPECT_EQ(dialog.TitleLine(), FileNameWithoutExtension(win::ProgramPath()) + L":Ver ");
    EXPECT_EQ(dialog.Description(), L"");
    EXPECT_FALSE(dialog.UrlVisible());
    EXPECT_FALSE(dialog.MemoVisible());
    // 50 is the command panel with no address line in it.
    EXPECT_EQ(dialog.CommandPanelHeight(), 50);
    EXPECT_EQ(dialog.DesignClientSize().cx, 400);
    // 90 = 40 for the version panel + 50 for the command panel, the same parts that give 40 + 50 +
    // line + 80 once a memo is shown.
    EXPECT_EQ(dialog.DesignClientSize().cy, 90);  // the version panel and the command panel
    // A second call returns the same object, so settings made on it persist between calls.
    EXPECT_EQ(&app::GetVersionInfoDialog(), &dialog);
}

TEST_F(VersionDialogTest, AddressAndTextGrowAndShrinkTheLayout) {
    app::THelp_VersionInfo& dialog = app::GetVersionInfoDialog();
    dialog.SetVersionUrl(L"https://example.org/help/");
    ASSERT_TRUE(dialog.UrlVisible());
    // The address label adds one line's height to the command panel; its exact height depends on
    // the font, so only its sign is checked.
    const int line = dialog.CommandPanelHeight() - 50;
    EXPECT_GT(line, 0);
    EXPECT_EQ(dialog.DesignClientSize().cy, 90 + line);
    dialog.SetVersionUrl(L"https://example.org/other/");  // still one line
    EXPECT_EQ(dialog.DesignClientSize().cy, 90 + line);

    // A long address widens the window to the label plus its margins.
    dialog.SetVersionUrl(L"https://example.org/" + std::wstring(120, L'x'));
    EXPECT_GT(dialog.DesignClientSize().cx, 400);

    // Surrounding spaces still leave text, so the memo shows and adds 80 to the height.
    dialog.SetVersionMemo(L"  text  ");
    EXPECT_TRUE(dialog.MemoVisible());
    EXPECT_EQ(dialog.DesignClientSize().cy, 40 + 50 + line + 80);
    // A memo of only a space counts as empty: it is hidden and the height falls back to 90 + line.
    dialog.SetVersionMemo(L" ");
    EXPECT_FALSE(dialog.MemoVisible());
    EXPECT_EQ(dialog.DesignClientSize().cy, 90 + line);
    dialog.SetVersionUrl(L"");
    EXPECT_FALSE(dialog.UrlVisible());
    EXPECT_EQ(dialog.CommandPanelHeight(), 50);
    EXPECT_EQ(dialog.DesignClientSize().cy, 90);
}

TEST_F(VersionDialogTest, ShownTwiceWithTheSameLayoutAndClosedByCancel) {
    Start();
    std::vector<SIZE> sizes;
    std::vector<int> commandHeights;
    // Each showing records its layout and posts IDCANCEL, so ShowVersionInfo returns; the main
    // window is disabled while the dialog runs.
    app::THelp_VersionInfo::onShown = [&](app::THelp_VersionInfo& dialog) {
        sizes.push_back(dialog.DesignClientSize());
        commandHeights.push_back(dialog.CommandPanelHeight());
        EXPECT_TRUE(IsWindowVisible(dialog.Handle()));
        EXPECT_FALSE(IsWindowEnabled(window_->Handle()));  // modal over the main window
        PostMessageW(dialog.Handle(), WM_COMMAND, IDCANCEL, 0);
    };
    app::ShowVersionInfo(L"https://example.org/help/");
    app::ShowVersionInfo(L"https://example.org/help/");
    app::THelp_VersionInfo::onShown = nullptr;
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0].cx, sizes[1].cx);
    EXPECT_EQ(sizes[0].cy, sizes[1].cy);
    EXPECT_EQ(commandHeights[0], commandHeights[1]);
    // After the last showing ends, the main window is enabled again.
    EXPECT_TRUE(IsWindowEnabled(window_->Handle()));
}

// F1 (through the page's shortcuts) shows the user guide beside the program as the
// address, and says so when there is none.
TEST_F(VersionDialogTest, TheHelpCommandOpensTheDialogWithTheGuideBesideTheProgram) {
    app::TApp_TOOLWallpaper& window = Start();
    struct Shown {
        std::wstring url;
        bool memoVisible = false;
    };
    std::vector<Shown> shown;
    // Each showing records its address and whether the memo shows, then posts WM_CLOSE so the
    // shortcut returns.
    app::THelp_VersionInfo::onShown = [&](app::THelp_VersionInfo& dialog) {
        shown.push_back({dialog.Url(), dialog.MemoVisible()});
        PostMessageW(dialog.Handle(), WM_CLOSE, 0, 0);
    };
    // The same F1 key message is translated three times: with no guide, with only the Markdown
    // guide, then with both files present.
    MSG key{window.Handle(), WM_KEYDOWN, VK_F1, 0};
    const std::wstring markdown = BesideTheProgram(L"guide.ja.md");
    const std::wstring html = BesideTheProgram(L"guide.html");
    ASSERT_TRUE(window.TranslateShortcut(key));  // no guide
    WriteFileBytes(markdown, "# Tessera");
    ASSERT_TRUE(window.TranslateShortcut(key));
    WriteFileBytes(html, "<html></html>");
    ASSERT_TRUE(window.TranslateShortcut(key));
    DeleteFileW(markdown.c_str());
    DeleteFileW(html.c_str());
    app::THelp_VersionInfo::onShown = nullptr;

    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].url, L"");
    EXPECT_TRUE(shown[0].memoVisible);  // UserGuideMissing()
    EXPECT_EQ(shown[1].url, markdown);
    // With both files present, the HTML guide is the one taken as the address.
    EXPECT_EQ(shown[2].url, html);
    EXPECT_FALSE(shown[2].memoVisible);
}

}  // namespace
}  // namespace tessera::testing
