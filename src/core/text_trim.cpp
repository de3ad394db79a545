/*
 * Trims units up to U+0020 from both ends of a view without copying; an all-blank text gives an
 * empty view.
 */
#include "core/text_trim.h"

#include <cstdint>

namespace tessera {
namespace {

bool IsBlank(wchar_t c) {
    return static_cast<std::uint32_t>(c) <= 0x20;
}

}  // namespace

std::wstring_view TrimBlanks(std::wstring_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace tessera
