// The settings file's writer round trip: arbitrary (section, key, value) triples written
// over an arbitrary existing file and read back by a new TMyIniFile, as the next run reads
// what this run saved; both open the file as the program does (teAuto). Every value the
// file can hold reads back as the last one written under its section and key.
//
// Input: one byte choosing the existing file's encoding, then UTF-16 text. Up to the first
// U+0001 it is the existing file; after it, one triple per line, fields separated by tabs.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/ini_file.h"
#include "core/line_text.h"
#include "core/text_compare.h"
#include "core/text_trim.h"
#include "fuzz_support.h"
#include "memory_text_files.h"

namespace {

using namespace tessera;
using tessera::fuzz::Check;

struct Entry {
    std::wstring section, key, value;
};

// What a line-based file of "[section]" headers and "key=value" lines can hold: no line
// breaks or zeros anywhere, a section without "]", a key without "=" that does not open
// like a header. Names are compared trimmed.
bool Representable(const Entry& e) {
    for (const std::wstring* text : {&e.section, &e.key, &e.value}) {
        if (text->find_first_of(std::wstring(L"\r\n\0", 3)) != std::wstring::npos) return false;
        if (fuzz::HasUnpairedSurrogate(*text)) return false;
    }
    const std::wstring_view section = TrimBlanks(e.section);
    const std::wstring_view key = TrimBlanks(e.key);
    return !section.empty() && section.find(L']') == std::wstring_view::npos && !key.empty() &&
           key.find(L'=') == std::wstring_view::npos && key.front() != L'[';
}

std::vector<Entry> ParseEntries(std::wstring_view text) {
    std::vector<Entry> entries;
    std::size_t start = 0;
    while (start < text.size() && entries.size() < 64) {
        const std::size_t end = std::min(text.find(L'\n', start), text.size());
        const std::wstring_view line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t tab1 = line.find(L'\t');
        const std::size_t tab2 =
            tab1 == std::wstring_view::npos ? tab1 : line.find(L'\t', tab1 + 1);
        if (tab2 == std::wstring_view::npos) continue;
        entries.push_back({std::wstring(line.substr(0, tab1)),
                           std::wstring(line.substr(tab1 + 1, tab2 - tab1 - 1)),
                           std::wstring(line.substr(tab2 + 1))});
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const TextEncoding encodings[] = {teAuto, teUtf8Bom, teUtf16LEBom, teUtf16BEBom};
    const TextEncoding encoding = encodings[data[0] % 4];
    const std::wstring text = fuzz::Utf16FromBytes(data + 1, size - 1);
    const std::size_t split = std::min(text.find(L'\x0001'), text.size());
    const std::wstring existing = text.substr(0, split);
    const std::vector<Entry> entries =
        ParseEntries(split < text.size() ? std::wstring_view(text).substr(split + 1) : L"");

    fuzz::ScopedMemoryTextFiles scoped;
    const std::wstring path = L"C:\\Tessera\\tessera.ini";
    scoped.Files().files[path] = fuzz::EncodeTextBytes(existing, encoding);
    // The last write of each section and key (ignoring case) is what must read back.
    std::map<std::pair<std::wstring, std::wstring>, std::wstring> expected;
    {
        TMyIniFile ini(path, teAuto);
        for (const Entry& e : entries) {
            ini.WriteString(e.section, e.key, e.value);
            if (!Representable(e)) continue;
            expected[{LocaleUpperCase(TrimBlanks(e.section)), LocaleUpperCase(TrimBlanks(e.key))}] =
                e.value;
        }
        ini.UpdateFile();
    }
    if (expected.empty()) return 0;
    // Written entries that were not representable may have spoilt the file; only a file
    // written from representable entries must read back.
    for (const Entry& e : entries) {
        if (!Representable(e)) return 0;
    }
    TMyIniFile again(path, teAuto);
    for (const Entry& e : entries) {
        const std::wstring& value = expected.at(
            {LocaleUpperCase(TrimBlanks(e.section)), LocaleUpperCase(TrimBlanks(e.key))});
        Check(again.ReadString(e.section, e.key, L"\x0001default") ==
              (value.empty() ? L"\x0001default" : value));
    }
    return 0;
}
