/*
 * Runs one slideshow step. It reads the running settings and builds a Step, which takes its
 * publish ticket as it is constructed. Step::Run gathers the picture pool, plans which pictures to
 * show, composes them into one image and hands it to Step::Publish. When composing finds pictures
 * it cannot decode, Run marks them unshowable and plans again. Publish writes the state only after
 * the desktop shows the image. Plans that change nothing answer at once and store only a moved
 * state. The cancel flag is checked after gathering, after composing, and during publish's wait.
 */
#include "resident/slideshow_step.h"

#include <memory>
#include <random>
#include <unordered_set>
#include <variant>

#include "core/codecs/codec_table.h"
#include "core/desk/physical_store.h"
#include "core/ini_file.h"
#include "core/slideshow/slideshow_document.h"
#include "core/slideshow/slideshow_report.h"
#include "core/text/translation.h"
#include "resident/slideshow_actions.h"
#include "win/desktop/monitor_identity.h"
#include "win/desktop/monitors.h"
#include "win/files/file_kind.h"
#include "win/imaging/image_files.h"
#include "win/resident/slideshow_files.h"
#include "win/resident/slideshow_image.h"
#include "win/resident/slideshow_sources.h"
#include "win/sets/follow.h"
#include "win/sets/publish.h"

namespace tessera::resident {
namespace {

using Outcome = SlideshowPlan::Outcome;

// Exists and holds a picture: a content the codec table knows, or a format it leaves to the
// system's codecs, which the composition then tries.
bool LooksShowable(const std::wstring& path) {
    // False only when the content is not recognised yet the extension has a codec in the table. An
    // unrecognised content with an extension unknown to the table still passes, leaving the
    // decision to the system's codecs.
    if (!win::IsFile(path)) return false;
    return win::FormatOfFile(path) != codecs::ImageFormat::Unknown ||
           codecs::CodecOfExtension(path) == nullptr;
}

// One rect per monitor, in the screen's list order.
std::vector<Rect> MonitorRects(const TMyScreen& screen) {
    std::vector<Rect> rects;
    for (const TMyMonitor& monitor : screen.MonitorList()) rects.push_back(monitor.BoundsRect());
    return rects;
}

// What a plan that changed nothing tells.
win::ResidentAnswer AnswerUnchanged(const SlideshowPlan& plan, const SlideshowSettings& settings,
                                    int monitor, int monitors) {
    // Exit code 1 marks missing or unreadable pictures; exit code 2 marks a --monitor misuse.
    switch (plan.outcome) {
        case Outcome::Changed:
        case Outcome::Unchanged: return {0, ShownText(plan.state, settings.monitors), {}};
        case Outcome::NoHistory: return Told(Tr(L"前の壁紙はありません"));
        case Outcome::EmptyPool: return Refusal(1, Tr(L"スライドショーの画像がありません"));
        case Outcome::NothingShowable:
            // No output; the skipped pictures' text comes first, then the refusal's error text.
            return {
                1,
                {},
                SkippedText(plan.skipped) + Refusal(1, Tr(L"読み込める画像がありません")).error};
        case Outcome::NotPerMonitor:
            return Refusal(2, Tr(L"--monitor は、モニターごとに画像を表示するモード (each、one) "
                                 L"でだけ指定できます"));
        case Outcome::NoSuchMonitor:
            // The request's monitor is zero-based and shown one-based: monitor index 3 on a
            // two-monitor desk reads as monitor 4 of 2.
            return Refusal(
                2, Tr(L"モニター %1 はありません (モニターは %2 台です)", monitor + 1, monitors));
    }
    return {};
}

win::ResidentAnswer PublishFailure(const win::PublishResult& result) {
    using enum win::PublishResult::Outcome;
    switch (result.outcome) {
        case WriteFailed: return Refusal(1, Tr(L"%1\r保存できませんでした", result.file));
        case RegisterFailed: return Refusal(1, Tr(L"%1\r壁紙に設定できませんでした", result.file));
        // Both outcomes share one message, with the reason text from RefusalReason. Published and
        // Cancelled give an empty answer, but Publish handles those before calling here.
        case Superseded:
        case LockBusy:
            return Refusal(
                1, Tr(L"壁紙に設定できませんでした: %1", win::RefusalReason(result.outcome)));
        case Published:
        case Cancelled: break;
    }
    return {};
}

// Holds its input, settings and cancel flag by reference, so a Step must not outlive them;
// RunSlideshowStep builds and runs it in one expression.
class Step {
public:
    Step(const StepInput& input, const SlideshowSettings& settings, const std::atomic<bool>& cancel)
        : input_(input), settings_(settings), cancel_(cancel), random_(input.seed) {}
    StepResult Run();

private:
    SlideshowState StoredState() const;
    StepResult Publish(SlideshowPlan plan, const WallpaperDocument& document,
                       const win::Bitmap& image);

