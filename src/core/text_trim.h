#pragma once
// Trimming: the control characters and spaces (code units up to U+0020) at both ends of a
// text go, as they do when settings values, filters and version texts are read.
#include <string_view>

namespace tessera {

std::wstring_view TrimBlanks(std::wstring_view text);

}  // namespace tessera
