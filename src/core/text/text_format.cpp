#include "core/text/text_format.h"

namespace tessera {

// The values are put in as they are: a "%2" inside the first argument is not replaced.
std::wstring Format(std::wstring_view pattern, std::initializer_list<FormatArg> args) {
    std::wstring text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const wchar_t c = pattern[i];
        if (c == L'%' && i + 1 < pattern.size()) {
            const wchar_t digit = pattern[i + 1];
            const std::size_t index = digit >= L'1' && digit <= L'9' ? digit - L'1' : args.size();
            if (index < args.size()) {
                text += args.begin()[index].text;
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

}  // namespace tessera
