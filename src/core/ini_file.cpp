/*
 * Keeps a settings file as its lines, an index of the section headers rebuilt after every change
 * to the lines, and one cached current section for key reads and writes. ReadString and
 * WriteString select a section into current_, flushing the one before when it has pending edits;
 * WriteSection rewrites a whole section at the file's end after removing every copy of it. Save
 * flushes the current section and writes the lines only when something was modified since the last
 * successful save.
 */
#include "core/ini_file.h"

#include <exception>
#include <unordered_set>
#include <utility>

#include "core/ini_number.h"
#include "core/text_compare.h"
#include "core/text_file_system.h"
#include "core/text_trim.h"

namespace tessera {
namespace {

bool SameName(std::wstring_view a, std::wstring_view b) {
    return LocaleCompare(a, b, kCompareIgnoreCase) == 0;
}

// Of several lines with one name, the last one stands.
std::vector<std::wstring> CleanSection(std::vector<std::wstring> lines) {
    std::unordered_set<std::wstring> seen;
    std::vector<std::wstring> kept;
    // Walking backwards with a set of upper-cased names keeps each name's last line, and reversing
    // restores file order: "a=1", "b=2", "A=3" give "b=2", "A=3".
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const std::wstring name = NameOfLine(*it);
        // Lines whose NameOfLine is empty are dropped entirely.
        if (name.empty()) continue;
        if (!seen.insert(LocaleUpperCase(name)).second) continue;
        kept.push_back(std::move(*it));
    }
    return {kept.rbegin(), kept.rend()};
}

std::vector<std::wstring> LinesOf(const TMyWStrings& list) {
    std::vector<std::wstring> lines;
    lines.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Get(i));
    return lines;
}

void FillList(TMyWStrings& list, const std::vector<std::wstring>& lines) {
    list.BeginUpdate();
    list.Clear();
    for (const auto& line : lines) list.Add(line);
    list.EndUpdate();
}

std::wstring ValueOfLine(std::wstring_view line) {
    const auto equals = line.find(L'=');
    // Everything after the first "=", untouched; a line without one gives an empty value.
    return equals == std::wstring_view::npos ? std::wstring()
                                             : std::wstring(line.substr(equals + 1));
}

}  // namespace

// "[", optional blanks, a name of at least one character, "]"; what follows is ignored.
std::wstring IniSectionName(std::wstring_view line) {
    std::wstring_view text = TrimBlanks(line);
    if (text.empty() || text[0] != L'[') return {};
    text = TrimBlanks(text.substr(1));  // the line's end has no blanks already
    const auto close = text.find(L']');
    // A close bracket first rejects "[]" and "[   ]", whose trimmed text is just "]".
    if (close == std::wstring_view::npos || close == 0) return {};
    // The name is trimmed inside the brackets too: "[ a b ]" gives "a b".
    return std::wstring(TrimBlanks(text.substr(0, close)));
}

// Both short forms open DefaultIniFileName; without an encoding it is teAuto.
TMyIniFile::TMyIniFile() : TMyIniFile(DefaultIniFileName(), teAuto) {}

TMyIniFile::TMyIniFile(TextEncoding encoding) : TMyIniFile(DefaultIniFileName(), encoding) {}

TMyIniFile::TMyIniFile(std::wstring fileName, TextEncoding encoding)
    : fileName_(std::move(fileName)), readEncoding_(encoding), writeEncoding_(encoding) {
    Load();
}

TMyIniFile::~TMyIniFile() = default;

void TMyIniFile::Load() {
    // An empty name or a missing file leaves lines_ and loadOutcome_ as they were; the index is
    // rebuilt either way.
    if (!fileName_.empty() && CurrentTextFileSystem().IsFile(fileName_)) {
        loadOutcome_ = lines_.LoadFromFile(fileName_, readEncoding_);
    }
    RebuildIndex();
}

void TMyIniFile::RebuildIndex() {
    index_.clear();
    for (int i = 0; i < lines_.Count(); ++i) {
        std::wstring name = IniSectionName(lines_.At(i));
        // Every header goes in, in line order, so repeated names appear several times and
        // FindSection takes the first.
        if (!name.empty()) index_.push_back({std::move(name), i});
    }
}

int TMyIniFile::FindSection(std::wstring_view name) const {
    name = TrimBlanks(name);
    for (std::size_t i = 0; i < index_.size(); ++i) {
        if (SameName(index_[i].name, name)) return static_cast<int>(i);
    }
    return -1;
}

