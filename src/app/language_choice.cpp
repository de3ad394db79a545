#include "app/language_choice.h"

#include <string>

#include "core/text/translation.h"
#include "win/system/prompts.h"
#include "win/text/interface_texts.h"
#include "win/text/ui_language.h"

namespace tessera::app {
namespace {

// The text in `language`, which need not be the one installed for Tr: the message is read
// by a user who chose a language because the one shown now may not be theirs.
std::wstring TextIn(InterfaceLanguage language, const wchar_t* japanese) {
    const std::optional<TextCatalogue> catalogue = win::LoadTextCatalogue(language);
    if (!catalogue) return japanese;
    const std::wstring* text = catalogue->Find(japanese);
    return text ? *text : std::wstring(japanese);
}

}  // namespace

void LanguageChoice::Load(TMyIniFile& file) {
    setting_ = ReadLanguageSetting(file);
}

void LanguageChoice::Save(TMyIniFile& file) const {
    if (chosen_) WriteLanguageSetting(file, setting_);
}

void LanguageChoice::Choose(std::optional<InterfaceLanguage> setting) {
    const InterfaceLanguage before = DecideLanguage(setting_, win::UserUiLanguage());
    const InterfaceLanguage next = DecideLanguage(setting, win::UserUiLanguage());
    setting_ = setting;
    chosen_ = true;
    if (onChanged) onChanged();
    if (next == before || next == CurrentInterfaceLanguage()) return;
    win::ShowInfo(TextIn(next, TrLater(L"表示言語は次回の起動から切り替わります。")));
}

}  // namespace tessera::app
