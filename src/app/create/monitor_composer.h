#pragma once
// A tab's monitor image composed on a thread of its own. Only the latest layout counts: a
// layout asked for while another is being composed stops that one, and its image is
// never handed on. What waits for the exact image (applying it, saving it) runs once the
// image of the latest layout is there, and goes with the composer when its tab closes.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/placement.h"
#include "core/screen.h"
#include "ui/task_result.h"
#include "ui/task_runner.h"
#include "win/imaging/bitmap.h"

namespace tessera::app {

class MonitorComposer {
public:
    // What one composition reads: its own copies, and the picture shared, never changed.
    struct Job {
        std::shared_ptr<const win::Bitmap> source;
        WallpaperParams params;
        TMyScreen screen;
    };
    // The image of the latest job, or its failure, on the window's thread.
    using Done = std::function<void(const WallpaperParams& params, ui::TaskResult<win::Bitmap>)>;

    explicit MonitorComposer(Done done) : done_(std::move(done)) {}
    MonitorComposer(const MonitorComposer&) = delete;
    MonitorComposer& operator=(const MonitorComposer&) = delete;

    void Compose(Job job);
    // A job is being composed or waits for the one it supersedes to stop.
    bool Busy() const { return runner_.Running(); }
    // Runs `then` after the latest job's image has been handed on; at once when no job runs.
    void WhenComposed(std::function<void()> then);
    // Ends the running job without its image and drops the one waiting; what waits for an
    // image waits for the next job.
    void Stop();

    // Called on the composing thread as each job starts, with its stop flag (tests hold a
    // job there).
    std::function<void(const std::atomic<bool>& stop)> onJobStart;

private:
    void Start(Job job);
    void Finished(const WallpaperParams& params, ui::TaskResult<win::Bitmap> result);

    Done done_;
    std::optional<Job> next_;
    std::vector<std::function<void()>> waiting_;
    // Last: destroyed first, so that a task still running ends before what its
    // completion would touch goes.
    ui::TaskRunner runner_;
};

}  // namespace tessera::app
