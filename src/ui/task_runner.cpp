#include "ui/task_runner.h"

#include <stdexcept>
#include <thread>

#include "ui/task_run.h"

namespace tessera::ui {

bool TaskContext::Cancelled() const {
    return run_.Cancelled();
}

const std::atomic<bool>& TaskContext::CancelFlag() const {
    return run_.CancelFlag();
}

void TaskContext::Report(std::int64_t count) {
    run_.Report(count);
}

void TaskContext::Post(std::function<void()> change) {
    run_.Post(std::move(change));
}

bool TaskContext::Call(std::function<void()> question) {
    return run_.Ask(std::move(question));
}

TaskRunner::TaskRunner()
    : replies_([this](UINT message, WPARAM number, LPARAM) { OnMessage(message, number); }) {}

TaskRunner::~TaskRunner() {
    Stop();
}

// The thread owns nothing of the run: the runner keeps it until the thread has been joined.
void TaskRunner::Start(BoundTask task, bool mustFinish) {
    if (run_) throw std::logic_error("a task is already running");
    auto run = std::make_shared<detail::TaskRun>(replies_.Handle(), ++lastNumber_, mustFinish);
    run->complete = std::move(task.complete);
    run->thread = std::thread([state = run.get(), body = std::move(task.body)] {
        TaskContext context(*state);
        body(context);
        state->Finished();
    });
    run_ = std::move(run);
}

void TaskRunner::Cancel() {
    if (run_) run_->Cancel();
}

void TaskRunner::Stop() {
    if (!run_) return;
    const std::shared_ptr<detail::TaskRun> run = std::move(run_);
    run->Close();
    run->thread.join();
    run->RunCalls();
}

// Messages of a run that was stopped, or of one before it, find another number here.
void TaskRunner::OnMessage(UINT message, WPARAM number) {
    if (!run_ || run_->Number() != number) return;
    switch (message) {
        case detail::kTaskProgress: {
            const std::int64_t count = run_->TakeCount();
            if (onProgress) onProgress(count);
            break;
        }
        case detail::kTaskCalls: {
            const std::shared_ptr<detail::TaskRun> run = run_;
            run->RunCalls();
            break;
        }
        case detail::kTaskDone: Complete(); break;
        default: break;
    }
}

// What the task posted reaches the window before its completion does. A change that let
// messages through may have stopped the run meanwhile; then there is nothing to complete.
void TaskRunner::Complete() {
    const std::shared_ptr<detail::TaskRun> run = run_;
    run->thread.join();
    run->RunCalls();
    if (run_ != run) return;
    run_.reset();
    if (run->complete) run->complete();
}

}  // namespace tessera::ui
