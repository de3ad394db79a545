#pragma once
// The file dialogs' filter entries for pictures, made from a list of formats.
#include <string>
#include <string_view>
#include <vector>

#include "core/codecs/format_list.h"
#include "core/text/translation.h"

namespace tessera::codecs {

inline constexpr const wchar_t* kAllImagesName = TrLater(L"すべての画像");
inline constexpr const wchar_t* kAllFilesName = TrLater(L"すべて");

struct FilterEntry {
    std::wstring name;      // the format's name, kAllImagesName or kAllFilesName
    std::wstring caption;   // "PNG (*.png)"
    std::wstring patterns;  // "*.png"
};

// "すべての画像" with every format's extensions, then one entry per format, then
// "すべて(*.*)": what an open dialog shows.
std::vector<FilterEntry> OpenFilterEntries(const std::vector<FormatEntry>& formats);
// One entry per format, then "すべての画像" and "すべて(*.*)": what a save dialog shows.
std::vector<FilterEntry> SaveFilterEntries(const std::vector<FormatEntry>& formats);

// "caption|patterns|caption|patterns…"
std::wstring FilterText(const std::vector<FilterEntry>& entries);
// The entry's number (from 1) in the list; 0 when none has that name.
int FilterIndexOfName(const std::vector<FilterEntry>& entries, std::wstring_view name);

}  // namespace tessera::codecs
