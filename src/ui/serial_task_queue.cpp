#include "ui/serial_task_queue.h"

#include <algorithm>

namespace tessera::ui {

SerialTaskQueue::~SerialTaskQueue() {
    Stop();
}

void SerialTaskQueue::Queue(BoundTask task, bool mustFinish) {
    waiting_.push_back({std::move(task), mustFinish});
    StartNext();
}

void SerialTaskQueue::StartNext() {
    if (runner_.Running() || waiting_.empty()) return;
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    runner_.Start({std::move(next.task.body),
                   [this, complete = std::move(next.task.complete)] { Completed(complete); }},
                  next.mustFinish);
}

// The next task starts also when a completion throws; its error is still reported.
void SerialTaskQueue::Completed(const std::function<void()>& complete) {
    try {
        if (complete) complete();
    } catch (...) {
        StartNext();
        throw;
    }
    StartNext();
}

void SerialTaskQueue::Cancel() {
    std::erase_if(waiting_, [](const Waiting& waiting) { return !waiting.mustFinish; });
    runner_.Cancel();
}

// Each task that must finish runs on the runner's thread like any other, and the window's
// thread waits for it there.
void SerialTaskQueue::Stop() {
    runner_.Stop();
    std::deque<Waiting> waiting = std::exchange(waiting_, {});
    for (Waiting& task : waiting) {
        if (!task.mustFinish) continue;
        runner_.Start({std::move(task.task.body), nullptr}, true);
        runner_.Stop();
    }
}

}  // namespace tessera::ui
