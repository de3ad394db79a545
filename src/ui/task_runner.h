#pragma once
// Tasks on a thread of their own for the window's thread, one at a time.
//
// A task takes its inputs by value (what its function object holds) and returns its
// result or throws. Its completion receives a TaskResult with that value or exception on
// the window's thread, inside the handler count like every window procedure, so that a
// close arriving while the completion shows a message box waits for it. Each run keeps its
// own result, cancel flag, count and calls: a completion that starts the next task cannot
// touch what the previous run left.
//
// A task that must finish is never cancelled; Stop still waits for it.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "ui/message_only_window.h"
#include "ui/task_context.h"
#include "ui/task_result.h"

namespace tessera::ui {

namespace detail {
class TaskRun;
}

// A task and its completion with the result's type hidden: the body runs on the task's
// thread and keeps the result for the completion, which hands it on.
struct BoundTask {
    std::function<void(TaskContext&)> body;
    std::function<void()> complete;
};

// Done is called with the TaskResult of what the task returns.
template <class Task, class Done>
BoundTask BindTask(Task task, Done done) {
    using R = std::invoke_result_t<Task&, TaskContext&>;
    auto result = std::make_shared<std::optional<TaskResult<R>>>();
    return {[task = std::move(task), result](TaskContext& context) mutable {
                result->emplace(CaptureResult(task, context));
            },
            [done = std::move(done), result]() mutable { done(std::move(**result)); }};
}

class TaskRunner {
public:
    TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;
    ~TaskRunner();  // Stop

    // From the start until the completion has been called (or Stop).
    bool Running() const { return run_ != nullptr; }

    // Runs the task; the completion follows on the window's thread once it has returned or
    // thrown (not after a Stop). Throws std::logic_error while a task is running.
    template <class Task, class Done>
    void Start(Task task, Done done, bool mustFinish = false) {
        Start(BindTask(std::move(task), std::move(done)), mustFinish);
    }
    void Start(BoundTask task, bool mustFinish);
    // Asks the task to stop; it sees Cancelled() and returns at its next safe point, and
    // its questions to the window's thread are answered with nothing.
    void Cancel();
    // Cancels (unless the task must finish) and waits for the thread; what the task posted
    // to the window runs now, the completion is not called.
    void Stop();

    // The latest count the task reported, on the window's thread.
    std::function<void(std::int64_t)> onProgress;

private:
    void OnMessage(UINT message, WPARAM number);
    void Complete();

    std::shared_ptr<detail::TaskRun> run_;
    unsigned lastNumber_ = 0;
    MessageOnlyWindow replies_;
};

}  // namespace tessera::ui
