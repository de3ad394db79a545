/*
 * Gives the monitor list that Show last set, and the device names that go with each monitor
 * handle.
 */
#include "support/monitor_rig.h"

namespace tessera::testing {

MonitorSource MonitorRig::Source() {
    // The source captures the rig and reads shown_ at each call, so it sees later Show calls. The
    // rig must outlive the source.
    return [this] {
        std::vector<TMyMonitor> monitors;
        for (const Shown& shown : shown_) monitors.emplace_back(shown.monitor, shown.bounds);
        return monitors;
    };
}

// Monitor 2 gives L"OUTPUT-DISPLAY2", and OutputOf gives it the output L"\\.\DISPLAY2".
std::wstring MonitorRig::KeyOf(MonitorHandle monitor) {
    return L"OUTPUT-DISPLAY" + std::to_wstring(monitor);
}

std::wstring MonitorRig::OutputOf(MonitorHandle monitor) {
    return L"\\\\.\\DISPLAY" + std::to_wstring(monitor);
}

}  // namespace tessera::testing
