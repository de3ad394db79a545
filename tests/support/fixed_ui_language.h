#pragma once
// Pretends a Windows display language for its lifetime: 0x0409 an English (United
// States) system, 0x0411 a Japanese one.
#include <windows.h>

#include "win/text/ui_language.h"

namespace tessera::testing {

inline constexpr LANGID kEnglishSystem = 0x0409;
inline constexpr LANGID kJapaneseSystem = 0x0411;

class FixedUiLanguage : public win::UiLanguageSource {
public:
    explicit FixedUiLanguage(LANGID language) : language_(language), scope_(*this) {}
    LANGID UserUiLanguage() const override { return language_; }

private:
    LANGID language_;
    win::ScopedUiLanguageSource scope_;
};

}  // namespace tessera::testing
