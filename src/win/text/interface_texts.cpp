/*
 * Chooses the interface language and loads that translation's catalogue from an RCDATA resource in
 * the program's own module. InterfaceTexts holds the catalogue and a TranslationScope pointing
 * into it. catalogue_ is declared before scope_, so the catalogue is built before the scope takes
 * its address.
 */
#include "win/text/interface_texts.h"

#include <windows.h>

#include <string>

#include "core/text/mo_file.h"
#include "win/text/ui_language.h"

namespace tessera::win {

InterfaceLanguage ChooseInterfaceLanguage(TMyIniFile& settings) {
    return DecideLanguage(ReadLanguageSetting(settings), UserUiLanguage());
}

// The resource stays mapped for the life of the module; the catalogue is decoded from it once.
std::optional<TextCatalogue> LoadTextCatalogue(InterfaceLanguage language) {
    if (language == InterfaceLanguage::Japanese) return std::nullopt;
    std::wstring name = L"TEXTS_";
    // The resource name is "TEXTS_" plus the language code upper-cased in ASCII; a code "de" gives
    // "TEXTS_DE".
    for (const wchar_t* c = SpecOf(language).code; *c; ++c)
        name += *c >= L'a' && *c <= L'z' ? static_cast<wchar_t>(*c - L'a' + L'A') : *c;
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC resource = FindResourceW(module, name.c_str(), RT_RCDATA);
    if (!resource) return std::nullopt;
    const HGLOBAL loaded = LoadResource(module, resource);
    // A failure either to load or to lock the resource gives no catalogue, and the interface stays
    // Japanese.
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return std::nullopt;
    return ReadMoCatalogue(
        ByteView(static_cast<const std::uint8_t*>(bytes), SizeofResource(module, resource)),
        language);
}

InterfaceTexts::InterfaceTexts(InterfaceLanguage language)
    : catalogue_(LoadTextCatalogue(language)), scope_(catalogue_ ? &*catalogue_ : nullptr) {}

}  // namespace tessera::win