TMyIniFile::SectionRange TMyIniFile::RangeOf(int entry) const {
    const auto e = static_cast<std::size_t>(entry);
    // A section runs up to the next header, the last one to the file's end: headers at 0 and 5 in
    // 9 lines give [0,5) and [5,9).
    const int end = e + 1 < index_.size() ? index_[e + 1].headerLine : lines_.Count();
    return {index_[e].headerLine, end};
}

bool TMyIniFile::IsCurrent(std::wstring_view name) const {
    return hasCurrent_ && SameName(currentName_, TrimBlanks(name));
}

std::vector<std::wstring> TMyIniFile::SectionLines(std::wstring_view name) const {
    // The cached lines win over the file's, since they may hold edits not flushed yet.
    if (IsCurrent(name)) return LinesOf(current_);
    const int entry = FindSection(name);
    if (entry < 0) return {};
    const SectionRange range = RangeOf(entry);
    std::vector<std::wstring> lines;
    for (int i = range.header + 1; i < range.end; ++i) lines.push_back(lines_.At(i));
    return lines;
}

std::vector<std::wstring> TMyIniFile::NormalRead(std::wstring_view section) const {
    return CleanSection(SectionLines(section));
}

void TMyIniFile::RemoveSectionLines(int entry) {
    const SectionRange range = RangeOf(entry);
    lines_.BeginUpdate();
    // Deleting from the end keeps the lower indices valid while lines go.
    for (int i = range.end - 1; i >= range.header; --i) lines_.Delete(i);
    lines_.EndUpdate();
}

// Every section written moves to the end of the file. The lines are taken by value, so
// that writing the current section's own lines is safe.
void TMyIniFile::WriteSection(std::wstring_view section, std::vector<std::wstring> lines,
                              bool raw) {
    const std::wstring name(TrimBlanks(section));
    if (name.empty()) return;  // "[]" is no header: its lines would join another section
    modified_ = true;
    // Taken before the copies are removed, as the cached state is cleared only afterwards.
    const bool wasCurrent = IsCurrent(name);
    // Every copy goes: a later one of the same name would otherwise be found in place of
    // the section just written.
    for (int entry = FindSection(name); entry >= 0; entry = FindSection(name)) {
        RemoveSectionLines(entry);
        // The lines have shifted, so the index is rebuilt before RangeOf is used again.
        RebuildIndex();
    }
    // The cache would otherwise shadow the lines just written.
    if (wasCurrent) {
        hasCurrent_ = false;
        currentName_.clear();
        current_.Clear();
    }
    lines_.BeginUpdate();
    lines_.Add(L"[" + name + L"]");
    // Raw lines go as given, blanks and repeats included; the normal form keeps lines with names
    // only and ends with a blank line.
    if (raw) {
        for (const auto& line : lines) lines_.Add(line);
    } else {
        std::unordered_set<std::wstring> written;  // of several lines, the first stands
        for (const auto& line : lines) {
            const std::wstring key = NameOfLine(line);
            if (key.empty() || !written.insert(LocaleUpperCase(key)).second) continue;
            lines_.Add(line);
        }
        lines_.Add(L"");
    }
    lines_.EndUpdate();
    // Only the section written loses its pending changes; another current section keeps
    // them until it is flushed.
    if (wasCurrent) dirty_ = false;
    RebuildIndex();
}

void TMyIniFile::Flush() {
    // Nothing is written without pending edits or without a current section.
    if (!dirty_ || !hasCurrent_) return;
    WriteSection(currentName_, LinesOf(current_), false);
    dirty_ = false;
}

void TMyIniFile::Select(std::wstring_view section) {
    const std::wstring_view name = TrimBlanks(section);
    // Moving to another name flushes the old one; the same name keeps its cache.
    if (hasCurrent_ && !SameName(currentName_, name)) Flush();
    if (IsCurrent(name)) return;
    FillList(current_, NormalRead(name));
    currentName_ = std::wstring(name);
    hasCurrent_ = true;
    dirty_ = false;
}

TMyIniFile::SaveResult TMyIniFile::Save() {
    if (!modified_) return SaveResult::Unchanged;
    bool saved = false;
    // A failure or exception returns Failed and leaves modified_ set, so a later Save tries again.
    try {
        Flush();
        saved = lines_.SaveToFile(fileName_, writeEncoding_);
    } catch (const std::exception&) {
        saved = false;
    }
    if (!saved) return SaveResult::Failed;
    modified_ = false;
    return SaveResult::Saved;
}

