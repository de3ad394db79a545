/*
 * Turns a wallpaper set into an INI-like text and parses that text back. SetFileText writes a
 * [Set] head and then one [MonitorN] section per monitor, numbered from 1. ParseSetFile first
 * splits the text with CheckedLines, then groups the lines into sections with ReadSections.
 * ReadSet and ReadMonitor then pull each required field through Fields, which checks presence,
 * syntax and range. The first bad field throws Damaged, and ParseSetFile returns its reason in
 * place of a set.
 */
#include "core/sets/set_file.h"

#include <array>
#include <map>
#include <stdexcept>
#include <vector>

#include "core/checked_lines.h"
#include "core/sets/set_values.h"
#include "core/text/translation.h"

namespace tessera {
namespace {

// ReadSet accepts only this exact text in Format, so any other format value is refused with a
// message.
constexpr std::wstring_view kFormat = L"1";
// Upper bound on the Monitors count, so a damaged file cannot ask for an unbounded number of
// sections.
constexpr std::int64_t kMaxMonitors = 64;
constexpr std::int32_t kMaxBlankSide = 65535;

// The writer indexes this array with the source kind and the reader casts the matched index back
// to the kind, so the order here must match PictureSource::Kind for a set to read back as it was
// written.
constexpr std::array<std::wstring_view, 4> kSourceKinds = {L"none", L"file", L"blank", L"pixels"};
// Index 1 maps to the per-monitor tile origin and index 2 to an origin taken from another monitor;
// ReadMonitor relies on these positions.
constexpr std::array<std::wstring_view, 3> kOrigins = {L"default", L"each", L"monitor"};

std::wstring OriginText(const RememberedMonitor& remembered) {
    // An origin monitor key takes precedence over params.Origin, so "monitor" is written whatever
    // the origin flag holds.
    if (!remembered.originKey.empty()) return L"monitor";
    return remembered.params.Origin == kTileOriginEachMonitor ? L"each" : L"default";
}

void AddSourceLines(std::vector<std::wstring>& lines, const PictureSource& source) {
    lines.push_back(L"Source=" + std::wstring(kSourceKinds[static_cast<std::size_t>(source.kind)]));
    // Only file and blank sources get extra lines; the other kinds are written as the Source line
    // alone.
    if (source.kind == PictureSource::Kind::File) {
        lines.push_back(L"Path=" + source.path);
        lines.push_back(L"Orientation=" + std::to_wstring(source.orientation.Exif()));
    }
    if (source.kind == PictureSource::Kind::Blank) {
        lines.push_back(L"Color=" + ColorText(source.color));
        lines.push_back(L"Size=" + PairText(source.size.width, source.size.height));
    }
}

void AddMonitorLines(std::vector<std::wstring>& lines, const RememberedMonitor& remembered,
                     std::size_t number) {
    const WallpaperParams& params = remembered.params;
    lines.push_back(L"[Monitor" + std::to_wstring(number) + L"]");
    lines.push_back(L"Identity=" + remembered.monitor.key);
    lines.push_back(L"Bounds=" + RectText(remembered.monitor.bounds));
    lines.push_back(L"Part=" + remembered.part);
    AddSourceLines(lines, remembered.source);
    lines.push_back(L"Style=" + std::to_wstring(static_cast<int>(params.Style)));
    lines.push_back(L"Position=" + std::to_wstring(static_cast<int>(params.Position)));
    lines.push_back(L"Origin=" + OriginText(remembered));
    if (!remembered.originKey.empty()) lines.push_back(L"OriginMonitor=" + remembered.originKey);
    lines.push_back(L"Offset=" + PairText(params.OffsetX, params.OffsetY));
    lines.push_back(L"BackgroundColor=" + ColorText(params.BackgroundColor));
    lines.push_back(L"OutsideColor=" + ColorText(params.OutsideColor));
    lines.push_back(L"Physical=" + std::wstring(remembered.physical ? L"1" : L"0"));
}

// Thrown inside the parser with the reason; ParseSetFile turns it into its result.
struct Damaged {
    std::wstring reason;
};

using Section = std::map<std::wstring, std::wstring>;

class Fields {
public:
    // Throws at construction when the section is missing, so every Fields object in use points at
    // a real section.
    Fields(const std::map<std::wstring, Section>& sections, std::wstring name)
        : name_(std::move(name)) {
        const auto found = sections.find(name_);
        if (found == sections.end()) throw Damaged{Tr(L"[%1] がありません", name_)};
        section_ = &found->second;
    }

