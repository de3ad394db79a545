/*
 * Writes the slideshow state as record sections (State, Monitors, Shown, Bag, Back, Forward,
 * Skipped) and reads them back with checks on every part. ReadState reads Shown before the rest
 * because its lane count bounds Turn and every lane in the history. A failed check throws
 * RecordDamaged, which ParseSlideshowState catches and returns as the reason, so a state is either
 * read whole or not at all.
 */
#include "core/slideshow/slideshow_state_file.h"

#include <algorithm>
#include <cstdint>

#include "core/sets/set_values.h"
#include "core/slideshow/record_text.h"

namespace tessera {
namespace {

constexpr std::wstring_view kFormat = L"1";
// Caps stored times at half the int64 range, so a stored time plus an interval, as ChangeAfter
// adds, stays within int64.
constexpr std::int64_t kLatest = INT64_MAX / 2;

// A change of two lanes is written as Change=2, then Lane, Before and After for lane one, then the
// same three for lane two.
void AddChanges(RecordWriter& writer, std::wstring_view section,
                const std::vector<SlideshowChange>& changes) {
    writer.Section(section);
    for (const SlideshowChange& change : changes) {
        writer.Add(L"Change", std::to_wstring(change.size()));
        for (const LaneStep& step : change) {
            writer.Add(L"Lane", std::to_wstring(step.lane));
            writer.Add(L"Before", step.before);
            writer.Add(L"After", step.after);
        }
    }
}

void AddList(RecordWriter& writer, std::wstring_view section, std::wstring_view key,
             const std::vector<std::wstring>& items) {
    writer.Section(section);
    for (const std::wstring& item : items) writer.Add(key, item);
}

// The changes as written: each "Change" line, then Lane, Before and After per step; a change
// has at most one step per lane.
std::vector<SlideshowChange> ReadChanges(const std::vector<RecordSection>& sections,
                                         std::wstring_view name, std::size_t lanes) {
    const RecordFields fields(sections, name);
    const auto& entries = fields.Entries();
    // True when position `at` exists and holds the key, so the reads below never run past the
    // entries.
    const auto fits = [&](std::size_t at, std::wstring_view key) {
        return at < entries.size() && entries[at].first == key;
    };
    std::vector<SlideshowChange> changes;
    for (std::size_t i = 0; i < entries.size();) {
        // The count is parsed before its key is checked; a wrong key refuses the file just after,
        // and fits also advances i past the Change line.
        const auto count = ParseRecordInteger(entries[i].second);
        // Refused when the key is not Change, the count is missing or below 1, the count exceeds
        // the lanes (a change has one step per lane), or the history already holds
        // kHistoryChanges. With no lanes every change is refused.
        if (!fits(i++, L"Change") || !count || *count < 1 ||
            static_cast<std::uint64_t>(*count) > lanes || changes.size() == kHistoryChanges)
            fields.Bad(L"Change");
        SlideshowChange change;
        // Each step takes three entries, so i moves on by 3 per step and ends on the next Change
        // line.
        for (std::int64_t step = 0; step < *count; ++step, i += 3) {
            if (!fits(i, L"Lane") || !fits(i + 1, L"Before") || !fits(i + 2, L"After"))
                fields.Bad(L"Lane");
            const auto lane = ParseRecordInteger(entries[i].second);
            const auto same = [&](const LaneStep& s) { return lane && s.lane == *lane; };
            // A lane must lie in 0 to lanes - 1 and appear once within its change.
            if (!lane || *lane < 0 || static_cast<std::uint64_t>(*lane) >= lanes ||
                std::any_of(change.begin(), change.end(), same))
                fields.Bad(L"Lane");
            change.push_back(
                {static_cast<int>(*lane), entries[i + 1].second, entries[i + 2].second});
        }
        changes.push_back(std::move(change));
    }
    return changes;
}

SlideshowState ReadState(const std::vector<RecordSection>& sections) {
    const RecordFields head(sections, L"State");
    // Unlike the settings, the Format must be present and equal.
    if (head.Text(L"Format") != kFormat) throw RecordDamaged{L"この版では読めない形式です"};
    SlideshowState state;
    for (const std::wstring& text : RecordFields(sections, L"Monitors").All(L"Monitor")) {
        const auto rect = ParseRectText(text);
        // An empty rectangle, or more than kMaxLanes monitors, refuses the file.
        if (!rect || rect->Empty() || state.monitors.size() == kMaxLanes)
            throw RecordDamaged{L"[Monitors] が正しくありません"};
        state.monitors.push_back(*rect);
    }
    state.shown = RecordFields(sections, L"Shown").All(L"Lane");
    if (state.shown.size() > kMaxLanes) throw RecordDamaged{L"[Shown] が正しくありません"};
    // The lane count comes from Shown, not from the monitors.
    const auto lanes = static_cast<std::int64_t>(state.shown.size());
    state.lastChange = head.Integer(L"LastChange", 0, kLatest);
    state.paused = head.Flag(L"Paused", false);
    state.pausedAt = head.Integer(L"PausedAt", 0, kLatest);
    // Turn must name an existing lane; with no lanes only 0 is accepted.
    state.turn = static_cast<int>(head.Integer(L"Turn", 0, lanes > 0 ? lanes - 1 : 0));
    state.sequenceLast = head.Text(L"SequenceLast");
    state.bag = RecordFields(sections, L"Bag").All(L"Picture");
    // History steps may only name lanes that Shown holds.
    state.back = ReadChanges(sections, L"Back", state.shown.size());
    state.forward = ReadChanges(sections, L"Forward", state.shown.size());
    state.skipped = RecordFields(sections, L"Skipped").All(L"Picture");
    return state;
}

}  // namespace

std::wstring SlideshowStateText(const SlideshowState& state) {
    RecordWriter writer(L"Tessera: スライドショーの状態");
    writer.Section(L"State");
    writer.Add(L"Format", kFormat);
    writer.Add(L"LastChange", std::to_wstring(state.lastChange));
    writer.Add(L"Paused", state.paused ? L"1" : L"0");
    writer.Add(L"PausedAt", std::to_wstring(state.pausedAt));
    writer.Add(L"Turn", std::to_wstring(state.turn));
    writer.Add(L"SequenceLast", state.sequenceLast);
    writer.Section(L"Monitors");
    for (const Rect& monitor : state.monitors) writer.Add(L"Monitor", RectText(monitor));
    AddList(writer, L"Shown", L"Lane", state.shown);
    AddList(writer, L"Bag", L"Picture", state.bag);
    AddChanges(writer, L"Back", state.back);
    AddChanges(writer, L"Forward", state.forward);
    AddList(writer, L"Skipped", L"Picture", state.skipped);
    // The true given here matches the true ParseSlideshowState gives to ReadRecords.
    return writer.Text(true);
}

std::variant<SlideshowState, std::wstring> ParseSlideshowState(std::wstring_view text) {
    auto sections = ReadRecords(text, true);
    if (auto* refusal = std::get_if<std::wstring>(&sections)) return *refusal;
    try {
        return ReadState(std::get<std::vector<RecordSection>>(sections));
    } catch (const RecordDamaged& damaged) {
        return damaged.reason;
    }
}

}  // namespace tessera
