/*
 * Holds the process-wide collation that LocaleCompare and LocaleUpperCase go through, with a
 * code-unit fallback, and builds a natural order of names and paths on it. CompareNaturalText
 * walks both texts as a run of non-digits followed by a run of ASCII digits, comparing the first
 * by collation and the second by value; CompareFilePaths applies it to the folders and then the
 * names.
 */
#include "core/text_compare.h"

#include <cstdint>
#include <limits>

#include "core/file_names.h"

namespace tessera {
namespace {

// Code units after simple upper-casing: the order used where no system collation exists.
class PortableCollation final : public TextCollation {
public:
    // Compares up to the shorter length, then the shorter text comes first: "ab" precedes "abc",
    // and under kCompareIgnoreCase "ab" equals "AB". No other flag changes the result.
    int Compare(std::wstring_view a, std::wstring_view b, unsigned flags) const override {
        const bool ignoreCase = (flags & kCompareIgnoreCase) != 0;
        const std::size_t n = a.size() < b.size() ? a.size() : b.size();
        for (std::size_t i = 0; i < n; ++i) {
            const auto x = static_cast<std::uint32_t>(ignoreCase ? SimpleUpperCase(a[i]) : a[i]);
            const auto y = static_cast<std::uint32_t>(ignoreCase ? SimpleUpperCase(b[i]) : b[i]);
            if (x != y) return x < y ? -1 : 1;
        }
        if (a.size() == b.size()) return 0;
        return a.size() < b.size() ? -1 : 1;
    }
    std::wstring UpperCase(std::wstring_view text) const override { return SimpleUpperCase(text); }
};

const PortableCollation kPortableCollation;
// Never null: SetTextCollation puts the portable collation back when given null.
const TextCollation* gCollation = &kPortableCollation;

bool IsAsciiDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

struct NaturalParts {
    std::wstring_view prefix, number, rest;
};

NaturalParts SplitNatural(std::wstring_view s) {
    std::size_t i = 0;
    while (i < s.size() && !IsAsciiDigit(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && IsAsciiDigit(s[j])) ++j;
    return {s.substr(0, i), s.substr(i, j - i), s.substr(j)};
}

// A run of ASCII digits as a signed 64-bit value; false when it does not fit.
bool ReadDigits(std::wstring_view digits, std::int64_t& value) {
    value = 0;
    for (wchar_t c : digits) {
        const std::int64_t d = c - L'0';
        // Checked before multiplying: 9223372036854775807 is read, while 9223372036854775808
        // returns false without overflowing.
        if (value > (std::numeric_limits<std::int64_t>::max() - d) / 10) return false;
        value = value * 10 + d;
    }
    return true;
}

// Used when texts compare equal yet differ after upper-casing: the longer one goes first.
int LongerFirst(std::wstring_view a, std::wstring_view b) {
    return a.size() > b.size() ? -1 : 1;
}

}  // namespace

const TextCollation& CurrentCollation() {
    return *gCollation;
}

const TextCollation* SetTextCollation(const TextCollation* collation) {
    const TextCollation* previous = gCollation;
    gCollation = collation ? collation : &kPortableCollation;
    return previous;
}

int LocaleCompare(std::wstring_view a, std::wstring_view b, unsigned flags) {
    return gCollation->Compare(a, b, flags);
}

std::wstring LocaleUpperCase(std::wstring_view text) {
    return gCollation->UpperCase(text);
}

// Maps one code unit by range: where lower letters sit 0x20 or 0x50 above their upper ones the
// code drops by that much, 0xF7 excepted; from 0x100 to 0x17F, letters pair up and the lower one,
// odd or even by sub-range, maps one below; 0xFF and 0x3C2 map singly. Anything else is unchanged.
wchar_t SimpleUpperCase(wchar_t c) {
    const auto u = static_cast<std::uint32_t>(c);
    if (u >= 'a' && u <= 'z') return static_cast<wchar_t>(u - 0x20);
    if (u < 0xE0) return c;
    if (u <= 0xFE && u != 0xF7) return static_cast<wchar_t>(u - 0x20);
    if (u == 0xFF) return static_cast<wchar_t>(0x178);
    if (u >= 0x100 && u <= 0x17F) {
        const bool oddLower = (u >= 0x100 && u <= 0x137) || (u >= 0x14A && u <= 0x177);
        const bool evenLower = (u >= 0x139 && u <= 0x148) || (u >= 0x179 && u <= 0x17E);
        if (oddLower && (u & 1)) return static_cast<wchar_t>(u - 1);
        if (evenLower && !(u & 1)) return static_cast<wchar_t>(u - 1);
        return c;
    }
    if (u >= 0x3B1 && u <= 0x3C9) return static_cast<wchar_t>(u == 0x3C2 ? 0x3A3 : u - 0x20);
    if (u >= 0x430 && u <= 0x44F) return static_cast<wchar_t>(u - 0x20);
    if (u >= 0x450 && u <= 0x45F) return static_cast<wchar_t>(u - 0x50);
    if (u >= 0xFF41 && u <= 0xFF5A) return static_cast<wchar_t>(u - 0x20);
    return c;
}

std::wstring SimpleUpperCase(std::wstring_view text) {
    std::wstring out(text);
    for (auto& c : out) c = SimpleUpperCase(c);
    return out;
}

// Equal numbers continue with the rests; a loop rather than recursion, so long names
// of many numbers cannot exhaust the stack.
int CompareNaturalText(std::wstring_view a, std::wstring_view b) {
    for (;;) {
        if (a.empty() && b.empty()) return 0;
        if (b.empty()) return 1;
        if (a.empty()) return -1;
        const int c = LocaleCompare(a, b, kCompareIgnoreCase);
        // The collation calls them equal but the upper-cased texts differ, so length decides
        // rather than returning 0.
        if (c == 0) return LocaleUpperCase(a) != LocaleUpperCase(b) ? LongerFirst(a, b) : 0;
        const NaturalParts pa = SplitNatural(a), pb = SplitNatural(b);
        // When only one text starts with a digit, the collation's order of the whole texts
        // decides.
        if (pa.prefix.empty() != pb.prefix.empty()) return c;
        const int p = LocaleCompare(
            pa.prefix, pb.prefix, kCompareIgnoreCase | kCompareIgnoreNonSpace | kCompareStringSort);
        if (p != 0) return p;
        if (LocaleUpperCase(pa.prefix) != LocaleUpperCase(pb.prefix)) {
            return LongerFirst(pa.prefix, pb.prefix);
        }
        if (pa.number.empty() && pb.number.empty()) return 0;
        if (pb.number.empty()) return 1;
        if (pa.number.empty()) return -1;
        std::int64_t na = 0, nb = 0;
        // A run too long for 64 bits falls back to the collation's order of the remaining texts.
        if (!ReadDigits(pa.number, na) || !ReadDigits(pb.number, nb)) return c;
        if (na != nb) return na < nb ? -1 : 1;
        // Equal numbers continue with what follows: "img10a" against "IMG010b" goes on with "a"
        // and "b".
        a = pa.rest;
        b = pb.rest;
    }
}

int CompareFilePaths(std::wstring_view a, std::wstring_view b) {
    // Identical texts are equal at once; otherwise the folder parts decide before the names.
    if (a == b) return 0;
    const PathParts partsA = SplitPath(a);
    const PathParts partsB = SplitPath(b);
    const int c = CompareNaturalText(partsA.folder, partsB.folder);
    return c != 0 ? c : CompareNaturalText(partsA.name, partsB.name);
}

}  // namespace tessera
