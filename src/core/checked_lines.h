#pragma once
// Stored texts that check themselves: their lines end in a [Check] section whose Sum covers
// every line before it, so that a file cut short or changed by hand is refused as a whole.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessera {

// The text's lines split at LF, a CR before the LF dropped, blank lines at the end dropped.
std::vector<std::wstring> TextLines(std::wstring_view text);

// The lines and their check, each line ended by CR LF.
std::wstring CheckedText(std::vector<std::wstring> lines);

// The lines before a valid check, or why the text is refused (one line, in the interface's
// language). The check comes first: a damaged text is refused whatever it holds.
std::variant<std::vector<std::wstring>, std::wstring> CheckedLines(std::wstring_view text);

}  // namespace tessera
