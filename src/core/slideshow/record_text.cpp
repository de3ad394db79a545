#include "core/slideshow/record_text.h"

#include <algorithm>

#include "core/sets/display_configuration.h"
#include "core/sets/set_values.h"

namespace tessera {
namespace {

constexpr std::wstring_view kCheckHeader = L"[Check]";
constexpr std::wstring_view kSumKey = L"Sum=";

std::wstring SumOf(const std::vector<std::wstring>& lines) {
    std::uint64_t hash = Fnv1a64(L"");
    for (const std::wstring& line : lines) hash = Fnv1a64(line + L"\n", hash);
    return Hex64Text(hash);
}

std::vector<std::wstring> SplitLines(std::wstring_view text) {
    std::vector<std::wstring> lines;
    while (!text.empty()) {
        const std::size_t end = text.find(L'\n');
        std::wstring_view line = text.substr(0, end);
        if (line.ends_with(L'\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::wstring_view::npos) break;
        text.remove_prefix(end + 1);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// The check comes first: a text cut short or changed is refused whatever it holds.
std::optional<std::wstring> CheckFailure(std::vector<std::wstring>& lines) {
    const bool complete = lines.size() >= 2 && lines[lines.size() - 2] == kCheckHeader &&
                          lines.back().starts_with(kSumKey) &&
                          lines.back().size() == kSumKey.size() + 16;
    if (!complete) return L"最後まで書かれていません";
    const std::wstring sum = lines.back().substr(kSumKey.size());
    lines.resize(lines.size() - 2);
    if (sum != SumOf(lines)) return L"内容が壊れています";
    return std::nullopt;
}

}  // namespace

RecordWriter::RecordWriter(std::wstring comment) {
    lines_.push_back(L"; " + comment);
}

void RecordWriter::Section(std::wstring_view name) {
    lines_.push_back(L"[" + std::wstring(name) + L"]");
}

void RecordWriter::Add(std::wstring_view key, std::wstring_view value) {
    if (value.find_first_of(L"\r\n") != std::wstring_view::npos ||
        key.find_first_of(L"=\r\n") != std::wstring_view::npos)
        throw std::invalid_argument("a stored value must be one line");
    lines_.push_back(std::wstring(key) + L"=" + std::wstring(value));
}

std::wstring RecordWriter::Text(bool checked) const {
    std::vector<std::wstring> lines = lines_;
    if (checked) {
        const std::wstring sum = SumOf(lines);
        lines.emplace_back(kCheckHeader);
        lines.push_back(std::wstring(kSumKey) + sum);
    }
    std::wstring text;
    for (const std::wstring& line : lines) text += line + L"\r\n";
    return text;
}

std::variant<std::vector<RecordSection>, std::wstring> ReadRecords(std::wstring_view text,
                                                                   bool checked) {
    std::vector<std::wstring> lines = SplitLines(text);
    if (checked) {
        if (auto failure = CheckFailure(lines)) return *failure;
    }
    std::vector<RecordSection> sections;
    for (const std::wstring& line : lines) {
        if (line.empty() || line.starts_with(L';')) continue;
        if (line.starts_with(L'[') && line.ends_with(L']')) {
            sections.push_back({line.substr(1, line.size() - 2), {}});
            continue;
        }
        // A carriage return inside a line would end it when the file is written again.
        const std::size_t equals = line.find(L'=');
        if (sections.empty() || equals == std::wstring::npos || equals == 0 ||
            line.find(L'\r') != std::wstring::npos)
            return L"読めない行があります: " + line;
        sections.back().entries.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return sections;
}

RecordFields::RecordFields(const std::vector<RecordSection>& sections, std::wstring_view name) {
    auto found = Find(sections, name);
    if (!found) throw RecordDamaged{L"[" + std::wstring(name) + L"] がありません"};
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
    return Optional(key) ? Integer(key, least, most) : fallback;
}

bool RecordFields::Flag(std::wstring_view key, bool fallback) const {
    return Integer(key, 0, 1, fallback ? 1 : 0) == 1;
}

void RecordFields::Bad(std::wstring_view key) const {
    throw RecordDamaged{L"[" + section_->name + L"] の " + std::wstring(key) +
                        L" が正しくありません"};
}

std::optional<std::int64_t> ParseRecordInteger(std::wstring_view text) {
    const bool negative = text.starts_with(L'-');
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return std::nullopt;
        value = value * 10 + (c - L'0');
    }
    return negative ? -value : value;
}

}  // namespace tessera