bool TMyIniFile::UpdateFile() {
    return Save() == SaveResult::Saved;
}

bool TMyIniFile::SectionExists(std::wstring_view section) const {
    return FindSection(section) >= 0;
}

void TMyIniFile::ReadSections(TMyWStrings& list) const {
    list.BeginUpdate();
    list.Clear();
    // Every header is listed, repeated names once per copy.
    for (const auto& entry : index_) list.Add(entry.name);
    list.EndUpdate();
}

void TMyIniFile::ReadSection(std::wstring_view section, TMyWStrings& list) const {
    std::vector<std::wstring> names;
    for (const auto& line : NormalRead(section)) names.push_back(NameOfLine(line));
    FillList(list, names);
}

void TMyIniFile::EraseSection(std::wstring_view section) {
    const int entry = FindSection(section);
    if (entry < 0) return;
    modified_ = true;
    RemoveSectionLines(entry);
    RebuildIndex();
    if (IsCurrent(section)) {
        hasCurrent_ = false;
        currentName_.clear();
        current_.Clear();
        dirty_ = false;
    }
}

void TMyIniFile::ReadSectionValues(std::wstring_view section, TMyWStrings& list) const {
    FillList(list, NormalRead(section));
}

void TMyIniFile::WriteSectionValues(std::wstring_view section, const TMyWStrings& list) {
    WriteSection(section, LinesOf(list), false);
}

void TMyIniFile::ReadSectionRaw(std::wstring_view section, TMyWStrings& list) const {
    FillList(list, SectionLines(section));
}

void TMyIniFile::WriteSectionRaw(std::wstring_view section, const TMyWStrings& list) {
    std::vector<std::wstring> lines = LinesOf(list);  // before flushing: it may be current_
    // Pending edits of the current section reach the file first; when that section is the one
    // written, WriteSection then replaces it with the raw lines.
    Flush();
    WriteSection(section, std::move(lines), true);
}

std::wstring TMyIniFile::ReadString(std::wstring_view section, std::wstring_view key,
                                    const std::wstring& defaultValue) {
    Select(section);
    const int i = current_.IndexOfName(TrimBlanks(key));
    if (i < 0) return defaultValue;
    std::wstring value = ValueOfLine(current_.At(i));
    // An empty value counts as missing: "key=" gives the default.
    return value.empty() ? defaultValue : value;
}

void TMyIniFile::WriteString(std::wstring_view section, std::wstring_view key,
                             std::wstring_view value) {
    if (TrimBlanks(section).empty()) return;  // could never be written as a header
    modified_ = true;
    Select(section);
    dirty_ = true;
    const std::wstring_view name = TrimBlanks(key);
    // The key is trimmed, the value is stored exactly as passed.
    const std::wstring line = std::wstring(name) + L"=" + std::wstring(value);
    const int i = current_.IndexOfName(name);
    if (i >= 0) {
        current_.Put(i, line);
    } else {
        current_.Add(line);
    }
}

std::int32_t TMyIniFile::ReadInteger(std::wstring_view section, std::wstring_view key,
                                     std::int32_t defaultValue) {
    // The default goes in as text, so a missing or empty key reads back as it.
    const std::wstring text = ReadString(section, key, std::to_wstring(defaultValue));
    return ReadIniIntegerText(text, defaultValue);
}

void TMyIniFile::WriteInteger(std::wstring_view section, std::wstring_view key,
                              std::int32_t value) {
    WriteString(section, key, std::to_wstring(value));
}

bool TMyIniFile::ReadBool(std::wstring_view section, std::wstring_view key, bool defaultValue) {
    // Any nonzero number reads as true.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TMyIniFile::WriteBool(std::wstring_view section, std::wstring_view key, bool value) {
    WriteString(section, key, value ? L"1" : L"0");
}

double TMyIniFile::ReadFloat(std::wstring_view section, std::wstring_view key,
                             double defaultValue) {
    const std::wstring text = ReadString(section, key, std::wstring());
    if (text.empty()) return defaultValue;
    // When the text is present but ParseLocaleFloat yields nothing, the result is 0.0, not the
    // default.
    return ParseLocaleFloat(text).value_or(0.0);
}

void TMyIniFile::WriteFloat(std::wstring_view section, std::wstring_view key, double value) {
    WriteString(section, key, FormatLocaleFloat(value));
}

}  // namespace tessera
