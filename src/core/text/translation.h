#pragma once
// The one lookup of the texts the user sees. The sources write each text in Japanese, as
// the program shows it; Tr gives its translation in the language installed for the
// process, or the Japanese text itself when the language is Japanese or the catalogue has
// no translation. scripts/update-po.sh collects the texts of every Tr and TrLater into
// po/tessera.pot, from which the translations in po/ are kept.
#include <string>
#include <string_view>

#include "core/text/interface_language.h"
#include "core/text/text_catalogue.h"
#include "core/text/text_format.h"

namespace tessera {

std::wstring Tr(std::wstring_view japanese);

// The translation with its placeholders %1, %2, ... replaced by the arguments:
// Tr(L"%1\r保存できませんでした", path).
template <class First, class... Rest>
std::wstring Tr(std::wstring_view japanese, const First& first, const Rest&... rest) {
    return Format(Tr(japanese), {FormatArg(first), FormatArg(rest)...});
}

// Marks a text of a table that is looked up with Tr where it is shown, so that the
// catalogue's tools find it: {.caption = TrLater(L"画像タブを閉じる(&C)")}.
constexpr const wchar_t* TrLater(const wchar_t* japanese) {
    return japanese;
}

// The language Tr translates into now.
InterfaceLanguage CurrentInterfaceLanguage();

// Installs a catalogue (null: Japanese) for Tr for its lifetime and puts the previous one
// back. The program installs its language once at start, before any other thread runs;
// tests install one for a scope.
class TranslationScope {
public:
    explicit TranslationScope(const TextCatalogue* catalogue);
    TranslationScope(const TranslationScope&) = delete;
    TranslationScope& operator=(const TranslationScope&) = delete;
    ~TranslationScope();

private:
    const TextCatalogue* previous_;
};

// Called with every text that a catalogue is installed for and has no translation of
// (tests fail on it; the program shows the Japanese text). Any thread may call it.
using MissingTranslationHandler = void (*)(std::wstring_view japanese);
void SetMissingTranslationHandler(MissingTranslationHandler handler);

}  // namespace tessera
