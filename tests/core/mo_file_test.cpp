// The compiled catalogues of gettext: read in either byte order, the header and the empty
// translations left out, hostile tables refused; and the English catalogue the build
// compiles from po/en.po.
#include "core/text/mo_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "support/japanese_text.h"

namespace tessera {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

void PutWord(Bytes& bytes, std::size_t at, std::uint32_t value, bool bigEndian) {
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        bytes[at + i] = static_cast<std::uint8_t>(value >> shift);
    }
}

// A .mo file laid out as msgfmt writes it: the header, the table of originals, the table
// of translations, then every text followed by a zero byte (no hash table).
Bytes MoFile(const Entries& entries, bool bigEndian = false) {
    const auto count = static_cast<std::uint32_t>(entries.size());
    const std::uint32_t originals = 28, translations = originals + 8 * count;
    Bytes bytes(translations + 8 * count, 0);
    PutWord(bytes, 0, 0x950412DE, bigEndian);
    PutWord(bytes, 8, count, bigEndian);
    PutWord(bytes, 12, originals, bigEndian);
    PutWord(bytes, 16, translations, bigEndian);
    const auto putText = [&](std::uint32_t table, std::uint32_t index, const std::string& text) {
        PutWord(bytes, table + 8 * index, static_cast<std::uint32_t>(text.size()), bigEndian);
        PutWord(bytes, table + 8 * index + 4, static_cast<std::uint32_t>(bytes.size()), bigEndian);
        bytes.append(text.begin(), text.end());
        bytes.push_back(0);
    };
    for (std::uint32_t i = 0; i < count; ++i) putText(originals, i, entries[i].first);
    for (std::uint32_t i = 0; i < count; ++i) putText(translations, i, entries[i].second);
    return bytes;
}

const Entries kEntries = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"画像タブを閉じる(&C)", "&Close Image Tab"},
    {"%1\r保存できませんでした", "%1\rcould not be saved."},
    {std::string("%1 個\0%1 個", 14), std::string("%1 file\0%1 files", 16)},
    {"未訳", ""},
};

TEST(MoFile, ReadsTheTranslationsInEitherByteOrder) {
    for (const bool bigEndian : {false, true}) {
        const auto catalogue =
            ReadMoCatalogue(MoFile(kEntries, bigEndian), InterfaceLanguage::English);
        ASSERT_TRUE(catalogue) << bigEndian;
        EXPECT_EQ(catalogue->Language(), InterfaceLanguage::English);
        EXPECT_EQ(catalogue->Size(), 3u);  // not the header, not the empty translation
        EXPECT_EQ(*catalogue->Find(L"画像タブを閉じる(&C)"), L"&Close Image Tab");
        EXPECT_EQ(*catalogue->Find(L"%1\r保存できませんでした"), L"%1\rcould not be saved.");
        EXPECT_EQ(*catalogue->Find(L"%1 個"), L"%1 file");  // a plural's singular and first form
        EXPECT_EQ(catalogue->Find(L"未訳"), nullptr);
        EXPECT_EQ(catalogue->Find(L""), nullptr);
    }
}

TEST(MoFile, RefusesBytesThatAreNoCatalogue) {
    const Bytes good = MoFile(kEntries);
    const auto changed = [&](std::size_t at, std::uint32_t value) {
        Bytes bytes = good;
        PutWord(bytes, at, value, false);
        return bytes;
    };
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", Bytes()},
        {"no magic number", changed(0, 0x12345678)},
        {"a later major revision", changed(4, 0x00020000)},
        {"more entries than the tables hold", changed(8, 0x10000000)},
        {"a table beyond the end", changed(16, 0xFFFFFFF0)},
        {"a text beyond the end", changed(28 + 8 + 4, static_cast<std::uint32_t>(good.size()))},
        {"a text longer than the file", changed(28, 0xFFFFFFFF)},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(ReadMoCatalogue(bytes, InterfaceLanguage::English)) << what;
    // Cut anywhere before the last text's closing zero byte.
    for (std::size_t size = 0; size + 1 < good.size(); ++size)
        EXPECT_FALSE(ReadMoCatalogue(good.substr(0, size), InterfaceLanguage::English)) << size;
}

// Entries that all point at one long text would decode to far more than the file holds.
TEST(MoFile, RefusesTextsThatShareTheirBytes) {
    Entries entries(64, {"", ""});
    entries[0] = {std::string(4096, 'k'), std::string(4096, 't')};
    Bytes bytes = MoFile(entries);
    for (std::size_t i = 1; i < entries.size(); ++i) {
        for (std::size_t table : {std::size_t{28}, std::size_t{28 + 8 * 64}})
            std::copy_n(bytes.begin() + table, 8, bytes.begin() + table + 8 * i);
    }
    EXPECT_FALSE(ReadMoCatalogue(bytes, InterfaceLanguage::English));
}

// The catalogue msgfmt made of po/en.po: the Japanese texts, line breaks and placeholders
// included, are its keys.
TEST(MoFile, ReadsTheEnglishCatalogueOfTheBuild) {
#ifdef _WIN32
    std::ifstream file("Z:" TESSERA_CATALOGUES "/en.mo", std::ios::binary);
#else
    std::ifstream file(TESSERA_CATALOGUES "/en.mo", std::ios::binary);
#endif
    ASSERT_TRUE(file);
    const Bytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto catalogue = ReadMoCatalogue(bytes, InterfaceLanguage::English);
    ASSERT_TRUE(catalogue);
    EXPECT_GT(catalogue->Size(), 300u);
    EXPECT_EQ(*catalogue->Find(L"画像タブを閉じる(&C)"), L"&Close Image Tab");
    EXPECT_EQ(*catalogue->Find(L"%1\r保存できませんでした"), L"%1\rcould not be saved.");
    EXPECT_EQ(*catalogue->Find(L"モニター %1 (%2 x %3)"), L"Monitor %1 (%2 x %3)");
    for (const auto& [key, text] : catalogue->Entries())
        EXPECT_FALSE(testing::HasJapanese(text)) << "translated into Japanese: " << key;
}

}  // namespace
}  // namespace tessera
