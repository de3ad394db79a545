// The language of the interface on Windows: the setting of the settings file over the
// user's display language, and the English catalogue the programs carry as a resource.
#include "win/text/interface_texts.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/fixed_ui_language.h"
#include "support/japanese_text.h"
#include "support/program_runs.h"
#include "win/system/program_identity.h"

namespace tessera::testing {
namespace {

TEST(InterfaceTexts, TheSettingOverridesTheDisplayLanguageBothWays) {
    using enum InterfaceLanguage;
    const struct {
        const wchar_t* setting;  // nullptr: no setting in the file
        LANGID system;
        InterfaceLanguage expected;
    } cases[] = {
        {nullptr, kJapaneseSystem, Japanese}, {nullptr, kEnglishSystem, English},
        {L"auto", kJapaneseSystem, Japanese}, {L"auto", 0x0407, English},  // German
        {L"en", kJapaneseSystem, English},    {L"ja", kEnglishSystem, Japanese},
    };
    for (const auto& c : cases) {
        const FixedUiLanguage system(c.system);
        TMyIniFile settings(L"", teAuto);
        if (c.setting) settings.WriteString(L"WALLPAPER_Option", L"Language", c.setting);
        EXPECT_EQ(win::ChooseInterfaceLanguage(settings), c.expected)
            << (c.setting ? "setting" : "none") << " on " << std::hex << c.system;
    }
}

// Every program that links the adapters carries the catalogue, this test program too.
TEST(InterfaceTexts, TheEnglishCatalogueIsAResourceOfTheProgram) {
    EXPECT_FALSE(win::LoadTextCatalogue(InterfaceLanguage::Japanese));
    const auto english = win::LoadTextCatalogue(InterfaceLanguage::English);
    ASSERT_TRUE(english);
    EXPECT_EQ(english->Language(), InterfaceLanguage::English);
    EXPECT_EQ(*english->Find(L"画像タブを閉じる(&C)"), L"&Close Image Tab");
}

TEST(InterfaceTexts, InstallTheirLanguageForTheirLifetime) {
    {
        const win::InterfaceTexts texts(InterfaceLanguage::English);
        EXPECT_EQ(CurrentInterfaceLanguage(), InterfaceLanguage::English);
        EXPECT_EQ(Tr(L"キャンセル"), L"Cancel");
    }
    EXPECT_EQ(CurrentInterfaceLanguage(), InterfaceLanguage::Japanese);
    EXPECT_EQ(Tr(L"キャンセル"), L"キャンセル");
}

// The test programs' main makes a text shown without its translation fail the test.
TEST(InterfaceTexts, ATextWithoutATranslationFailsTheTestThatShowedIt) {
    const win::InterfaceTexts english(InterfaceLanguage::English);
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(Tr(L"訳のない文"), L"訳のない文"),
                            "no translation of \"訳のない文\"");
}

// The version dialog shows the description of tessera.exe's version resource, which is
// Japanese; the catalogue holds its translation.
TEST(InterfaceTexts, TranslateTheDescriptionOfTheVersionResource) {
    namespace fs = std::filesystem;
    const fs::path tests = fs::path(win::ProgramPath()).parent_path();
    const fs::path program = tests.parent_path() / L"src" / L"app" / L"tessera.exe";
    const std::wstring description = win::ReadVersionInfo(program.wstring()).Comments;
    ASSERT_TRUE(HasJapanese(description));
    const win::InterfaceTexts texts(InterfaceLanguage::English);
    const std::wstring english = Tr(description);
    EXPECT_FALSE(english.empty());
    EXPECT_FALSE(HasJapanese(english)) << Utf8(english);
}

}  // namespace
}  // namespace tessera::testing
