#pragma once
// The user guide shipped beside the program, which the help command opens in the
// interface's language: guide.html and guide.ja.md in Japanese, guide.en.html and guide.md
// in English.
#include <string>

#include "core/text/interface_language.h"

namespace tessera::app {

// Shown in the version dialog when the program's folder holds no guide. The page still
// shows this Japanese text; UserGuideMissing() is the same message in the interface's
// language.
inline constexpr wchar_t kUserGuideMissing[] =
    L"ユーザーガイド (guide.html) が tessera.exe と同じフォルダーにありません。";
std::wstring UserGuideMissing();

// The guide in `folder` (with its trailing separator): the HTML rendering in `language`,
// else its Markdown source, else the guide in the other language; empty when there is none.
std::wstring UserGuideIn(const std::wstring& folder, InterfaceLanguage language);
// UserGuideIn of the program's own folder, in the language of the interface.
std::wstring UserGuideAddress();

}  // namespace tessera::app
