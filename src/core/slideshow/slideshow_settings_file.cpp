/*
 * Writes the slideshow settings as record text in one [Slideshow] section and reads them back.
 * SlideshowSettingsText writes every field under its key; ParseSlideshowSettings lets ReadRecords
 * split the text, then ReadSettings starts from a default SlideshowSettings and replaces each
 * field whose key is present. Any value of the wrong form throws RecordDamaged, and
 * ParseSlideshowSettings returns its reason instead of settings. The Format key carries the
 * version both sides agree on.
 */
#include "core/slideshow/slideshow_settings_file.h"

#include <array>

#include "core/sets/set_values.h"
#include "core/slideshow/record_text.h"

namespace tessera {
namespace {

constexpr wchar_t kSection[] = L"Slideshow";
constexpr std::wstring_view kFormat = L"1";
// Indexed by the HotkeyAction value, and used in the same order for reading and writing.
constexpr std::array<std::wstring_view, kHotkeyActionCount> kHotkeyKeys = {
    L"HotkeyNext", L"HotkeyPrevious", L"HotkeyPause", L"HotkeyNextUnderMouse"};

std::wstring Flag(bool on) {
    return on ? L"1" : L"0";
}

SlideshowSettings ReadSettings(const std::vector<RecordSection>& sections) {
    const RecordFields fields(sections, kSection);
    // A file without Format is read as the current format; any other value refuses the file.
    if (fields.Optional(L"Format").value_or(std::wstring(kFormat)) != kFormat)
        throw RecordDamaged{L"この版では読めない形式です"};
    SlideshowSettings settings;
    settings.running = fields.Flag(L"Running", settings.running);
    settings.sources = fields.All(L"Source");
    // An empty Source line refuses the file rather than being dropped.
    for (const std::wstring& source : settings.sources) {
        if (source.empty()) fields.Bad(L"Source");
    }
    // An empty interval or list is none: the other one alone sets the timer.
    if (const auto every = fields.Optional(L"Every")) {
        // An empty Every means 0: the pictures then change only at the times of day.
        settings.every =
            every->empty() ? 0 : fields.Parsed(L"Every", ParseInterval, std::int64_t{0});
    }
    if (const auto at = fields.Optional(L"At"); at && !at->empty())
        settings.at = fields.Parsed(L"At", ParseTimesOfDay, std::vector<int>{});
    // A file with both Every and At empty would never change by itself, so it is refused under
    // Every.
    if (!settings.HasTimer()) fields.Bad(L"Every");
    settings.order = fields.Parsed(L"Order", ParsePictureOrder, settings.order);
    settings.monitors = fields.Parsed(L"Monitors", ParseMonitorMode, settings.monitors);
    // Style and Position are checked against 0 to 5 and 0 to 9 before the cast, so the enums get
    // only values in those ranges.
    settings.style =
        static_cast<DisplayStyle>(fields.Integer(L"Style", 0, 5, static_cast<int>(settings.style)));
    settings.position = static_cast<ImagePosition>(
        fields.Integer(L"Position", 0, 9, static_cast<int>(settings.position)));
    settings.background = fields.Parsed(L"Background", ParseColorText, settings.background);
    settings.physical = fields.Flag(L"Physical", settings.physical);
    for (std::size_t i = 0; i < kHotkeyActionCount; ++i)
        settings.hotkeys[i] = fields.Parsed(kHotkeyKeys[i], ParseHotkey, Hotkey{});
    settings.startAtLogon = fields.Flag(L"StartAtLogon", settings.startAtLogon);
    settings.notificationIcon = fields.Flag(L"NotificationIcon", settings.notificationIcon);
    return settings;
}

}  // namespace

std::wstring SlideshowSettingsText(const SlideshowSettings& settings) {
    RecordWriter writer(L"Tessera: スライドショーの設定");
    writer.Section(kSection);
    writer.Add(L"Format", kFormat);
    writer.Add(L"Running", Flag(settings.running));
    for (const std::wstring& source : settings.sources) writer.Add(L"Source", source);
    // An interval of 0 is written as an empty value, which reading turns back into 0.
    writer.Add(L"Every", settings.every > 0 ? IntervalText(settings.every) : L"");
    writer.Add(L"At", TimesOfDayText(settings.at));
    writer.Add(L"Order", PictureOrderText(settings.order));
    writer.Add(L"Monitors", MonitorModeText(settings.monitors));
    writer.Add(L"Style", std::to_wstring(static_cast<int>(settings.style)));
    writer.Add(L"Position", std::to_wstring(static_cast<int>(settings.position)));
    writer.Add(L"Background", ColorText(settings.background));
    writer.Add(L"Physical", Flag(settings.physical));
    for (std::size_t i = 0; i < kHotkeyActionCount; ++i)
        writer.Add(kHotkeyKeys[i], HotkeyText(settings.hotkeys[i]));
    writer.Add(L"StartAtLogon", Flag(settings.startAtLogon));
    writer.Add(L"NotificationIcon", Flag(settings.notificationIcon));
    // The false given here matches the false given to ReadRecords below; the state file passes
    // true to both.
    return writer.Text(false);
}

std::variant<SlideshowSettings, std::wstring> ParseSlideshowSettings(std::wstring_view text) {
    auto sections = ReadRecords(text, false);
    // ReadRecords yields either the sections or a refusal, which is passed on unchanged.
    if (auto* refusal = std::get_if<std::wstring>(&sections)) return *refusal;
    try {
        return ReadSettings(std::get<std::vector<RecordSection>>(sections));
    } catch (const RecordDamaged& damaged) {
        return damaged.reason;
    }
}

}  // namespace tessera