    const StepInput& input_;
    const SlideshowSettings& settings_;
    const std::atomic<bool>& cancel_;
    // The step's place among the writers of the wallpaper is taken as it begins.
    const win::PublishTicket ticket_ = win::PublishTicket::Take();
    // Initialised from input_.monitors, which is declared and so initialised earlier.
    const TMyScreen screen_{input_.monitors};
    SplitMix64 random_;
    win::FollowSettings follow_;
    // Pictures that could not be composed after all, in the order found.
    std::vector<std::wstring> unreadable_;
    // Mirrors unreadable_ for lookups by the showable test and for dropping repeats.
    std::unordered_set<std::wstring> unreadableSet_;
};

SlideshowState Step::StoredState() const {
    // A new round ignores the stored state and starts from an empty one.
    if (input_.newRound) return {};
    return win::ReadSlideshowState(win::SlideshowStatePath(input_.settingsFile)).state;
}

// A picture that cannot be decoded after all is passed over by a new plan, at most once per
// monitor, so that a folder of damaged files cannot keep a step going.
StepResult Step::Run() {
    const SlideshowState state = StoredState();
    const win::GatheredPool pool = win::GatherSlideshowPool(
        settings_.sources, win::SlideshowListPath(input_.settingsFile), cancel_);
    // Cancelled while gathering: nothing has been planned or written.
    if (pool.cancelled) return {.cancelled = true};
    const SlideshowContext context{
        .now = input_.now, .random = random_, .showable = [this](const std::wstring& path) {
            return !unreadableSet_.contains(path) && LooksShowable(path);
        }};
    const std::vector<Rect> monitors = MonitorRects(screen_);
    // The follow settings are read from the settings file on each step; follow_ is kept because
    // Publish needs its anchor.
    TMyIniFile file(input_.settingsFile, teAuto);
    follow_ = win::ReadFollowSettings(file);
    const PhysicalDesk desk = AssembleDesk(win::ReadMonitorIdentities(screen_), follow_.physical);
    // Replanning stops once attempt reaches the monitor count. On two monitors, attempts 0 and 1
    // may replan, and attempt 2 publishes whatever was composed, holes included.
    for (int attempt = 0;; ++attempt) {
        SlideshowPlan plan =
            PlanSlideshow(settings_, state, pool.pictures, monitors, input_.request, context);
        if (plan.outcome != Outcome::Changed) {
            // An Unchanged plan may still have moved the state; that state is stored without
            // publishing. The other outcomes write nothing.
            if (plan.outcome == Outcome::Unchanged && !(plan.state == state))
                win::WriteSlideshowState(win::SlideshowStatePath(input_.settingsFile), plan.state);
            return {
                AnswerUnchanged(plan, settings_, input_.request.monitor, screen_.MonitorCount())};
        }
        const WallpaperDocument document =
            SlideshowDocument(settings_, plan.pictures, screen_, desk);
        win::SlideshowImage image = win::ComposeSlideshowImage(document, screen_, cancel_);
        if (cancel_) return {.cancelled = true};
        // The image is published when every picture decoded, or when the retries are used up.
        if (image.unreadable.empty() || attempt >= screen_.MonitorCount())
            return Publish(std::move(plan), document, image.image);
        for (int monitor : image.unreadable) {
            // image.unreadable holds monitor indices into plan.pictures. insert().second lists a
            // picture once, even when several monitors show it.
            const std::wstring& picture = plan.pictures[static_cast<std::size_t>(monitor)];
            if (unreadableSet_.insert(picture).second) unreadable_.push_back(picture);
        }
    }
}

// The state is written once the desktop shows the pictures: a step that changed nothing
// leaves the slideshow where it stood.
StepResult Step::Publish(SlideshowPlan plan, const WallpaperDocument& document,
                         const win::Bitmap& image) {
    // The image goes to the wallpaper file beside the settings, using the ticket taken at
    // construction; the wait for other writers honours the cancel flag.
    const win::PublishResult result = win::Publish(
        document, image, screen_,
        {.target = win::FileImageTarget{.path = win::SlideshowWallpaperPath(input_.settingsFile),
                                        .anchor = follow_.anchor,
                                        .fill = settings_.background},
         .sets = win::SetFolder(win::SetFolder::BesideSettings(input_.settingsFile)),
         .ticket = ticket_,
         .wait = {.cancel = &cancel_}});
    if (result.outcome == win::PublishResult::Outcome::Cancelled) return {.cancelled = true};
    // On failure the state stays unwritten, so the slideshow stays where it stood.
    if (result.outcome != win::PublishResult::Outcome::Published) return {PublishFailure(result)};
    // Pictures passed over after failed decoding are appended after the plan's own skipped
    // pictures, without repeats.
    for (const std::wstring& picture : unreadable_) {
        if (std::find(plan.skipped.begin(), plan.skipped.end(), picture) == plan.skipped.end())
            plan.skipped.push_back(picture);
    }
    NoteSkipped(plan.state.skipped, plan.skipped);
    win::ResidentAnswer answer{0, ShownText(plan.state, settings_.monitors),
                               SkippedText(plan.skipped)};
    const std::wstring statePath = win::SlideshowStatePath(input_.settingsFile);
    // The desktop already shows the pictures, so the shown text stays and published stays true;
    // only the exit code and error report the unsaved state.
    if (!win::WriteSlideshowState(statePath, plan.state)) {
        answer.exitCode = 1;
        answer.error += Refusal(1, Tr(L"%1\r保存できませんでした", statePath)).error;
    }
    return {std::move(answer), true};
}

}  // namespace

StepResult RunSlideshowStep(const StepInput& input, const std::atomic<bool>& cancel) {
    // RunningSettings yields either a refusal answer, passed on unchanged without building a Step,
    // or the settings to run with.
    auto settings = RunningSettings(input.settingsFile);
    if (auto* refusal = std::get_if<win::ResidentAnswer>(&settings)) return {std::move(*refusal)};
    return Step(input, std::get<SlideshowSettings>(settings), cancel).Run();
}

std::uint64_t SystemSeed() {
    std::random_device device;
    // Two draws fill the high and low 32 bits, since random_device yields an unsigned int, which
    // is 32 bits on Windows.
    return (std::uint64_t{device()} << 32) ^ device();
}

}  // namespace tessera::resident
