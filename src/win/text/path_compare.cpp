/*
 * Implements TextCollation with the Windows locale functions of the user's default locale.
 * UseSystemCollation installs one static instance. Compare maps the portable flags to NORM_ and
 * SORT_ flags. UpperCase and DecimalSeparator fall back to portable results when the system call
 * fails.
 */
#include "win/text/path_compare.h"

#include <windows.h>

#include "core/checked.h"

namespace tessera::win {

int SystemCollation::Compare(std::wstring_view a, std::wstring_view b, unsigned flags) const {
    DWORD systemFlags = 0;
    if (flags & kCompareIgnoreCase) systemFlags |= NORM_IGNORECASE;
    if (flags & kCompareIgnoreNonSpace) systemFlags |= NORM_IGNORENONSPACE;
    if (flags & kCompareStringSort) systemFlags |= SORT_STRINGSORT;
    const int result =
        CompareStringW(LOCALE_USER_DEFAULT, systemFlags, a.data(), CheckedCast<int>(a.size()),
                       b.data(), CheckedCast<int>(b.size()));
    if (result == 0) return a.compare(b);  // refused (invalid flags): code-unit order
    // CompareStringW gives 1, 2 or 3 (less, equal, greater), so subtracting CSTR_EQUAL gives -1, 0
    // or 1.
    return result - CSTR_EQUAL;
}

std::wstring SystemCollation::UpperCase(std::wstring_view text) const {
    if (text.empty()) return {};
    const int size = CheckedCast<int>(text.size());
    // The length is asked for first, because upper case may differ in length from the input.
    const int length =
        LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_UPPERCASE, text.data(), size, nullptr, 0);
    if (length <= 0) return SimpleUpperCase(text);
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_UPPERCASE, text.data(), size, out.data(), length);
    return out;
}

wchar_t SystemCollation::DecimalSeparator() const {
    wchar_t separator[4] = {};
    // The count includes the terminating null, so a result below 2 means no separator was
    // obtained, and "." is used. Otherwise only the first unit of the separator is returned.
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4) < 2) return L'.';
    return separator[0];
}

void UseSystemCollation() {
    // Static, so the installed pointer stays valid for the program's life.
    static const SystemCollation collation;
    SetTextCollation(&collation);
}

}  // namespace tessera::win
