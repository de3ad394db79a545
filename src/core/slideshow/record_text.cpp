/*
 * RecordWriter gathers lines in order (a leading "; " comment, then headers and Key=Value lines)
 * and joins them with CR LF or hands them to CheckedText. ReadRecords turns a text back into
 * sections, skipping blank and ';' lines and refusing the first line it cannot place. RecordFields
 * holds a pointer into the sections vector it was made from, so that vector must outlive it; each
 * look-up takes the first entry of the key, and a missing or malformed value throws RecordDamaged
 * through Bad.
 */
#include "core/slideshow/record_text.h"

#include <algorithm>

#include "core/checked_lines.h"
#include "core/text/translation.h"

namespace tessera {

RecordWriter::RecordWriter(std::wstring comment) {
    // The comment line comes first, so the reader skips it as a ';' line.
    lines_.push_back(L"; " + comment);
}

void RecordWriter::Section(std::wstring_view name) {
    lines_.push_back(L"[" + std::wstring(name) + L"]");
}

void RecordWriter::Add(std::wstring_view key, std::wstring_view value) {
    // The reader splits at the first '=', so a value may hold '=' but a key may not: key "a=b"
    // with value "c" would read back as key "a" with value "b=c".
    if (value.find_first_of(L"\r\n") != std::wstring_view::npos ||
        key.find_first_of(L"=\r\n") != std::wstring_view::npos)
        throw std::invalid_argument("a stored value must be one line");
    lines_.push_back(std::wstring(key) + L"=" + std::wstring(value));
}

std::wstring RecordWriter::Text(bool checked) const {
    if (checked) return CheckedText(lines_);
    std::wstring text;
    // Every line, the last one too, ends with CR LF.
    for (const std::wstring& line : lines_) text += line + L"\r\n";
    return text;
}

std::variant<std::vector<RecordSection>, std::wstring> ReadRecords(std::wstring_view text,
                                                                   bool checked) {
    auto read = checked ? CheckedLines(text) : TextLines(text);
    if (const auto* refusal = std::get_if<std::wstring>(&read)) return *refusal;
    const auto& lines = std::get<std::vector<std::wstring>>(read);
    std::vector<RecordSection> sections;
    for (const std::wstring& line : lines) {
        if (line.empty() || line.starts_with(L';')) continue;
        // A header such as "[Frames]" names the section "Frames"; the entries below it belong to
        // it until the next header.
        if (line.starts_with(L'[') && line.ends_with(L']')) {
            sections.push_back({line.substr(1, line.size() - 2), {}});
            continue;
        }
        // A carriage return inside a line would end it when the file is written again.
        const std::size_t equals = line.find(L'=');
        // Refused: an entry before any header, a line without '=', or one starting with '=' (an
        // empty key). "Size=a=b" is kept as key "Size" with value "a=b".
        if (sections.empty() || equals == std::wstring::npos || equals == 0 ||
            line.find(L'\r') != std::wstring::npos)
            return Tr(L"読めない行があります: %1", line);
        // A repeated key keeps each of its values, in file order.
        sections.back().entries.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return sections;
}

RecordFields::RecordFields(const std::vector<RecordSection>& sections, std::wstring_view name) {
    auto found = Find(sections, name);
    if (!found) throw RecordDamaged{Tr(L"[%1] がありません", std::wstring(name))};
    section_ = found->section_;
}

std::optional<RecordFields> RecordFields::Find(const std::vector<RecordSection>& sections,
                                               std::wstring_view name) {
    const auto found = std::find_if(sections.begin(), sections.end(),
                                    [&](const RecordSection& s) { return s.name == name; });
    if (found == sections.end()) return std::nullopt;
    return RecordFields(*found);
}

std::optional<std::wstring> RecordFields::Optional(std::wstring_view key) const {
    for (const auto& [name, value] : section_->entries) {
        if (name == key) return value;
    }
    return std::nullopt;
}

// The reference points into the section, so it lives as long as the sections vector; an absent key
// throws through Bad, which never returns.
const std::wstring& RecordFields::Text(std::wstring_view key) const {
    for (const auto& [name, value] : section_->entries) {
        if (name == key) return value;
    }
    Bad(key);
}

std::vector<std::wstring> RecordFields::All(std::wstring_view key) const {
    std::vector<std::wstring> values;
    for (const auto& [name, value] : section_->entries) {
        if (name == key) values.push_back(value);
    }
    return values;
}

std::int64_t RecordFields::Integer(std::wstring_view key, std::int64_t least,
                                   std::int64_t most) const {
    const auto value = ParseRecordInteger(Text(key));
    if (!value || *value < least || *value > most) Bad(key);
    return *value;
}

std::int64_t RecordFields::Integer(std::wstring_view key, std::int64_t least, std::int64_t most,
                                   std::int64_t fallback) const {
    // The fallback serves only an absent key; a present value that is malformed or out of range
    // still throws.
    return Optional(key) ? Integer(key, least, most) : fallback;
}

bool RecordFields::Flag(std::wstring_view key, bool fallback) const {
    // Only "0" and "1" are accepted; a value such as "true" throws.
    return Integer(key, 0, 1, fallback ? 1 : 0) == 1;
}

void RecordFields::Bad(std::wstring_view key) const {
    throw RecordDamaged{Tr(L"[%1] の %2 が正しくありません", section_->name, std::wstring(key))};
}

std::optional<std::int64_t> ParseRecordInteger(std::wstring_view text) {
    const bool negative = text.starts_with(L'-');
    if (negative) text.remove_prefix(1);
    // Eighteen digits reach at most 999999999999999999, below the int64 maximum, so value * 10 +
    // digit cannot overflow. A lone "-" is empty here and refused, "+5" is refused, and "007"
    // reads as 7.
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return std::nullopt;
        value = value * 10 + (c - L'0');
    }
    return negative ? -value : value;
}

}  // namespace tessera
