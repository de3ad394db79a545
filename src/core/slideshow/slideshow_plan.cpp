#include "core/slideshow/slideshow_plan.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/slideshow/slideshow_history.h"

namespace tessera {
namespace {

using Outcome = SlideshowPlan::Outcome;
using Kind = SlideshowRequest::Kind;
using PathSet = std::unordered_set<std::wstring>;

class Planner {
public:
    Planner(const SlideshowSettings& settings, SlideshowState& state,
            const std::vector<std::wstring>& pool, const SlideshowContext& context)
        : settings_(settings),
          state_(state),
          draw_(settings.order, pool, state, context.random, context.showable) {}

    Outcome Show();
    Outcome Next(int monitor);
    Outcome Previous(int monitor);
    const std::vector<std::wstring>& Skipped() const { return draw_.Skipped(); }

private:
    std::optional<Outcome> CheckMonitor(int monitor) const;
    std::vector<int> LanesForNext();
    bool Redo(int lane, SlideshowChange& change, PathSet& picks);
    bool DrawFresh(int lane, const std::vector<int>& changing, SlideshowChange& change,
                   PathSet& picks);
    void TradeKeptPictures(SlideshowChange& change, const std::vector<int>& fresh);
    std::optional<LaneStep> Undo(int lane);
    Outcome DrawFailure() const {
        return draw_.PoolEmpty() ? Outcome::EmptyPool : Outcome::NothingShowable;
    }
    int Lanes() const { return static_cast<int>(state_.shown.size()); }

