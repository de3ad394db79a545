// The texts of the interface: messages with placeholders that a translation may reorder,
// the lookup in the installed catalogue with its fallback to the Japanese text, and the
// language the setting and the user's display language choose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ini_file.h"
#include "core/text/interface_language.h"
#include "core/text/translation.h"

namespace tessera {
namespace {

TEST(FormatText, PutsEachArgumentWhereItsPlaceholderStands) {
    const struct {
        const wchar_t* pattern;
        std::wstring expected;
    } cases[] = {
        {L"%1\r保存できませんでした", L"C:\\a.bmp\r保存できませんでした"},
        {L"%2 then %1", L"two then C:\\a.bmp"},  // a translation's own order
        {L"100% of %1", L"100% of C:\\a.bmp"},   // "%" without a digit is text
        {L"%3 and %0", L"%3 and %0"},            // no third argument, no argument 0
        {L"%12", L"C:\\a.bmp2"},                 // one digit: %1 followed by "2"
        {L"ends with %", L"ends with %"},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.pattern, {L"C:\\a.bmp", L"two"}), c.expected) << c.pattern;
}

TEST(FormatText, KeepsArgumentsAsTheyAreAndWritesNumbersInDecimal) {
    // A value that holds a placeholder is not replaced again.
    EXPECT_EQ(Format(L"%1 / %2", {L"%2", L"x"}), L"%2 / x");
    EXPECT_EQ(Format(L"モニター %1 (%2 x %3)", {1, -1920, std::size_t{1080}}),
              L"モニター 1 (-1920 x 1080)");
    EXPECT_EQ(Tr(L"モニター %1 はありません (モニターは %2 台です)", 3, 2),
              L"モニター 3 はありません (モニターは 2 台です)");
}

class Translation : public ::testing::Test {
protected:
    static void Record(std::wstring_view key) { missing.emplace_back(key); }
    void SetUp() override {
        missing.clear();
        SetMissingTranslationHandler(&Record);
        english.Add(L"画像タブを閉じる(&C)", L"&Close Image Tab");
        english.Add(L"%1\r保存できませんでした", L"%1\rcould not be saved.");
        english.Add(L"[%1] の %2 が正しくありません", L"%2 in [%1] is not valid");
    }
    void TearDown() override { SetMissingTranslationHandler(nullptr); }

    static inline std::vector<std::wstring> missing;
    TextCatalogue english{InterfaceLanguage::English};
};

TEST_F(Translation, WithoutACatalogueEveryTextIsItsJapaneseSelf) {
    EXPECT_EQ(CurrentInterfaceLanguage(), InterfaceLanguage::Japanese);
    EXPECT_EQ(Tr(L"画像タブを閉じる(&C)"), L"画像タブを閉じる(&C)");
    EXPECT_EQ(Tr(L"%1\r保存できませんでした", L"a.bmp"), L"a.bmp\r保存できませんでした");
    EXPECT_TRUE(missing.empty());  // Japanese needs no catalogue
}

TEST_F(Translation, AnInstalledCatalogueTranslatesUntilItsScopeEnds) {
    {
        const TranslationScope scope(&english);
        EXPECT_EQ(CurrentInterfaceLanguage(), InterfaceLanguage::English);
        EXPECT_EQ(Tr(L"画像タブを閉じる(&C)"), L"&Close Image Tab");
        EXPECT_EQ(Tr(L"%1\r保存できませんでした", L"a.bmp"), L"a.bmp\rcould not be saved.");
        EXPECT_EQ(Tr(L"[%1] の %2 が正しくありません", L"Set", L"Format"),
                  L"Format in [Set] is not valid");
        {
            const TranslationScope japanese(nullptr);
            EXPECT_EQ(Tr(L"画像タブを閉じる(&C)"), L"画像タブを閉じる(&C)");
        }
        EXPECT_EQ(Tr(L"画像タブを閉じる(&C)"), L"&Close Image Tab");
    }
    EXPECT_EQ(Tr(L"画像タブを閉じる(&C)"), L"画像タブを閉じる(&C)");
    EXPECT_TRUE(missing.empty());
}

// The user sees the Japanese text, and a test hears of the missing translation.
TEST_F(Translation, AMissingTranslationShowsTheJapaneseTextAndIsReported) {
    const TranslationScope scope(&english);
    EXPECT_EQ(Tr(L"未訳の文 %1", 5), L"未訳の文 5");
    EXPECT_EQ(Tr(L""), L"");  // an empty text is no key
    EXPECT_EQ(missing, std::vector<std::wstring>{L"未訳の文 %1"});
}

TEST(InterfaceLanguage, TheSettingDecidesElseTheDisplayLanguage) {
    using enum InterfaceLanguage;
    constexpr std::uint16_t kJapanese = 0x0411, kEnglishUs = 0x0409, kEnglishUk = 0x0809,
                            kGerman = 0x0407, kNeutral = 0x0000;
    const struct {
        std::optional<InterfaceLanguage> setting;
        std::uint16_t display;
        InterfaceLanguage expected;
    } cases[] = {
        {std::nullopt, kJapanese, Japanese}, {std::nullopt, kEnglishUs, English},
        {std::nullopt, kEnglishUk, English}, {std::nullopt, kGerman, English},
        {std::nullopt, kNeutral, English},   {English, kJapanese, English},
        {Japanese, kEnglishUs, Japanese},    {Japanese, kGerman, Japanese},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecideLanguage(c.setting, c.display), c.expected) << std::hex << c.display;
}

TEST(InterfaceLanguage, IsKeptAsAutoJaOrEnAndAnythingElseMeansAuto) {
    TMyIniFile file(L"", teAuto);  // no file system: the lines stay in memory
    EXPECT_EQ(ReadLanguageSetting(file), std::nullopt);
    WriteLanguageSetting(file, InterfaceLanguage::English);
    EXPECT_EQ(file.ReadString(L"WALLPAPER_Option", L"Language", L""), L"en");
    EXPECT_EQ(ReadLanguageSetting(file), InterfaceLanguage::English);
    WriteLanguageSetting(file, std::nullopt);
    EXPECT_EQ(file.ReadString(L"WALLPAPER_Option", L"Language", L""), L"auto");

    const std::pair<const wchar_t*, std::optional<InterfaceLanguage>> values[] = {
        {L"ja", InterfaceLanguage::Japanese},
        {L" EN ", InterfaceLanguage::English},
        {L"Ja", InterfaceLanguage::Japanese},
        {L"auto", std::nullopt},
        {L"fr", std::nullopt},
        {L"english", std::nullopt},
        {L"", std::nullopt},
    };
    for (const auto& [value, language] : values) {
        file.WriteString(L"WALLPAPER_Option", L"Language", value);
        EXPECT_EQ(ReadLanguageSetting(file), language) << value;
    }
}

}  // namespace
}  // namespace tessera
