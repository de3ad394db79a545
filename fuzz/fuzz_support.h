#pragma once
// What the fuzz targets share: a check that stops the run where an invariant breaks, and
// arbitrary bytes read as UTF-16 text (little-endian pairs; an odd last byte is dropped).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tessera::fuzz {

inline void Check(bool condition) {
    if (!condition) std::abort();
}

inline std::wstring Utf16FromBytes(const std::uint8_t* data, std::size_t size) {
    std::wstring text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));
    return text;
}

// UTF-8 cannot hold a surrogate without its partner (it becomes U+FFFD).
inline bool HasUnpairedSurrogate(std::wstring_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c >= 0xDC00 && c <= 0xDFFF) return true;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return true;
            ++i;
        }
    }
    return false;
}

}  // namespace tessera::fuzz
