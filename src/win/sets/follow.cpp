/*
 * Shows the wallpaper that fits the current monitors. FollowMonitors names the display
 * configuration from the monitors' identities and takes the set folder's lock, keeping it until it
 * returns, so the sets it plans from are the ones it registers and touches. In each round it reads
 * the stored sets, plans with PlanFollow, draws with MakeFollowImage and hands the image to
 * Publish under that same lock. A set that fails to draw is removed and the round repeats.
 * ReadFollowSettings supplies the settings it uses.
 */
#include "win/sets/follow.h"

#include "core/sets/follow_options.h"
#include "win/desktop/monitor_identity.h"
#include "win/desktop/tile_anchor.h"
#include "win/files/file_kind.h"
#include "win/sets/follow_image.h"
#include "win/sets/publish.h"
#include "win/sets/set_recorder.h"

namespace tessera::win {
namespace {

// A set with a damaged part is removed and the plan made again without it; each round
// removes one set, so this ends.
constexpr int kMaxPlanRounds = 8;

// A file source counts only if the file exists now; any other source counts if it can be redrawn.
// PlanFollow uses this to decide what each monitor can show.
bool SourceAvailableNow(const PictureSource& source) {
    if (source.kind == PictureSource::Kind::File) return IsFile(source.path);
    return source.CanRedraw();
}

// A missing cancel flag means the follow is never cancelled.
bool Cancelled(const LockWait& wait) {
    return wait.cancel && wait.cancel->load();
}

// Copies only the sets, in the same order, so the plan's indices (monitor.set, plan.used) also
// index `stored`.
std::vector<WallpaperSet> SetsOf(const std::vector<StoredSet>& stored) {
    std::vector<WallpaperSet> sets;
    for (const StoredSet& entry : stored) sets.push_back(entry.set);
    return sets;
}

// The file goes beside the sets, named after the configuration; the files of the other
// configurations go once this one is registered.
FollowResult Register(const SetFolderLock& held, const SetFolder& folder, const Bitmap& image,
                      const FollowPlan& plan, const TMyScreen& screen,
                      const FollowSettings& settings, const std::wstring& name,
                      const PublishTicket& ticket) {
    // `followed` makes Publish mark this configuration as shown and delete the other
    // configurations' .bmp files instead of recording a new set, which is why an empty document is
    // enough.
    const PublishOptions options{.target = FileImageTarget{.path = folder.WallpaperFileOf(name),
                                                           .anchor = settings.anchor,
                                                           .fill = plan.background},
                                 .sets = folder,
                                 .followed = name,
                                 .ticket = ticket};
    const PublishResult published = Publish(held, WallpaperDocument(), image, screen, options);
    // Starts as Failed, so LockBusy, WriteFailed and RegisterFailed all reach the caller as
    // Failed; `exact` is copied from the plan whatever the outcome.
    FollowResult result{.outcome = FollowResult::Outcome::Failed, .exact = plan.exact};
    switch (published.outcome) {
        using enum PublishResult::Outcome;
        case Published:
            result.outcome = FollowResult::Outcome::Applied;
            result.wallpaper = published.file;
            break;
        case Superseded: result.outcome = FollowResult::Outcome::Superseded; break;
        case Cancelled: result.outcome = FollowResult::Outcome::Cancelled; break;
        case LockBusy:
        case WriteFailed:
        case RegisterFailed: break;
    }
    return result;
}

// Any refusal other than cancellation is reported as LockBusy.
FollowResult Refused(SetFolderLock::State state) {
    return {.outcome = state == SetFolderLock::State::Cancelled ? FollowResult::Outcome::Cancelled
                                                                : FollowResult::Outcome::LockBusy};
}

}  // namespace

FollowSettings ReadFollowSettings(TMyIniFile& file) {
    FollowOptions options;
    options.Load(file);
    FollowSettings settings{.newMonitors = options.newMonitors,
                            .anchor = ChooseTileAnchor(ReadTileAnchorSetting(file))};
    settings.physical.Load(file);
    return settings;
}

FollowResult FollowMonitors(const SetFolder& folder, const TMyScreen& screen,
                            const FollowSettings& settings, FollowWhen when,
                            const PublishTicket& ticket, const LockWait& wait) {
    const std::vector<MonitorIdentity> identities = ReadMonitorIdentities(screen);
    const DisplayConfiguration configuration = DisplayConfiguration::Of(identities);
    // No monitors: the default result, Nothing, returned before any lock is taken.
    if (configuration.Empty()) return {};
    const std::wstring name = configuration.Name();
    const SetFolderLock lock(wait);
    if (!lock.Held()) return Refused(lock.Result());
    // Checked before any set is read, so a superseded follow does no drawing; Publish checks again
    // before writing.
    if (ticket.Superseded(lock)) return {.outcome = FollowResult::Outcome::Superseded};
    // Only OnChange skips a configuration that is already shown; Always draws and registers it
    // again.
    if (when == FollowWhen::OnChange && folder.Applied() == name)
        return {.outcome = FollowResult::Outcome::AlreadyShown};
    std::vector<std::wstring> problems;
    const PhysicalDesk desk = AssembleDesk(identities, settings.physical);
    // At most 8 rounds, and cancellation is checked before each one; a round that removes a
    // damaged set continues to the next.
    for (int round = 0; round < kMaxPlanRounds && !Cancelled(wait); ++round) {
        // ReadAll may itself remove unreadable sets and append their lines, so `problems` grows
        // across rounds.
        const std::vector<StoredSet> stored = folder.ReadAll(problems);
        const std::vector<WallpaperSet> sets = SetsOf(stored);
        const FollowPlan plan =
            PlanFollow(configuration, sets, settings.newMonitors, SourceAvailableNow, desk);
        // No monitor can be planned (no usable set): the loop ends with Nothing.
        if (plan.monitors.empty()) break;
        FollowImage made = MakeFollowImage(plan, stored, folder, screen);
        if (made.damagedSet) {
            problems.push_back(
                folder.RemoveDamaged(stored[*made.damagedSet].name, L"部分画像を読み込めません"));
            continue;
        }
        // Checked again after drawing, which can take long, so nothing is registered once cancel
        // is set.
        if (Cancelled(wait)) break;
        FollowResult result =
            Register(lock, folder, made.image, plan, screen, settings, name, ticket);
        if (result.outcome == FollowResult::Outcome::Applied) {
            const std::int64_t now = SetClockNow();
            // Use times change only after a successful register; each set the plan used is
            // rewritten with the same time.
            for (std::size_t used : plan.used) folder.Touch(stored[used], now);
        }
        result.problems = std::move(problems);
        return result;
    }
    // Reached when the plan is empty, when cancelled, or after 8 rounds of damaged sets.
    const auto outcome =
        Cancelled(wait) ? FollowResult::Outcome::Cancelled : FollowResult::Outcome::Nothing;
    return {.outcome = outcome, .problems = std::move(problems)};
}

}  // namespace tessera::win
