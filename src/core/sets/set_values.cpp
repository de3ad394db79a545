/*
 * Turns set-file values into text and reads them back as integers, comma lists, rectangles, pairs,
 * 64-bit hexadecimal and colours. Each parser gives nullopt for text it refuses: spaces, a plus
 * sign, a wrong count of values or of hexadecimal digits. The writers build one fixed form that
 * the parsers read back.
 */
#include "core/sets/set_values.h"

#include <cwchar>
#include <limits>

namespace tessera {
namespace {

std::optional<int> HexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> ParseSetInteger(std::wstring_view text) {
    const bool negative = text.starts_with(L'-');
    if (negative) text.remove_prefix(1);
    // A lone "-" leaves the text empty and is refused. Nineteen-digit values, even those within
    // the 64-bit range, are refused too.
    if (text.empty() || text.size() > 18) return std::nullopt;  // 18 digits never overflow
    std::int64_t value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return std::nullopt;
        value = value * 10 + (c - L'0');
    }
    return negative ? -value : value;
}

std::optional<std::vector<std::int32_t>> ParseSetIntegers(std::wstring_view text,
                                                          std::size_t count) {
    std::vector<std::int32_t> values;
    for (;;) {
        // Takes each piece up to the next comma, or the rest when no comma is left. An empty
        // piece, from ",," or a trailing comma, fails ParseSetInteger.
        const std::size_t comma = text.find(L',');
        const auto value = ParseSetInteger(text.substr(0, comma));
        if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
            *value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        values.push_back(static_cast<std::int32_t>(*value));
        if (comma == std::wstring_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    // The count is checked only after all pieces are read: "1,2,3" asked for 4 values parses three
    // and then fails.
    if (values.size() != count) return std::nullopt;
    return values;
}

std::wstring RectText(const Rect& rect) {
    return std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) + L"," +
           std::to_wstring(rect.right) + L"," + std::to_wstring(rect.bottom);
}

std::optional<Rect> ParseRectText(std::wstring_view text) {
    const auto values = ParseSetIntegers(text, 4);
    if (!values) return std::nullopt;
    const Rect rect{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
    // A rectangle with no width or no height (right == left) is accepted; only an inverted one is
    // refused.
    if (rect.right < rect.left || rect.bottom < rect.top) return std::nullopt;
    return rect;
}

std::wstring PairText(std::int32_t first, std::int32_t second) {
    return std::to_wstring(first) + L"," + std::to_wstring(second);
}

std::wstring Hex64Text(std::uint64_t value) {
    constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring text(16, L'0');
    // Fills from the last digit backwards, four bits per step: 255 gives "00000000000000FF".
    for (std::size_t i = 16; i-- > 0; value >>= 4) text[i] = kDigits[value & 0xF];
    return text;
}

std::wstring ColorText(Color color) {
    wchar_t text[9];
    // Nine slots hold the eight upper-case digits and the terminating null.
    std::swprintf(text, 9, L"%08X", static_cast<unsigned>(color));
    return text;
}

std::optional<Color> ParseColorText(std::wstring_view text) {
    // Takes digits in either case, most significant first, each shifting the value four bits left.
    if (text.size() != 8) return std::nullopt;
    Color color = 0;
    for (wchar_t c : text) {
        const auto digit = HexValue(c);
        if (!digit) return std::nullopt;
        color = color << 4 | static_cast<Color>(*digit);
    }
    return color;
}

}  // namespace tessera
