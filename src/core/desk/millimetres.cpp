/*
 * Converts millimetre lengths to and from text that does not depend on the locale. FormatMm rounds
 * and trims the number, and ParseMmList splits text on commas and hands each piece to ParseMm.
 * ParseMm lets through only signs, digits and full stops before std::from_chars reads them in
 * fixed format; the charconv functions never consult the locale.
 */
#include "core/desk/millimetres.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tessera {
namespace {

std::wstring_view TrimBlanks(std::wstring_view text) {
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::wstring FormatMm(double mm, int decimals) {
    decimals = std::clamp(decimals, 0, 6);
    const double scale = std::pow(10.0, decimals);
    // Rounding before to_chars makes a tiny negative such as -0.001 at two decimals come out as
    // -0.0, which compares equal to 0, so the call below writes 0 and not "-0".
    const double rounded = std::round(mm * scale) / scale;
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, rounded == 0 ? 0.0 : rounded,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc()) return L"0";
    std::string digits(text, end);
    // Zeros are stripped only after a full stop, so "100" keeps its zeros, "597.70" becomes
    // "597.7" and "12.00" becomes "12".
    if (digits.find('.') != std::string::npos) {
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    return std::wstring(digits.begin(), digits.end());
}

// Only the characters of a plain decimal get through to the parser, which then has to use
// them all.
std::optional<double> ParseMm(std::wstring_view text) {
    text = TrimBlanks(text);
    if (text.empty() || text.size() > 32) return std::nullopt;
    std::string narrow;
    for (wchar_t c : text) {
        const bool allowed = (c >= L'0' && c <= L'9') || c == L'.' || c == L'-' || c == L'+';
        if (!allowed) return std::nullopt;
        narrow.push_back(static_cast<char>(c));
    }
    const char* first = narrow.data();
    // from_chars refuses a leading plus, so one is skipped; "+-5" keeps its plus and fails.
    if (narrow[0] == '+' && narrow.size() > 1 && narrow[1] != '-') ++first;  // minus only
    double value = 0;
    const auto [end, error] =
        std::from_chars(first, narrow.data() + narrow.size(), value, std::chars_format::fixed);
    // The parse must reach the last character: "1.2.3" and "5-" parse only a prefix and are
    // refused here.
    if (error != std::errc() || end != narrow.data() + narrow.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::vector<double>> ParseMmList(std::wstring_view text, std::size_t count) {
    std::vector<double> values;
    for (;;) {
        const std::size_t comma = text.find(L',');
        // With no comma, substr(0, npos) takes the rest; an empty piece, as in "1,,2" or a
        // trailing comma, fails ParseMm and fails the whole list.
        const std::optional<double> value = ParseMm(text.substr(0, comma));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (comma == std::wstring_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (values.size() != count) return std::nullopt;
    return values;
}

}  // namespace tessera
