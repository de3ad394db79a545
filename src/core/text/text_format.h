#pragma once
// Messages with positional placeholders: "%1\r保存できませんでした" keeps the whole
// sentence in one text, so that a translation can put the pieces in its own order.
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tessera {

// One value for a placeholder: a text, or a whole number written in decimal.
struct FormatArg {
    FormatArg(std::wstring_view value) : text(value) {}
    FormatArg(const std::wstring& value) : text(value) {}
    FormatArg(const wchar_t* value) : text(value) {}
    template <std::integral Number>
    requires(!std::same_as<Number, bool> && !std::same_as<Number, wchar_t> &&
             !std::same_as<Number, char>) FormatArg(Number value)
        : text(std::to_wstring(value)) {}

    std::wstring text;
};

// `pattern` with each %1 to %9 replaced by that argument; every other character, a "%"
// not followed by such a digit and a placeholder without an argument stay as they are.
std::wstring Format(std::wstring_view pattern, std::initializer_list<FormatArg> args);

}  // namespace tessera
