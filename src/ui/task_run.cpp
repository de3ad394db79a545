#include "ui/task_run.h"

#include <algorithm>

#include "ui/window.h"

namespace tessera::ui::detail {
namespace {

constexpr auto kReportInterval = std::chrono::milliseconds(50);

}  // namespace

// A task that must finish is never told to stop: it reads a flag nobody sets.
const std::atomic<bool>& TaskRun::CancelFlag() const {
    static const std::atomic<bool> never = false;
    return mustFinish_ ? never : cancel_;
}

// The window hears of the count at most every few tens of milliseconds, and one message is
// under way at a time, however fast the task counts.
void TaskRun::Report(std::int64_t count) {
    count_.store(count, std::memory_order_relaxed);
    const auto now = std::chrono::steady_clock::now();
    if (now - lastReport_ < kReportInterval) return;
    lastReport_ = now;
    if (!reportPosted_.exchange(true)) PostMessageW(replies_, kTaskProgress, number_, 0);
}

std::int64_t TaskRun::TakeCount() {
    reportPosted_ = false;
    return count_.load(std::memory_order_relaxed);
}

void TaskRun::RunPosted(Call& call) {
    try {
        call.run();
    } catch (const std::exception& error) {
        ReportException(&error);
    } catch (...) {
        ReportException(nullptr);
    }
}

bool TaskRun::Refused() const {
    return closed_ || (cancel_ && !mustFinish_);
}

void TaskRun::Queue(const std::shared_ptr<Call>& call) {
    calls_.push_back(call);
    PostMessageW(replies_, kTaskCalls, number_, 0);
}

// A refused call that the window's thread has not taken yet is taken back; one it runs
// already answers into a call nobody reads any more.
bool TaskRun::Ask(std::function<void()> run) {
    auto call = std::make_shared<Call>();
    call->run = std::move(run);
    call->asked = true;
    std::unique_lock lock(mutex_);
    if (Refused()) return false;
    Queue(call);
    answered_.wait(lock, [&] { return call->answered || Refused(); });
    if (!call->answered) {
        calls_.erase(std::remove(calls_.begin(), calls_.end(), call), calls_.end());
        return false;
    }
    if (call->error) std::rethrow_exception(call->error);
    return true;
}

void TaskRun::Post(std::function<void()> run) {
    auto call = std::make_shared<Call>();
    call->run = std::move(run);
    const std::lock_guard lock(mutex_);
    Queue(call);
}

void TaskRun::Cancel() {
    {
        const std::lock_guard lock(mutex_);
        cancel_ = true;
    }
    answered_.notify_all();
}

void TaskRun::Close() {
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        cancel_ = true;
    }
    answered_.notify_all();
}

// An asked call's failure goes back to the task that asked; a posted call's is reported
// like a failing command's, and the calls after it still run.
void TaskRun::RunCalls() {
    for (;;) {
        std::shared_ptr<Call> call;
        {
            const std::lock_guard lock(mutex_);
            if (calls_.empty()) return;
            call = std::move(calls_.front());
            calls_.pop_front();
        }
        if (!call->asked) {
            RunPosted(*call);
            continue;
        }
        try {
            call->run();
        } catch (...) {
            call->error = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            call->answered = true;
        }
        answered_.notify_all();
    }
}

}  // namespace tessera::ui::detail
