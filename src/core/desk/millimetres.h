#pragma once
// Lengths in millimetres as text: settings, number fields and the command line all write
// them with a full stop and at most two decimals, whatever the user's locale.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {

// "597.7", "0", "-12.25": rounded to `decimals` places (at most 6), no trailing zeros.
std::wstring FormatMm(double mm, int decimals = 2);
// A decimal number with an optional sign and full stop, blanks around it allowed; nothing
// for anything else (no exponents, no infinities).
std::optional<double> ParseMm(std::wstring_view text);
// `count` such numbers separated by commas ("597.7,336.2"); nothing unless all are there.
std::optional<std::vector<double>> ParseMmList(std::wstring_view text, std::size_t count);

}  // namespace tessera
