// The program's dialogs and help in the interface's language: in English no Japanese text
// is left and no text lacks its translation (that fails on its own); in Japanese every text
// is the one the program has always shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "app/physical/physical_dialog.h"
#include "app/user_guide.h"
#include "app/version_dialog.h"
#include "support/program_runs.h"
#include "support/shown_texts.h"
#include "win/text/interface_texts.h"

namespace tessera::testing {
namespace {

// A MainWindowTest, so each test starts the main window with Start() and uses that fixture's
// settings and prompter.
class InterfaceLanguageTest : public MainWindowTest {
protected:
    // The onShown hooks are static members whose lambdas capture a finished test's locals by
    // reference. Clearing them before the base teardown keeps a later dialog from calling into
    // freed storage.
    void TearDown() override {
        app::TApp_PhysicalLayout::onShown = nullptr;
        app::THelp_VersionInfo::onShown = nullptr;
        MainWindowTest::TearDown();
    }

    // The texts of the dialog "物理配置" as the creation page opens it.
    std::vector<ShownText> PhysicalLayoutTexts() {
        std::vector<ShownText> texts;
        // When the dialog appears, the hook copies its texts and posts WM_CLOSE, so the modal
        // dialog ends by itself and RunCommand returns. If the dialog never opens, texts stays
        // empty.
        app::TApp_PhysicalLayout::onShown = [&](app::TApp_PhysicalLayout& dialog) {
            texts = ShownTexts(dialog.Handle());
            PostMessageW(dialog.Handle(), WM_CLOSE, 0, 0);
        };
        // Two fixed monitors make the monitor list the same on any machine. The second entry reads
        // "1280 x 1024" from its width 0 - (-1280) and height 1024.
        const MonitorSource monitors =
            FixedMonitorSource({Rect{0, 0, 1920, 1080}, Rect{-1280, 0, 0, 1024}});
        RunCommand(*Start(monitors).CreatePage(), app::CreateCommand::WallpaperPhysicalLayout);
        return texts;
    }
};

// Drops where each text was shown but keeps their order, so the Japanese test compares order as
// well as content.
std::vector<std::wstring> TextsOf(const std::vector<ShownText>& shown) {
    std::vector<std::wstring> texts;
    for (const ShownText& text : shown) texts.push_back(text.text);
    return texts;
}

TEST_F(InterfaceLanguageTest, ThePhysicalLayoutDialogInEnglish) {
    const win::InterfaceTexts english(InterfaceLanguage::English);
    const std::vector<ShownText> texts = PhysicalLayoutTexts();
    // Each Japanese text left in the dialog is a separate failure, so one run lists every
    // untranslated text.
    for (const ShownText& japanese : JapaneseTexts(texts)) ADD_FAILURE() << japanese;
    const std::vector<std::wstring> shown = TextsOf(texts);
    // Only a sample of English captions is checked here, while the Japanese test pins every text.
    for (const wchar_t* expected :
         {L"Physical Layout", L"&Monitor:", L"Monitor 1 (1920 x 1080)", L"Monitor 2 (1280 x 1024)",
          L"Screen &width", L"Frame &bottom", L"Screen position &Y", L"Cancel"}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end()) << Utf8(expected);
    }
}

TEST_F(InterfaceLanguageTest, ThePhysicalLayoutDialogInJapaneseIsAsBefore) {
    // No InterfaceTexts object is made, and this list shows the default language is Japanese.
    const std::vector<std::wstring> shown = TextsOf(PhysicalLayoutTexts());
    const std::vector<std::wstring> expected = {
        L"物理配置",
        L"モニター(&M):",
        L"モニター 1 (1920 x 1080)",
        L"モニター 2 (1280 x 1024)",
        L"画面の幅(&W)",
        L"mm",
        L"画面の高さ(&H)",
        L"mm",
        L"枠の幅 左(&L)",
        L"mm",
        L"枠の幅 上(&T)",
        L"mm",
        L"枠の幅 右(&R)",
        L"mm",
        L"枠の幅 下(&B)",
        L"mm",
        L"画面の位置 X(&X)",
        L"mm",
        L"画面の位置 Y(&Y)",
        L"mm",
        L"Windows の配置に戻す(&D)",
        L"ドラッグか矢印キーで移動 (1 mm、Shift で 10 mm)。1〜9 でモニターを選択",
        L"「デスクトップ全体に拡大」で物理配置を使う(&U)",
        L"OK",
        L"キャンセル",
    };
    // Whole-vector equality catches added, removed and reordered texts, including the "mm" label
    // after each field.
    EXPECT_EQ(shown, expected);
}

TEST_F(InterfaceLanguageTest, TheVersionDialogInEitherLanguage) {
    Start();
    std::wstring title;
    app::THelp_VersionInfo::onShown = [&](app::THelp_VersionInfo& dialog) {
        // front() is the first text shown, the dialog's caption, just as "物理配置" heads the physical
        // layout list.
        title = ShownTexts(dialog.Handle()).front().text;
        PostMessageW(dialog.Handle(), WM_CLOSE, 0, 0);
    };
    app::ShowVersionInfo(L"");
    EXPECT_EQ(title, L"バージョン情報");
    // Made after the first dialog, so one test sees both languages, and the second dialog
    // overwrites title.
    const win::InterfaceTexts english(InterfaceLanguage::English);
    app::ShowVersionInfo(L"");
    EXPECT_EQ(title, L"About");
}

// The help opens the guide in the interface's language, else the other one.
TEST(UserGuide, IsTheOneInTheInterfacesLanguage) {
    // The folder starts empty, so with no guide file UserGuideIn returns an empty path, checked
    // first for English.
    const TempFolder folder;
    const std::wstring dir = folder.Path() + L"\\";
    // Cuts the folder prefix so the result is only the file name, and leaves an empty path empty.
    const auto guide = [&](InterfaceLanguage language) {
        const std::wstring path = app::UserGuideIn(dir, language);
        return path.empty() ? path : path.substr(dir.size());
    };
    using enum InterfaceLanguage;
    EXPECT_EQ(guide(English), L"");
    // Files are added cumulatively, and each row gives what each language opens once that file
    // exists. For Japanese guide.html wins over guide.ja.md, and guide.md is never chosen. For
    // English guide.en.html wins over guide.md, which wins over guide.html and guide.ja.md.
    const struct {
        const wchar_t* added;
        const wchar_t* japanese;
        const wchar_t* english;
    } steps[] = {
        {L"guide.ja.md", L"guide.ja.md", L"guide.ja.md"},
        {L"guide.md", L"guide.ja.md", L"guide.md"},
        {L"guide.html", L"guide.html", L"guide.md"},
        {L"guide.en.html", L"guide.html", L"guide.en.html"},
    };
    for (const auto& step : steps) {
        WriteFileBytes(folder.File(step.added), "# Tessera");
        EXPECT_EQ(guide(Japanese), step.japanese) << Utf8(step.added);
        EXPECT_EQ(guide(English), step.english) << Utf8(step.added);
    }
}

// The message names the guide of the language; in Japanese it is the text of before.
TEST(UserGuide, TheMessageWithoutAGuideNamesTheGuideOfTheLanguage) {
    // In Japanese the message is exactly the kUserGuideMissing constant.
    EXPECT_EQ(app::UserGuideMissing(), app::kUserGuideMissing);
    const win::InterfaceTexts english(InterfaceLanguage::English);
    EXPECT_EQ(app::UserGuideMissing(),
              L"The user guide (guide.en.html) is not in the folder of tessera.exe.");
}

}  // namespace
}  // namespace tessera::testing