    const SlideshowSettings& settings_;
    SlideshowState& state_;
    PictureDraw draw_;
};

std::optional<Outcome> Planner::CheckMonitor(int monitor) const {
    if (monitor < 0) return std::nullopt;
    if (!IsPerMonitor(settings_.monitors)) return Outcome::NotPerMonitor;
    if (monitor >= Lanes()) return Outcome::NoSuchMonitor;
    return std::nullopt;
}

// A lane that shows nothing, or a picture that can no longer be read, gets a picture; the
// history stays, since nobody chose this change.
Outcome Planner::Show() {
    std::vector<int> lanes;
    for (int lane = 0; lane < Lanes(); ++lane) {
        const std::wstring& shown = state_.shown[static_cast<std::size_t>(lane)];
        if (shown.empty() || !draw_.Showable(shown)) lanes.push_back(lane);
    }
    if (lanes.empty()) return Outcome::Unchanged;
    SlideshowChange ignored;
    PathSet picks;
    for (int lane : lanes) {
        if (!DrawFresh(lane, lanes, ignored, picks)) return DrawFailure();
    }
    return Outcome::Changed;
}

// The mode "one" redoes what "previous" undid first, else moves on to the next monitor in
// turn; the other modes change every lane.
std::vector<int> Planner::LanesForNext() {
    if (settings_.monitors == MonitorMode::One) {
        if (!state_.forward.empty()) return LanesOfLatest(state_.forward);
        const int lane = state_.turn < Lanes() ? state_.turn : 0;
        state_.turn = (lane + 1) % Lanes();
        return {lane};
    }
    std::vector<int> lanes(static_cast<std::size_t>(Lanes()));
    for (int lane = 0; lane < Lanes(); ++lane) lanes[static_cast<std::size_t>(lane)] = lane;
    return lanes;
}

Outcome Planner::Next(int monitor) {
    if (const auto refused = CheckMonitor(monitor)) return *refused;
    if (Lanes() == 0) return Outcome::Unchanged;
    const std::vector<int> lanes = monitor >= 0 ? std::vector<int>{monitor} : LanesForNext();
    SlideshowChange change;
    PathSet picks;
    std::vector<int> fresh;
    for (int lane : lanes) {
        if (!Redo(lane, change, picks)) fresh.push_back(lane);
    }
    // A draw fails only when nothing of the pool can be shown: then none of them draws.
    std::size_t drawn = 0;
    for (int lane : fresh) drawn += DrawFresh(lane, lanes, change, picks) ? 1 : 0;
    if (drawn == 0 && !fresh.empty() && change.empty()) return DrawFailure();
    TradeKeptPictures(change, fresh);
    AppendChange(state_.back, std::move(change));
    return Outcome::Changed;
}

// Goes forward again to what "previous" left, unless that picture is gone or another
// monitor shows it by now.
bool Planner::Redo(int lane, SlideshowChange& change, PathSet& picks) {
    std::wstring& shown = state_.shown[static_cast<std::size_t>(lane)];
    while (auto step = TakeLatestStep(state_.forward, lane)) {
        const bool elsewhere =
            picks.contains(step->after) ||
            std::find(state_.shown.begin(), state_.shown.end(), step->after) != state_.shown.end();
        if (elsewhere || !draw_.Showable(step->after)) continue;
        picks.insert(step->after);
        change.push_back({lane, shown, step->after});
        shown = std::move(step->after);
        return true;
    }
    return false;
}

// A fresh picture, avoiding in turn: a picture on the screen; one that another monitor
// keeps showing or that this one showed until now (before and after the bag's round may
// repeat a picture); only one another monitor keeps showing; nothing, when the pool is too
// small for the rest.
bool Planner::DrawFresh(int lane, const std::vector<int>& changing, SlideshowChange& change,
                        PathSet& picks) {
    std::wstring& shown = state_.shown[static_cast<std::size_t>(lane)];
    PathSet onScreen = picks, staying = picks;
    for (int other = 0; other < Lanes(); ++other) {
        const std::wstring& path = state_.shown[static_cast<std::size_t>(other)];
        if (path.empty()) continue;
        onScreen.insert(path);
        if (std::find(changing.begin(), changing.end(), other) == changing.end())
            staying.insert(path);
    }
    PathSet stayingOrOwn = staying;
    if (!shown.empty()) stayingOrOwn.insert(shown);
    const PathSet nothing;
    const std::array<std::pair<const PathSet*, bool>, 6> stages = {{{&onScreen, false},
                                                                    {&stayingOrOwn, false},
                                                                    {&stayingOrOwn, true},
                                                                    {&staying, false},
                                                                    {&staying, true},
                                                                    {&nothing, true}}};
    for (const auto& [avoid, mayRepeat] : stages) {
        auto picture = draw_.Draw(*avoid, mayRepeat);
        if (!picture) continue;
        picks.insert(*picture);
        if (!shown.empty()) change.push_back({lane, shown, *picture});
        shown = std::move(*picture);
        DropLane(state_.forward, lane);
        return true;
    }
    return false;
}

// With as many pictures as monitors, the last monitor drawn may be left only its own
// picture: it trades with another monitor of the change, so that every monitor shows another
// one while no two show the same.
void Planner::TradeKeptPictures(SlideshowChange& change, const std::vector<int>& fresh) {
    const auto isFresh = [&](const LaneStep& step) {
        return std::find(fresh.begin(), fresh.end(), step.lane) != fresh.end();
    };
    for (LaneStep& kept : change) {
        if (kept.after != kept.before || !isFresh(kept)) continue;
        for (LaneStep& other : change) {
            if (&other == &kept || !isFresh(other) || other.after == kept.before ||
                other.before == kept.before)
                continue;
            std::swap(kept.after, other.after);
            state_.shown[static_cast<std::size_t>(kept.lane)] = kept.after;
            state_.shown[static_cast<std::size_t>(other.lane)] = other.after;
            break;
        }
    }
}

// Without a monitor the latest change is undone; when none of its lanes has an older
// picture that can still be shown, the change before it is.
Outcome Planner::Previous(int monitor) {
    if (const auto refused = CheckMonitor(monitor)) return *refused;
    SlideshowChange undone;
    do {
        const std::vector<int> lanes =
            monitor >= 0 ? std::vector<int>{monitor} : LanesOfLatest(state_.back);
        if (lanes.empty()) break;
        for (int lane : lanes) {
            if (auto step = Undo(lane)) undone.push_back(std::move(*step));
        }
    } while (undone.empty() && monitor < 0);
    if (undone.empty()) return Outcome::NoHistory;
    AppendChange(state_.forward, std::move(undone));
    return Outcome::Changed;
}

// The lane goes back to the newest picture before it that can still be shown; the step
// to redo leads to what it showed until now.
std::optional<LaneStep> Planner::Undo(int lane) {
    std::wstring& shown = state_.shown[static_cast<std::size_t>(lane)];
    while (auto step = TakeLatestStep(state_.back, lane)) {
        if (!draw_.Showable(step->before)) continue;
        LaneStep forward{lane, step->before, shown};
        shown = std::move(step->before);
        return forward;
    }
    return std::nullopt;
}

// Newest last, each once.
void NoteSkipped(std::vector<std::wstring>& kept, const std::vector<std::wstring>& skipped) {
    for (const std::wstring& path : skipped) {
        std::erase(kept, path);
        kept.push_back(path);
    }
    if (kept.size() > kSkippedKept) kept.erase(kept.begin(), kept.end() - kSkippedKept);
}

}  // namespace

SlideshowPlan PlanSlideshow(const SlideshowSettings& settings, SlideshowState state,
                            const std::vector<std::wstring>& pool,
                            const std::vector<Rect>& monitors, const SlideshowRequest& request,
                            const SlideshowContext& context) {
    FitLanes(state, settings.monitors, monitors);
    SlideshowPlan plan;
    Planner planner(settings, state, pool, context);
    switch (request.kind) {
        case Kind::Show: plan.outcome = planner.Show(); break;
        case Kind::Next: plan.outcome = planner.Next(request.monitor); break;
        case Kind::Previous: plan.outcome = planner.Previous(request.monitor); break;
    }
    const bool chosen = request.kind != Kind::Show || state.lastChange == 0;
    if (plan.outcome == Outcome::Changed && chosen) state.lastChange = context.now;
    plan.skipped = planner.Skipped();
    NoteSkipped(state.skipped, plan.skipped);
    for (std::size_t i = 0; i < monitors.size(); ++i)
        plan.pictures.push_back(state.ShownOn(static_cast<int>(i), settings.monitors));
    plan.state = std::move(state);
    return plan;
}

}  // namespace tessera
