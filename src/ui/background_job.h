#pragma once
// Work on a thread of its own for the window's thread. The work reports a count as it
// goes and its end; both reach the window's thread as posted messages, so the window keeps
// painting and answering meanwhile. Whatever the work produces belongs to the caller, who
// reads it after onDone or after Stop (the thread has ended then).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <thread>

#include "ui/message_only_window.h"

namespace tessera::ui {

class BackgroundJob {
public:
    class Context {
    public:
        bool Cancelled() const { return job_.cancel_.load(std::memory_order_relaxed); }
        // The count so far; the window hears of it at most every few tens of milliseconds.
        void Report(std::int64_t count);

    private:
        friend class BackgroundJob;
        Context(BackgroundJob& job, unsigned run) : job_(job), run_(run) {}
        BackgroundJob& job_;
        unsigned run_;
        std::chrono::steady_clock::time_point lastReport_{};
    };
    using Work = std::function<void(Context&)>;

    BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;
    ~BackgroundJob();  // Stop

    bool Running() const { return thread_.joinable(); }
    // Runs the work; onDone follows on the window's thread once it returned (not after a
    // Stop). An exception of the work is thrown again there, after onDone, and so reported
    // like a failing command's. Throws std::logic_error while a work is running.
    void Start(Work work, std::function<void()> onDone);
    // Asks the work to stop; it sees Cancelled() and returns at its next safe point.
    void Cancel() { cancel_ = true; }
    // Cancels and waits for the thread; onDone is not called for that work.
    void Stop();
    // The latest count, on the window's thread.
    std::function<void(std::int64_t)> onProgress;

private:
    void OnMessage(UINT message, WPARAM run);
    void Finish();

    std::thread thread_;
    std::atomic<bool> cancel_ = false;
    std::atomic<std::int64_t> count_ = 0;
    std::atomic<bool> reportPosted_ = false;
    std::function<void()> onDone_;
    std::exception_ptr error_;
    unsigned run_ = 0;  // replies of a stopped run are ignored
    MessageOnlyWindow replies_;
};

}  // namespace tessera::ui
