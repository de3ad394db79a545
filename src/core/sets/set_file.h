#pragma once
// The file of a remembered set: a small INI-style text of a [Set] section, one [MonitorN]
// section per monitor and a last [Check] section whose Sum covers every line before it.
// A file cut short lacks the check, a changed one fails it: both are refused as a whole,
// so that a damaged set is never applied in part.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/sets/wallpaper_set.h"

namespace tessera {

// The whole file, lines ended by CR LF.
std::wstring SetFileText(const WallpaperSet& set);

// The set, or why the text is none (Japanese, one line, for the user).
std::variant<WallpaperSet, std::wstring> ParseSetFile(std::wstring_view text);

}  // namespace tessera
