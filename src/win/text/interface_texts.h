#pragma once
// The language of the interface for the life of a program: the setting "Language" of the
// settings file decides, else the user's display language. A translation's catalogue is
// compiled from po/LANG.po into the program's resources (RCDATA "TEXTS_LANG") and
// installed for Tr; Japanese, the language of the sources, needs none.
#include <optional>

#include "core/ini_file.h"
#include "core/text/interface_language.h"
#include "core/text/text_catalogue.h"
#include "core/text/translation.h"

namespace tessera::win {

// The language the settings file and the user's display language choose.
InterfaceLanguage ChooseInterfaceLanguage(TMyIniFile& settings);

// The catalogue of a translation from the resources of the program's file; nothing for
// Japanese and when the resource is missing or damaged.
std::optional<TextCatalogue> LoadTextCatalogue(InterfaceLanguage language);

class InterfaceTexts {
public:
    // Without a readable catalogue the interface stays Japanese.
    explicit InterfaceTexts(InterfaceLanguage language);
    InterfaceTexts(const InterfaceTexts&) = delete;
    InterfaceTexts& operator=(const InterfaceTexts&) = delete;

private:
    std::optional<TextCatalogue> catalogue_;
    TranslationScope scope_;
};

}  // namespace tessera::win
