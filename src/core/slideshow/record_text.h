#pragma once
// The text of the slideshow's stored files: [Section] headers and Key=Value lines, kept in
// their order (a key may repeat: one line per list item). A checked text ends in a [Check]
// section whose Sum covers every line before it, so that a file cut short or changed by
// hand is refused as a whole. Values are single lines: the writer refuses a line break.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tessera {

struct RecordSection {
    std::wstring name;
    std::vector<std::pair<std::wstring, std::wstring>> entries;
};

class RecordWriter {
public:
    explicit RecordWriter(std::wstring comment);
    void Section(std::wstring_view name);
    // Throws std::invalid_argument for a value with a line break or a key with '='.
    void Add(std::wstring_view key, std::wstring_view value);
    // The lines ended by CR LF; with `checked`, the [Check] section last.
    std::wstring Text(bool checked) const;

private:
    std::vector<std::wstring> lines_;
};

// The sections in file order, or why the text is refused (Japanese, one line). Blank lines
// and lines starting with ';' are skipped; a checked text must end in its valid check.
std::variant<std::vector<RecordSection>, std::wstring> ReadRecords(std::wstring_view text,
                                                                   bool checked);

// Thrown while reading values; the reader of a file turns it into its refusal.
struct RecordDamaged {
    std::wstring reason;
};

// The values of one section, read strictly: a value of another form throws RecordDamaged.
class RecordFields {
public:
    // The first section of that name; throws RecordDamaged when there is none.
    RecordFields(const std::vector<RecordSection>& sections, std::wstring_view name);
    // Nothing when the section is missing.
    static std::optional<RecordFields> Find(const std::vector<RecordSection>& sections,
                                            std::wstring_view name);

    // The first value of the key.
    std::optional<std::wstring> Optional(std::wstring_view key) const;
    const std::wstring& Text(std::wstring_view key) const;  // present (may be empty)
    std::vector<std::wstring> All(std::wstring_view key) const;
    std::int64_t Integer(std::wstring_view key, std::int64_t least, std::int64_t most) const;
    std::int64_t Integer(std::wstring_view key, std::int64_t least, std::int64_t most,
                         std::int64_t fallback) const;
    bool Flag(std::wstring_view key, bool fallback) const;
    // A value read by `parse`, or the fallback when the key is absent.
    template <typename T, typename Parse>
    T Parsed(std::wstring_view key, Parse parse, T fallback) const {
        const auto text = Optional(key);
        if (!text) return fallback;
        auto value = parse(std::wstring_view(*text));
        if (!value) Bad(key);
        return *value;
    }
    const std::vector<std::pair<std::wstring, std::wstring>>& Entries() const {
        return section_->entries;
    }
    [[noreturn]] void Bad(std::wstring_view key) const;

private:
    explicit RecordFields(const RecordSection& section) : section_(&section) {}
    const RecordSection* section_;
};

// An optional minus sign and up to 18 digits.
std::optional<std::int64_t> ParseRecordInteger(std::wstring_view text);

}  // namespace tessera