    const std::wstring& Text(const wchar_t* key) const {
        const auto found = section_->find(key);
        // A missing key and an empty value are refused alike, so every field read through Text is
        // required and non-empty.
        if (found == section_->end() || found->second.empty()) Bad(key);
        return found->second;
    }
    template <typename T>
    T Value(const wchar_t* key, const std::optional<T>& parsed) const {
        if (!parsed) Bad(key);
        return *parsed;
    }
    std::int64_t Integer(const wchar_t* key, std::int64_t least, std::int64_t most) const {
        const std::int64_t value = Value(key, ParseSetInteger(Text(key)));
        // Both bounds are inclusive: Style accepts 0 through 5.
        if (value < least || value > most) Bad(key);
        return value;
    }
    Color ColorValue(const wchar_t* key) const { return Value(key, ParseColorText(Text(key))); }
    std::vector<std::int32_t> Pair(const wchar_t* key) const {
        // Asks ParseSetIntegers for two integers; a result it refuses becomes Bad.
        return Value(key, ParseSetIntegers(Text(key), 2));
    }
    template <std::size_t N>
    std::size_t Choice(const wchar_t* key, const std::array<std::wstring_view, N>& names) const {
        const std::wstring& text = Text(key);
        for (std::size_t i = 0; i < N; ++i) {
            // Matching is exact and case-sensitive, and the returned index is the name's position
            // in the array.
            if (text == names[i]) return i;
        }
        Bad(key);
    }
    [[noreturn]] void Bad(const wchar_t* key) const {
        // The message names both the section and the key, for example the Size key in Monitor2.
        throw Damaged{Tr(L"[%1] の %2 が正しくありません", name_, key)};
    }

private:
    std::wstring name_;
    const Section* section_ = nullptr;
};

std::map<std::wstring, Section> ReadSections(const std::vector<std::wstring>& lines) {
    std::map<std::wstring, Section> sections;
    // Points into the map. std::map nodes stay in place when later sections are inserted, so the
    // pointer stays valid.
    Section* current = nullptr;
    for (const std::wstring& line : lines) {
        if (line.empty() || line.starts_with(L';')) continue;
        if (line.starts_with(L'[') && line.ends_with(L']')) {
            // A repeated header reopens the same section; a key repeated within a section keeps
            // its last value.
            current = &sections[line.substr(1, line.size() - 2)];
            continue;
        }
        const std::size_t equals = line.find(L'=');
        // Rejects a line that comes before any header, has no '=', or has an empty key. The value
        // is everything after the first '=', so a value may itself contain '='.
        if (!current || equals == std::wstring::npos || equals == 0)
            throw Damaged{Tr(L"読めない行があります: %1", line)};
        (*current)[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return sections;
}

// A part is a plain file name in the set's own folder: nothing that could reach elsewhere.
bool IsPlainFileName(std::wstring_view name) {
    // Refuses path separators, a drive colon and wildcard characters. The ".png" suffix is
    // compared case-sensitively.
    return name.find_first_of(L"\\/:*?\"<>|") == std::wstring_view::npos && name != L"." &&
           name != L".." && name.ends_with(L".png");
}

PictureSource ReadSource(const Fields& fields) {
    PictureSource source;
    source.kind = static_cast<PictureSource::Kind>(fields.Choice(L"Source", kSourceKinds));
    if (source.kind == PictureSource::Kind::File) {
        source.path = fields.Text(L"Path");
        // The range is checked first, so FromExif only ever receives a value from 1 to 8.
        source.orientation = *codecs::Orientation::FromExif(fields.Integer(L"Orientation", 1, 8));
    }
    if (source.kind == PictureSource::Kind::Blank) {
        source.color = fields.ColorValue(L"Color");
        const std::vector<std::int32_t> size = fields.Pair(L"Size");
        // Each side must lie between 1 and 65535 inclusive.
        if (size[0] < 1 || size[1] < 1 || size[0] > kMaxBlankSide || size[1] > kMaxBlankSide)
            fields.Bad(L"Size");
        source.size = {size[0], size[1]};
    }
    return source;
}

RememberedMonitor ReadMonitor(const std::map<std::wstring, Section>& sections, std::size_t number) {
    // Reads fields in a fixed order, so the first bad field, in that order, is the one the error
    // names.
    const Fields fields(sections, L"Monitor" + std::to_wstring(number));
    RememberedMonitor remembered;
    remembered.monitor.key = fields.Text(L"Identity");
    remembered.monitor.bounds = fields.Value(L"Bounds", ParseRectText(fields.Text(L"Bounds")));
    if (remembered.monitor.bounds.Empty()) fields.Bad(L"Bounds");
    remembered.part = fields.Text(L"Part");
    if (!IsPlainFileName(remembered.part)) fields.Bad(L"Part");
    remembered.source = ReadSource(fields);
    WallpaperParams& params = remembered.params;
    params.Style = static_cast<DisplayStyle>(fields.Integer(L"Style", 0, 5));
    params.Position = static_cast<ImagePosition>(fields.Integer(L"Position", 0, 10));
    const std::size_t origin = fields.Choice(L"Origin", kOrigins);
    // The "monitor" choice (index 2) keeps the default origin flag and records the origin
    // monitor's key instead.
    params.Origin = origin == 1 ? kTileOriginEachMonitor : kTileOriginDefault;
    if (origin == 2) remembered.originKey = fields.Text(L"OriginMonitor");
    const std::vector<std::int32_t> offset = fields.Pair(L"Offset");
    params.OffsetX = offset[0];
    params.OffsetY = offset[1];
    params.BackgroundColor = fields.ColorValue(L"BackgroundColor");
    params.OutsideColor = fields.ColorValue(L"OutsideColor");
    remembered.physical = fields.Integer(L"Physical", 0, 1) == 1;
    return remembered;
}

WallpaperSet ReadSet(const std::vector<std::wstring>& lines) {
    const std::map<std::wstring, Section> sections = ReadSections(lines);
    const Fields head(sections, L"Set");
    if (head.Text(L"Format") != kFormat) throw Damaged{Tr(L"この版では読めない形式です")};
    WallpaperSet set;
    set.recorded = head.Integer(L"Recorded", 0, INT64_MAX);
    set.used = head.Integer(L"Used", 0, INT64_MAX);
    set.background = head.ColorValue(L"Background");
    // At least one monitor. Sections Monitor1 to MonitorN must each be present; sections beyond
    // the count are ignored.
    const std::int64_t count = head.Integer(L"Monitors", 1, kMaxMonitors);
    for (std::int64_t number = 1; number <= count; ++number)
        set.monitors.push_back(ReadMonitor(sections, static_cast<std::size_t>(number)));
    for (std::size_t i = 0; i < set.monitors.size(); ++i) {
        // A key that IndexOf finds at an index other than its own marks a repeated monitor.
        if (set.IndexOf(set.monitors[i].monitor.key) != static_cast<int>(i))
            throw Damaged{Tr(L"同じモニターが二度あります")};
    }
    return set;
}

}  // namespace

std::wstring SetFileText(const WallpaperSet& set) {
    // The section and key names here must match those that ReadSet and ReadMonitor ask for.
    std::vector<std::wstring> lines = {
        L"; Tessera: モニター構成ごとの壁紙",
        L"[Set]",
        L"Format=" + std::wstring(kFormat),
        L"Recorded=" + std::to_wstring(set.recorded),
        L"Used=" + std::to_wstring(set.used),
        L"Background=" + ColorText(set.background),
        L"Monitors=" + std::to_wstring(set.monitors.size()),
    };
    for (std::size_t i = 0; i < set.monitors.size(); ++i)
        AddMonitorLines(lines, set.monitors[i], i + 1);
    return CheckedText(std::move(lines));
}

std::variant<WallpaperSet, std::wstring> ParseSetFile(std::wstring_view text) {
    auto lines = CheckedLines(text);
    // A refusal from CheckedLines is returned unchanged, before any section is read.
    if (const auto* refusal = std::get_if<std::wstring>(&lines)) return *refusal;
    try {
        return ReadSet(std::get<std::vector<std::wstring>>(lines));
    } catch (const Damaged& damaged) {
        return damaged.reason;
    }
}

}  // namespace tessera
