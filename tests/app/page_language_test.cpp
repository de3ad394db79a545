// Both pages in the interface's language: in English no text that a page shows or keeps
// for its menus, tool tips and status bar is Japanese (and a text without its translation
// fails on its own); in Japanese every text is the one the program has always shown,
// kept in tests/data/texts/pages.ja.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/component_texts.h"
#include "app/create_helpers.h"
#include "app/save_failures.h"
#include "app/set/wallpaper_apply.h"
#include "support/fixed_ui_language.h"
#include "support/program_runs.h"
#include "support/shown_texts.h"
#include "win/imaging/load_result.h"
#include "win/sets/publish.h"
#include "win/text/interface_texts.h"

namespace tessera::testing {
namespace {

std::wstring TextData(const std::wstring& name) {
    const std::string folder = "Z:" TESSERA_TEST_DATA "/texts/";
    return std::wstring(folder.begin(), folder.end()) + name;
}

// A preview's caption tells the size of the desktop the test runs on and its zoom: those
// figures are not the texts compared.
std::wstring WithoutDesktopFigures(const std::wstring& text) {
    static const std::wregex figures(LR"(\(\d+x\d+\) \[\d+%\])");
    return std::regex_replace(text, figures, L"(WxH) [Z%]");
}

class PageLanguageTest : public MainWindowTest {
protected:
    // The creation page with an image tab, the selection page, then what both keep for
    // their menus, tool tips and status bars.
    std::vector<ShownText> PageTexts() {
        app::TApp_TOOLWallpaper& window =
            Start(FixedMonitorSource({Rect{0, 0, 1920, 1080}, Rect{-1280, 0, 0, 1024}}));
        RunCommand(*window.CreatePage(), app::CreateCommand::FileNewBackground);
        PumpMessages();
        std::vector<ShownText> texts = ShownTexts(window.Handle());
        window.SelectPage(1);
        PumpMessages();
        for (ShownText& text : ShownTexts(window.Handle())) texts.push_back(std::move(text));
        for (ShownText& text : ComponentTexts(window)) texts.push_back(std::move(text));
        return texts;
    }
};

TEST_F(PageLanguageTest, InJapaneseThePagesShowTheirTextsOfBefore) {
    const std::vector<ShownText> texts = PageTexts();
    const std::vector<ShownText> expected =
        ReadTextListFile(ReadFileBytes(TextData(L"pages.ja.txt")));
    if (texts.size() != expected.size() || !std::equal(texts.begin(), texts.end(), expected.begin(),
                                                       [](const ShownText& a, const ShownText& b) {
                                                           return a.where == b.where &&
                                                                  WithoutDesktopFigures(a.text) ==
                                                                      WithoutDesktopFigures(b.text);
                                                       })) {
        // What the pages show now, to compare with the list kept (a diff names the change).
        WriteFileBytes(TextData(L"pages.actual.txt"), TextListFile(texts));
        ADD_FAILURE() << "the pages' texts differ from tests/data/texts/pages.ja.txt; "
                         "see pages.actual.txt beside it";
    }
}

// The selection page's own controls, its menus, tool tips and hints, the window's caption
// and its tabs. (The preview's caption is made by the preview, which is not translated yet.)
TEST_F(PageLanguageTest, InEnglishTheSelectionPageShowsNoJapanese) {
    const win::InterfaceTexts english(InterfaceLanguage::English);
    app::TApp_TOOLWallpaper& window =
        Start(FixedMonitorSource({Rect{0, 0, 1920, 1080}, Rect{-1280, 0, 0, 1024}}));
    window.SelectPage(1);
    PumpMessages();
    std::vector<ShownText> texts = ShownTexts(window.SetPage()->Panel_Control().Handle());
    for (ShownText& text : ShownTexts(window.Handle())) {
        if (text.where == L"TApp_TOOLWallpaper" || text.where == L"SysTabControl32")
            texts.push_back(std::move(text));
    }
    for (ShownText& text : ComponentTexts(*window.SetPage())) texts.push_back(std::move(text));
    for (const ShownText& japanese : JapaneseTexts(texts)) ADD_FAILURE() << japanese;
    const auto shows = [&](const wchar_t* where, const wchar_t* text) {
        return std::ranges::any_of(texts, [&](const ShownText& shown) {
            return shown.where == where && shown.text == text;
        });
    };
    EXPECT_TRUE(shows(L"Button", L"&Apply as Wallpaper"));
    EXPECT_TRUE(shows(L"ComboBox", L"Tile"));
    EXPECT_TRUE(shows(L"menu", L"Sort by Full &Path"));
    EXPECT_TRUE(shows(L"menu", L"Lan&guage"));
    EXPECT_TRUE(shows(L"menu", L"Automatic"));
    EXPECT_TRUE(shows(L"menu", L"Japanese"));
    EXPECT_TRUE(shows(L"hint", L"Apply the loaded image as the wallpaper"));
}

// The creation page with an image tab: its controls, tabs and previews' captions, its menus
// and pop-up menus with the entries built for each monitor, its actions' captions and hints
// (the tool bar's tips and the status bar show them), the image grids' hints and the apply
// list, which shows the apply entries without their access keys.
TEST_F(PageLanguageTest, InEnglishTheCreationPageShowsNoJapanese) {
    const win::InterfaceTexts english(InterfaceLanguage::English);
    app::TApp_TOOLWallpaper& window =
        Start(FixedMonitorSource({Rect{0, 0, 1920, 1080}, Rect{-1280, 0, 0, 1024}}));
    app::TApp_TOOLWallpaperCreate& page = *window.CreatePage();
    RunCommand(page, app::CreateCommand::FileNewBackground);
    PumpMessages();
    std::vector<ShownText> texts = ShownTexts(window.Handle());
    for (ShownText& text : ComponentTexts(page)) texts.push_back(std::move(text));
    for (const ShownText& japanese : JapaneseTexts(texts)) ADD_FAILURE() << japanese;
    const auto shows = [&](const wchar_t* where, const wchar_t* text) {
        return std::ranges::any_of(texts, [&](const ShownText& shown) {
            return shown.where == where && shown.text == text;
        });
    };
    EXPECT_TRUE(shows(L"menu", L"&2 Monitor 2..."));
    EXPECT_TRUE(shows(L"action hint", L"Save the monitor image under a new name"));
    EXPECT_EQ(ListEntries(page.Layout().Controls().ApplyList()),
              (std::vector<std::wstring>{L"All Monitors", L"Monitor 1", L"Monitor 2"}));
}

// The choice is kept in the settings file and applies from the next start: the user is
// told once, in the language the next start shows; both pages check the entry chosen.
TEST_F(PageLanguageTest, TheLanguageChosenAppliesFromTheNextStart) {
    const FixedUiLanguage system(kEnglishSystem);
    app::TApp_TOOLWallpaper& window = Start();
    const auto choose = [&](app::PageCommand command) {
        window.SetPage()->ActionFor(command).Execute();
    };
    const auto checked = [&](app::PageCommand command) {
        return window.SetPage()->ActionFor(command).Checked() &&
               window.CreatePage()->ActionFor(command).Checked();
    };
    EXPECT_TRUE(checked(app::PageCommand::LanguageAuto));
    choose(app::PageCommand::LanguageJapanese);  // the language shown now: nothing to tell
    EXPECT_TRUE(prompter_.Shown().empty());
    EXPECT_TRUE(checked(app::PageCommand::LanguageJapanese));
    choose(app::PageCommand::LanguageAuto);  // an English system: English next time
    ASSERT_EQ(prompter_.Shown().size(), 1u);
    EXPECT_EQ(prompter_.Shown()[0].text,
              L"The display language changes the next time Tessera starts.");
    EXPECT_TRUE(checked(app::PageCommand::LanguageAuto));
    EXPECT_FALSE(window.CreatePage()->ActionFor(app::PageCommand::LanguageJapanese).Checked());
    choose(app::PageCommand::LanguageEnglish);  // English again: said already
    EXPECT_EQ(prompter_.Shown().size(), 1u);
    Close();
    TMyIniFile settings(settings_, teAuto);
    EXPECT_EQ(ReadLanguageSetting(settings), InterfaceLanguage::English);
}

// Messages made of pieces are one text each: in English every piece is English, and in
// Japanese each reads as it always has.
TEST(PageMessages, AreWholeInEitherLanguage) {
    using enum win::LoadStatus;
    using Outcome = win::PublishResult::Outcome;
    const auto messages = [] {
        std::vector<ShownText> texts;
        for (const win::LoadStatus status :
             {Missing, Unrecognised, NoDecoder, Unreadable, TooLarge}) {
            texts.push_back({L"load", win::LoadFailureReason({.status = status})});
            texts.push_back(
                {L"load", win::LoadFailureReason({.status = status, .format = L"PNG"})});
        }
        for (const Outcome outcome : {Outcome::Superseded, Outcome::LockBusy})
            texts.push_back({L"apply", app::ApplyFailureText(L"C:\\a.bmp", {.outcome = outcome})});
        texts.push_back({L"save", app::SaveFailures::Text(L"C:\\tessera.ini", L"C:\\b.ini", L"x")});
        return texts;
    };
    const std::vector<ShownText> japanese = messages();
    EXPECT_EQ(japanese[5].text,
              L"PNG の画像です。Windows にこの形式のデコーダーがないため読み込めません");
    EXPECT_EQ(japanese[10].text,
              L"C:\\a.bmp\r壁紙に設定できませんでした\rあとから始まった壁紙の設定が先に済みました");
    EXPECT_EQ(japanese[12].text, L"C:\\tessera.iniを保存できませんでした\rC:\\b.ini\rx");
    const win::InterfaceTexts english(InterfaceLanguage::English);
    const std::vector<ShownText> texts = messages();
    for (const ShownText& left : JapaneseTexts(texts)) ADD_FAILURE() << left;
    EXPECT_NE(texts[5].text.find(L"PNG"), std::wstring::npos) << Utf8(texts[5].text);
}

}  // namespace
}  // namespace tessera::testing
