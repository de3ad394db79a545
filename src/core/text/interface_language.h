#pragma once
// The language of the interface: Japanese, the language of the sources, or a translation.
// The user's choice is kept in the settings file in the section "WALLPAPER_Option" as
// Language = auto (the language of the user's Windows decides), ja or en.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ini_file.h"

namespace tessera {

enum class InterfaceLanguage { Japanese, English };

inline constexpr wchar_t kProgramOptionSection[] = L"WALLPAPER_Option";

// What a language is called in the settings and the resources, and the primary language
// of a Windows display language that chooses it.
struct InterfaceLanguageSpec {
    InterfaceLanguage language;
    const wchar_t* code;  // "ja": the setting's value and the catalogue's name
    std::uint16_t primaryLanguageId;
};
inline constexpr InterfaceLanguageSpec kInterfaceLanguages[] = {
    {InterfaceLanguage::Japanese, L"ja", 0x11},  // LANG_JAPANESE
    {InterfaceLanguage::English, L"en", 0x09},   // LANG_ENGLISH
};

const InterfaceLanguageSpec& SpecOf(InterfaceLanguage language);

// "ja" or "en" (either case, blanks around it ignored); nothing for "auto" and for any
// other value, which counts as "auto".
std::optional<InterfaceLanguage> ParseLanguageSetting(std::wstring_view value);
// "auto", "ja" or "en".
std::wstring LanguageSettingValue(std::optional<InterfaceLanguage> setting);

// The language shown: the setting when it names one, else the language of the user's
// display language (a Windows LANGID), English when it is none of ours.
InterfaceLanguage DecideLanguage(std::optional<InterfaceLanguage> setting,
                                 std::uint16_t uiLanguageId);

std::optional<InterfaceLanguage> ReadLanguageSetting(TMyIniFile& file);
void WriteLanguageSetting(TMyIniFile& file, std::optional<InterfaceLanguage> setting);

}  // namespace tessera
