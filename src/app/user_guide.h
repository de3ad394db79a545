#pragma once
// The user guide shipped beside the program, which the help command opens.
#include <string>

namespace tessera::app {

// Shown in the version dialog when the program's folder holds no guide.
inline constexpr wchar_t kUserGuideMissing[] =
    L"ユーザーガイド (guide.html) が tessera.exe と同じフォルダーにありません。";

// The guide in `folder` (with its trailing separator): the HTML rendering, else the
// Japanese or English Markdown source; empty when there is none.
std::wstring UserGuideIn(const std::wstring& folder);
// UserGuideIn of the program's own folder.
std::wstring UserGuideAddress();

}  // namespace tessera::app
