/*
 * Converts the language setting between its text in the settings file and the entries of
 * kInterfaceLanguages, and picks the shown language from that setting or a Windows LANGID. Reading
 * and writing use the same key in kProgramOptionSection, and a missing key reads as "auto".
 */
#include "core/text/interface_language.h"

#include <stdexcept>

#include "core/text_trim.h"

namespace tessera {
namespace {

constexpr wchar_t kLanguageKey[] = L"Language";
constexpr wchar_t kAuto[] = L"auto";
constexpr std::uint16_t kPrimaryLanguageMask = 0x3FF;

// Only ASCII A to Z are folded and `lower` is compared as given, so "JA" and "Ja" match "ja".
bool EqualsIgnoringCase(std::wstring_view text, std::wstring_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
        if (c != lower[i]) return false;
    }
    return true;
}

}  // namespace

const InterfaceLanguageSpec& SpecOf(InterfaceLanguage language) {
    for (const InterfaceLanguageSpec& spec : kInterfaceLanguages) {
        if (spec.language == language) return spec;
    }
    // Reached only for a value with no entry in kInterfaceLanguages; both enumerators shown have
    // one.
    throw std::out_of_range("no such interface language");
}

std::optional<InterfaceLanguage> ParseLanguageSetting(std::wstring_view value) {
    const std::wstring_view code = TrimBlanks(value);
    for (const InterfaceLanguageSpec& spec : kInterfaceLanguages) {
        // "auto" matches no code, so it and any unknown text give nothing.
        if (EqualsIgnoringCase(code, spec.code)) return spec.language;
    }
    return std::nullopt;
}

std::wstring LanguageSettingValue(std::optional<InterfaceLanguage> setting) {
    return setting ? SpecOf(*setting).code : kAuto;
}

// A Windows LANGID keeps the primary language in its low ten bits, the region above them:
// English (United Kingdom) and English (United States) both choose English.
InterfaceLanguage DecideLanguage(std::optional<InterfaceLanguage> setting,
                                 std::uint16_t uiLanguageId) {
    if (setting) return *setting;
    const std::uint16_t primary = uiLanguageId & kPrimaryLanguageMask;
    for (const InterfaceLanguageSpec& spec : kInterfaceLanguages) {
        if (spec.primaryLanguageId == primary) return spec.language;
    }
    return InterfaceLanguage::English;
}

std::optional<InterfaceLanguage> ReadLanguageSetting(TMyIniFile& file) {
    return ParseLanguageSetting(file.ReadString(kProgramOptionSection, kLanguageKey, kAuto));
}

void WriteLanguageSetting(TMyIniFile& file, std::optional<InterfaceLanguage> setting) {
    file.WriteString(kProgramOptionSection, kLanguageKey, LanguageSettingValue(setting));
}

}  // namespace tessera
