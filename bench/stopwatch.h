#pragma once
// Wall time, and the thread's processor time beside it: on a busy machine the second
// shows what the work itself costs.
#include <windows.h>

#include <chrono>

namespace tessera::bench {

inline double ThreadCpuSeconds() {
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    const auto ticks = [](FILETIME t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    return static_cast<double>(ticks(kernel) + ticks(user)) / 1e7;
}

class Stopwatch {
public:
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    double CpuSeconds() const { return ThreadCpuSeconds() - cpuStart_; }
    double Milliseconds() const { return Seconds() * 1000; }
    double CpuMilliseconds() const { return CpuSeconds() * 1000; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double cpuStart_ = ThreadCpuSeconds();
};

}  // namespace tessera::bench
