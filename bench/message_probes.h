#pragma once
// How long the window's thread goes without handling a message: another thread posts a
// probe every 2 ms to a message-only window of the window's thread, which notes when each
// is handled. The longest gap between two handled probes is what a user, or another
// program sending the window a message, waits at worst.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "ui/message_only_window.h"

namespace tessera::bench {

inline double NowMilliseconds() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class MessageProbes {
public:
    static constexpr UINT kProbe = WM_APP + 10;

    MessageProbes()
        : window_([this](UINT message, WPARAM, LPARAM) {
              if (message == kProbe) Handled();
          }) {}
    MessageProbes(const MessageProbes&) = delete;
    MessageProbes& operator=(const MessageProbes&) = delete;
    ~MessageProbes() {
        if (feeder_.joinable()) Stop();
    }

    void Start() {
        longestGap_ = longestWait_ = 0;
        last_ = NowMilliseconds();
        running_ = true;
        feeder_ = std::thread([this] {
            while (running_) {
                sent_ = NowMilliseconds();
                window_.Post(kProbe);
                Sleep(2);
            }
        });
    }
    // The gap still open at the stop counts: the thread may not have handled anything since.
    void Stop() {
        running_ = false;
        feeder_.join();
        longestGap_ = std::max(longestGap_, NowMilliseconds() - last_);
    }
    double LongestGap() const { return longestGap_; }
    double LongestWait() const { return longestWait_; }
    int HandledCount() const { return handled_; }

private:
    void Handled() {
        ++handled_;
        const double now = NowMilliseconds();
        longestGap_ = std::max(longestGap_, now - last_);
        longestWait_ = std::max(longestWait_, now - sent_.load());
        last_ = now;
    }

    ui::MessageOnlyWindow window_;
    std::thread feeder_;
    std::atomic<bool> running_ = false;
    std::atomic<double> sent_ = 0;
    double last_ = 0;
    double longestGap_ = 0;
    double longestWait_ = 0;
    int handled_ = 0;
};

}  // namespace tessera::bench
