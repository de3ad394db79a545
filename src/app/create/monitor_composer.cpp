#include "app/create/monitor_composer.h"

#include <utility>

#include "win/desktop/wallpaper_compose.h"

namespace tessera::app {

// The running job is told to stop; its completion starts the latest one instead of
// handing its image on.
void MonitorComposer::Compose(Job job) {
    if (runner_.Running()) {
        runner_.Cancel();
        next_ = std::move(job);
        return;
    }
    Start(std::move(job));
}

void MonitorComposer::WhenComposed(std::function<void()> then) {
    if (!Busy()) return then();
    waiting_.push_back(std::move(then));
}

void MonitorComposer::Stop() {
    runner_.Stop();
    next_.reset();
}

void MonitorComposer::Start(Job job) {
    const WallpaperParams params = job.params;
    runner_.Start(
        [job = std::move(job), started = onJobStart](ui::TaskContext& context) {
            if (started) started(context.CancelFlag());
            win::Bitmap image;
            win::ComposeWallpaper(image, *job.source, job.params, job.screen, context.CancelFlag());
            return image;
        },
        [this, params](ui::TaskResult<win::Bitmap> result) {
            Finished(params, std::move(result));
        });
}

// The waiting calls are taken first: one of them may ask for another layout.
void MonitorComposer::Finished(const WallpaperParams& params, ui::TaskResult<win::Bitmap> result) {
    if (next_) {
        Job job = std::move(*next_);
        next_.reset();
        return Start(std::move(job));
    }
    done_(params, std::move(result));
    std::vector<std::function<void()>> waiting = std::move(waiting_);
    waiting_.clear();
    for (const std::function<void()>& then : waiting) then();
}

}  // namespace tessera::app
