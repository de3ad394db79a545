#pragma once
// Tasks that must not overlap, run one after the other on a thread of their own, each
// completed on the window's thread before the next one's completion (ui/task_runner.h).
//
// A task queued as must-finish is never cancelled and is done even when the owner stops
// (the window closes): remembering what the user did must not be lost. Every other task
// can be cancelled, and a cancel drops those still waiting.
#include <deque>
#include <utility>

#include "ui/task_runner.h"

namespace tessera::ui {

class SerialTaskQueue {
public:
    SerialTaskQueue() = default;
    SerialTaskQueue(const SerialTaskQueue&) = delete;
    SerialTaskQueue& operator=(const SerialTaskQueue&) = delete;
    ~SerialTaskQueue();  // Stop

    // Done is called with the TaskResult of the task, on the window's thread.
    template <class Task, class Done>
    void Queue(Task task, Done done, bool mustFinish) {
        Queue(BindTask(std::move(task), std::move(done)), mustFinish);
    }
    void Queue(BoundTask task, bool mustFinish);
    // Nothing runs and nothing waits.
    bool Idle() const { return !runner_.Running() && waiting_.empty(); }
    // The running task stops at its next safe point unless it must finish; the waiting ones
    // that need not finish are dropped without their completions.
    void Cancel();
    // Waits for the running task (cancelled unless it must finish), then does every waiting
    // task that must finish; the others are dropped. No completion is called.
    void Stop();

private:
    struct Waiting {
        BoundTask task;
        bool mustFinish;
    };
    void StartNext();
    void Completed(const std::function<void()>& complete);

    std::deque<Waiting> waiting_;
    TaskRunner runner_;
};

}  // namespace tessera::ui
