/*
 * Builds and searches filter strings in the dialogs' "description|patterns" form. Both functions
 * split the filter on "|" into alternating description and pattern fields, then split each pattern
 * field on ";". AppendAllImagesFilter gathers every pattern into one combined entry, and
 * FilterIndexOfExtension finds the pair whose patterns end in a given extension.
 */
#include "win/dialogs/file_dialog_filter.h"

#include <windows.h>

#include <vector>

#include "core/text/translation.h"
#include "core/text_trim.h"

namespace tessera::win {
namespace {

// Empty fields are kept, so "a||b|" gives "a", "", "b", "". The pair numbering in both public
// functions depends on these positions.
std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        // With no separator left, substr(start, npos) takes the rest of the text.
        parts.push_back(text.substr(start, end == std::wstring::npos ? end : end - start));
        if (end == std::wstring::npos) return parts;
        start = end + 1;
    }
}

std::wstring Join(const std::vector<std::wstring>& parts, const wchar_t* separator) {
    std::wstring text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

bool SameTextIgnoringCase(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

std::wstring AppendAllImagesFilter(const std::wstring& filter, const std::wstring& title) {
    const std::vector<std::wstring> fields = Split(filter, L'|');
    std::vector<std::wstring> patterns;
    for (std::size_t i = 0; i < fields.size(); i += 2) {
        if (i + 1 >= fields.size()) break;  // a pair without "|" ends the collection
        for (const std::wstring& piece : Split(fields[i + 1], L';')) {
            // Blanks around each pattern are dropped, and duplicates are kept. For
            // "PNG|*.png|JPEG| *.jpg;*.jpeg " the joined list is "*.png;*.jpg;*.jpeg".
            const std::wstring pattern = std::wstring(TrimBlanks(piece));
            if (!pattern.empty()) patterns.push_back(pattern);
        }
    }
    const std::wstring joined = Join(patterns, L";");
    // An empty filter gets no leading separator, which would shift every pair by one.
    std::wstring result = filter.empty() ? filter : filter + L"|";
    return result + title + L" (" + joined + L")|" + joined + L"|" + Tr(L"すべて(*.*)") + L"|*.*";
}

int FilterIndexOfExtension(const std::wstring& filter, const std::wstring& extension) {
    std::wstring text = std::wstring(TrimBlanks(filter));
    // The text is made to end in exactly one "|", so the final split always yields one empty field
    // that pop_back removes. An empty filter becomes one empty description and returns 1.
    if (text.empty() || text.back() != L'|') text += L'|';
    std::vector<std::wstring> fields = Split(text, L'|');
    fields.pop_back();  // the empty field after the final "|"
    int pair = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i % 2 == 0) {
            ++pair;
            continue;
        }
        // For "PNG|*.png|JPEG|*.jpg;*.jpeg" and ".JPEG", the pair count reaches 2 at "JPEG", and
        // "*.jpeg" gives ".jpeg", which matches. The appended ";" only adds an empty piece with no
        // dot.
        for (const std::wstring& pattern : Split(fields[i] + L";", L';')) {
            // The last dot decides, so "*.tar.gz" offers ".gz".
            const std::size_t dot = pattern.rfind(L'.');
            const std::wstring patternExtension =
                dot == std::wstring::npos ? std::wstring() : pattern.substr(dot);
            if (dot != std::wstring::npos && SameTextIgnoringCase(patternExtension, extension)) {
                return pair;
            }
        }
    }
    return pair;
}

}  // namespace tessera::win
