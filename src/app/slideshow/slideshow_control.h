#pragma once
// The selection page's slideshow: starts it over the page's list, stops and steps it,
// opens its dialog and tells the page what runs. Every request to the resident (or, when
// none runs, to the stored files) runs on a worker of its own, one at a time: a step can
// take seconds and the window never waits for it.
#include <functional>
#include <string>

#include "core/slideshow/slideshow_plan.h"
#include "resident/slideshow_commands.h"
#include "ui/task_runner.h"
#include "win/resident/resident_request.h"

namespace tessera {
class TMyWStrings;
}

namespace tessera::app {

class MonitorFollow;

class SlideshowControl {
public:
    explicit SlideshowControl(MonitorFollow& follow) : follow_(follow) {}

    // The page's list becomes the slideshow's pictures (the other choices stay as stored).
    void Start(TMyWStrings& list);
    void Stop();
    void Step(SlideshowRequest::Kind kind);
    // The dialog; its settings are written and the resident reloads them.
    void ShowSettings();
    // Asks what runs; onStatus hears it.
    void Refresh();
    bool Busy() const { return runner_.Running(); }

    // One line for the status bar ("スライドショー: 実行中 ..."); empty when none is set up.
    std::function<void(const std::wstring&)> onStatus;
    // Replaces the resident and the files (tests): what the request would answer.
    std::function<win::ResidentAnswer(const win::ResidentRequest&)> answerFor;

private:
    resident::SlideshowCommands Commands() const;
    // Runs the request on the worker, tells a failure and then refreshes the status.
    void Run(win::ResidentRequest request,
             std::function<win::ResidentAnswer(const resident::SlideshowCommands&)> act);
    void Told(const win::ResidentAnswer& answer);

    MonitorFollow& follow_;
    ui::TaskRunner runner_;
};

// The first line of the status answer, which says whether the slideshow runs; empty when
// none was ever set up.
std::wstring StatusLine(const win::ResidentAnswer& status);

}  // namespace tessera::app
