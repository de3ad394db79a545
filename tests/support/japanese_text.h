#pragma once
// Whether a text holds Japanese: kana, kanji, the ideographic space and punctuation, and
// the full-width and half-width forms. A text in another language must hold none of them.
#include <string_view>

namespace tessera::testing {

inline bool IsJapaneseCharacter(wchar_t c) {
    return (c >= 0x3000 && c <= 0x30FF) ||  // punctuation, hiragana, katakana
           (c >= 0x3400 && c <= 0x4DBF) ||  // kanji, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // kanji
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility kanji
           (c >= 0xFF00 && c <= 0xFFEF);    // full-width and half-width forms
}

inline bool HasJapanese(std::wstring_view text) {
    for (const wchar_t c : text) {
        if (IsJapaneseCharacter(c)) return true;
    }
    return false;
}

}  // namespace tessera::testing
