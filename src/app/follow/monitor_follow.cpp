#include "app/follow/monitor_follow.h"

#include <windows.h>

#include <memory>

#include "core/file_names.h"
#include "core/text_file_system.h"
#include "win/desktop/display_watcher.h"
#include "win/desktop/system_wallpaper.h"
#include "win/files/file_kind.h"
#include "win/system/background_start.h"
#include "win/system/logon_start.h"
#include "win/system/program_identity.h"
#include "win/system/prompts.h"

namespace tessera::app {
namespace {

std::wstring Lines(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (const std::wstring& line : lines) text += (text.empty() ? L"" : L"\r\r") + line;
    return text;
}

}  // namespace

MonitorFollow::~MonitorFollow() {
    Stop();
}

void MonitorFollow::SetSettingsFile(std::wstring settingsFile) {
    settingsFile_ = std::move(settingsFile);
    folder_ = win::SetFolder(win::SetFolder::BesideSettings(
        settingsFile_.empty() ? DefaultIniFileName() : settingsFile_));
    if (watcher_.empty()) watcher_ = FolderWithSeparator(win::ProgramPath()) + L"tessera-cli.exe";
}

void MonitorFollow::SetFollowMonitors(bool on) {
    options_.followMonitors = on;
    if (onChanged) onChanged();
}

void MonitorFollow::SetNewMonitors(NewMonitorContent content) {
    options_.newMonitors = content;
    if (onChanged) onChanged();
}

bool MonitorFollow::StartsAtLogon() const {
    return win::LogonCommand(kLogonValue) == win::QuotedCommand(watcher_, kWatchArguments);
}

// The watcher starts at once too, so that it works before the next logon (a second one ends
// at once by itself); removing it ends the one that runs.
void MonitorFollow::SetStartAtLogon(bool on) {
    if (!on) {
        if (!win::RemoveLogonCommand(kLogonValue))
            win::ShowInfo(L"ログオン時の起動を解除できませんでした");
        if (const HWND running = FindWindowW(win::DisplayWatcher::kClassName, nullptr))
            PostMessageW(running, WM_CLOSE, 0, 0);
    } else if (!win::IsFile(watcher_)) {
        win::ShowInfo(watcher_ + L"\rが見つからないため、ログオン時に起動できません");
    } else if (!win::SetLogonCommand(kLogonValue, win::QuotedCommand(watcher_, kWatchArguments))) {
        win::ShowInfo(L"ログオン時の起動を登録できませんでした");
    } else {
        win::StartInBackground(watcher_, kWatchArguments);
    }
    if (onChanged) onChanged();
}

// The inputs are copied now (the page's image may change next): the thread owns what it
// writes. The writer's place among the writers is taken here, when the user asked. Showing
// a new desktop colour tells every window and waits for them, this one too: it is shown
// here, once the thread has stored it.
void MonitorFollow::Publish(const WallpaperDocument& document, const win::Bitmap& image,
                            const TMyScreen& screen, win::PublishTarget target,
                            std::function<void(const win::PublishResult&)> done) {
    if (auto* picture = std::get_if<win::PictureTarget>(&target))
        picture->colorChange = win::ColorChange::Store;
    struct Input {
        WallpaperDocument document;
        win::Bitmap image;
        TMyScreen screen;
        win::PublishOptions options;
    };
    auto input = std::make_shared<const Input>(Input{
        .document = document,
        .image = image.Clone(),
        .screen = screen,
        .options = {
            .target = std::move(target), .sets = folder_, .ticket = win::PublishTicket::Take()}});
    auto result = std::make_shared<win::PublishResult>();
    Queue(
        [input, result](const std::atomic<bool>&) {
            *result = win::Publish(input->document, input->image, input->screen, input->options);
        },
        [this, result, done = std::move(done)] {
            if (result->colorToShow) win::SetBackgroundColor(*result->colorToShow, false);
            if (done) done(*result);
            ReportUnwritten(result->memory != win::PublishResult::Memory::Unwritten);
            if (onPublished) onPublished(*result);
        },
        true);
}

// Told once a run: a folder that cannot be written stays so, and the wallpaper itself was set.
void MonitorFollow::ReportUnwritten(bool written) {
    if (written || toldUnwritten_) return;
    toldUnwritten_ = true;
    work_.WhenIdle([path = folder_.Path()] {
        win::ShowInfo(path +
                      L"\r壁紙セットを記録できませんでした\rモニター構成が変わっても、"
                      L"この壁紙には合わせられません");
    });
}

win::FollowSettings MonitorFollow::Settings() const {
    TMyIniFile file(settingsFile_.empty() ? DefaultIniFileName() : settingsFile_, teAuto);
    win::FollowSettings settings = win::ReadFollowSettings(file);
    settings.newMonitors = options_.newMonitors;
    return settings;
}

// Before the pages read the system's wallpaper, so that they show the one made here.
bool MonitorFollow::FollowAtStart(const TMyScreen& screen) {
    if (!options_.followMonitors) return false;
    const win::FollowResult result = win::FollowMonitors(
        folder_, screen, Settings(), win::FollowWhen::OnChange, win::PublishTicket::Take());
    Report(result);
    return result.outcome == win::FollowResult::Outcome::Applied;
}

// The follow's place among the writers is taken at the change: a wallpaper the user sets
// after it wins.
void MonitorFollow::FollowLater(const TMyScreen& screen) {
    if (!options_.followMonitors) return;
    TMyScreen now = screen;
    now.Refresh();
    auto result = std::make_shared<win::FollowResult>();
    Queue(
        [folder = folder_, now, settings = Settings(), ticket = win::PublishTicket::Take(),
         begin = onFollowStart, result](const std::atomic<bool>& cancel) {
            if (begin) begin();
            *result = win::FollowMonitors(folder, now, settings, win::FollowWhen::OnChange, ticket,
                                          {.cancel = &cancel});
        },
        [this, result] { Report(*result); }, false);
}

// Damaged sets are told once nothing else waits; they are gone by then.
void MonitorFollow::Report(const win::FollowResult& result) {
    std::vector<std::wstring> lines = result.problems;
    if (result.outcome == win::FollowResult::Outcome::Failed)
        lines.push_back(L"モニター構成に合わせた壁紙を設定できませんでした");
    if (result.outcome == win::FollowResult::Outcome::LockBusy) {
        lines.push_back(L"モニター構成に合わせた壁紙を設定できませんでした\r" +
                        win::RefusalReason(win::PublishResult::Outcome::LockBusy));
    }
    if (result.outcome == win::FollowResult::Outcome::Applied && onFollowed) onFollowed(result);
    if (lines.empty()) return;
    work_.WhenIdle([text = Lines(lines)] { win::ShowInfo(text); });
}

bool MonitorFollow::MadeWhileFollowing(const std::wstring& path) const {
    return !path.empty() &&
           FolderWithSeparator(path) == FolderWithSeparator(folder_.Path() + L"\\");
}

// A follow checks the cancel flag between its steps; remembering never sees it set.
void MonitorFollow::Queue(Work work, std::function<void()> done, bool mustFinish) {
    tasks_.Queue([work = std::move(work)](ui::TaskContext& task) { work(task.CancelFlag()); },
                 [done = std::move(done)](ui::TaskResult<void> result) {
                     result.Get();
                     if (done) done();
                 },
                 mustFinish);
}

// A follow that is under way stops between its steps; what must be published is published
// here, before the program goes.
void MonitorFollow::Stop() {
    tasks_.Stop();
}

}  // namespace tessera::app
