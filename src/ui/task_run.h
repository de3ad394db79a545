#pragma once
// One run of a task: what its thread and the window's thread share while it runs, and
// nothing beyond it. Every run gets a state of its own, so a run that ends cannot touch
// the next one's cancel flag, count or calls. Internal to the task runner.
#include <windows.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tessera::ui::detail {

// The messages a run posts to its runner's window; wParam is the run's number.
inline constexpr UINT kTaskProgress = WM_APP + 1;
inline constexpr UINT kTaskCalls = WM_APP + 2;
inline constexpr UINT kTaskDone = WM_APP + 3;

class TaskRun {
public:
    TaskRun(HWND replies, unsigned number, bool mustFinish)
        : replies_(replies), number_(number), mustFinish_(mustFinish) {}
    TaskRun(const TaskRun&) = delete;
    TaskRun& operator=(const TaskRun&) = delete;

    unsigned Number() const { return number_; }

    // The task's side.
    bool Cancelled() const { return CancelFlag().load(std::memory_order_relaxed); }
    const std::atomic<bool>& CancelFlag() const;
    void Report(std::int64_t count);
    // Runs the call on the window's thread and waits for it; false at once, without its
    // answer, once the run is cancelled or closed.
    bool Ask(std::function<void()> call);
    void Post(std::function<void()> call);
    // The task has returned: the completion may follow.
    void Finished() { PostMessageW(replies_, kTaskDone, number_, 0); }

    // The window's side.
    void Cancel();
    // The owner stops: the run is cancelled (unless it must finish) and nothing waits for
    // the window's thread any more.
    void Close();
    // The calls that wait, in the order they came.
    void RunCalls();
    // The latest count; the next report posts again.
    std::int64_t TakeCount();

    std::thread thread;
    // On the window's thread once the run has ended.
    std::function<void()> complete;

private:
    struct Call {
        std::function<void()> run;
        bool asked = false;
        bool answered = false;
        std::exception_ptr error;
    };
    bool Refused() const;  // under the lock
    void Queue(const std::shared_ptr<Call>& call);
    static void RunPosted(Call& call);

    const HWND replies_;
    const unsigned number_;
    const bool mustFinish_;
    std::atomic<bool> cancel_ = false;
    std::atomic<std::int64_t> count_ = 0;
    std::atomic<bool> reportPosted_ = false;
    std::chrono::steady_clock::time_point lastReport_{};  // the task's thread only
    std::mutex mutex_;
    std::condition_variable answered_;
    bool closed_ = false;
    std::deque<std::shared_ptr<Call>> calls_;
};

}  // namespace tessera::ui::detail
