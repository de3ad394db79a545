#pragma once
// The values of a set file as text. They are written in one fixed form and read back
// strictly: a value of another form makes the file count as damaged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "core/geometry.h"

namespace tessera {

// An optional minus sign and decimal digits, within the 64-bit range.
std::optional<std::int64_t> ParseSetInteger(std::wstring_view text);
// `count` integers separated by commas, each within the 32-bit range.
std::optional<std::vector<std::int32_t>> ParseSetIntegers(std::wstring_view text,
                                                          std::size_t count);

// "left,top,right,bottom".
std::wstring RectText(const Rect& rect);
std::optional<Rect> ParseRectText(std::wstring_view text);
// "x,y" (also sizes: "width,height").
std::wstring PairText(std::int32_t first, std::int32_t second);

// Sixteen upper-case hexadecimal digits.
std::wstring Hex64Text(std::uint64_t value);

// Eight hexadecimal digits of the colour value, system-colour references included.
std::wstring ColorText(Color color);
std::optional<Color> ParseColorText(std::wstring_view text);

}  // namespace tessera
