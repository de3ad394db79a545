/*
 * Runs a job's work on a thread of its own and relays progress and completion to the window's
 * thread as messages posted to a message-only window. Each Start takes a new run number that
 * travels with every message. Stop and Finish advance that number, so messages left over from an
 * ended run are dropped. Progress is throttled twice: by time in Report, and by reportPosted_,
 * which lets only one progress message be in flight.
 */
#include "ui/background_job.h"

#include <stdexcept>
#include <utility>

namespace tessera::ui {
namespace {

constexpr UINT kProgress = WM_APP + 1;
constexpr UINT kDone = WM_APP + 2;
constexpr auto kReportInterval = std::chrono::milliseconds(50);

}  // namespace

void BackgroundJob::Context::Report(std::int64_t count) {
    job_.count_.store(count, std::memory_order_relaxed);
    const auto now = std::chrono::steady_clock::now();
    // The count is stored before this check, so the window always reads the latest count even when
    // no message is posted.
    if (now - lastReport_ < kReportInterval) return;
    lastReport_ = now;
    // No new message is posted until OnMessage clears the flag for the previous one.
    if (!job_.reportPosted_.exchange(true)) job_.replies_.Post(kProgress, run_);
}

BackgroundJob::BackgroundJob()
    : replies_([this](UINT message, WPARAM run, LPARAM) { OnMessage(message, run); }) {}

BackgroundJob::~BackgroundJob() {
    Stop();
}

void BackgroundJob::Start(Work work, std::function<void()> onDone) {
    if (Running()) throw std::logic_error("a background job is already running");
    cancel_ = false;
    count_ = 0;
    reportPosted_ = false;
    error_ = nullptr;
    onDone_ = std::move(onDone);
    const unsigned run = ++run_;
    thread_ = std::thread([this, run, work = std::move(work)] {
        Context context(*this, run);
        try {
            work(context);
        } catch (...) {
            error_ = std::current_exception();  // read after the join
        }
        replies_.Post(kDone, run);
    });
}

void BackgroundJob::Stop() {
    if (!Running()) return;
    cancel_ = true;
    thread_.join();
    // A done message the ended thread already posted now carries an old run number and is ignored.
    ++run_;
    onDone_ = nullptr;
}

void BackgroundJob::OnMessage(UINT message, WPARAM run) {
    // Drops messages from a run that Stop or Finish already ended.
    if (run != run_) return;
    if (message == kProgress) {
        reportPosted_ = false;
        if (onProgress) onProgress(count_.load(std::memory_order_relaxed));
    } else if (message == kDone) {
        Finish();
    }
}

void BackgroundJob::Finish() {
    // The thread posts its done message as its last act, so this join waits only for the thread to
    // exit.
    if (thread_.joinable()) thread_.join();
    ++run_;
    if (auto done = std::move(onDone_)) done();
    // The error is cleared before it is thrown, so the same failure is never thrown twice.
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

}  // namespace tessera::ui
