#pragma once
// Monitors a test plugs in and out: each has a handle and an adapter output of its own, so
// that it keeps its identity ("OUTPUT-<name>") wherever and however large it is shown. The
// rig is the device source of the identities while it lives, and gives the monitor list
// of the moment to a TMyScreen.
#include <map>
#include <string>
#include <vector>

#include "core/screen.h"
#include "win/desktop/monitor_devices.h"

namespace tessera::testing {

class MonitorRig final : public win::MonitorDeviceSource {
public:
    struct Shown {
        MonitorHandle monitor;  // 1, 2, ...: the monitor "DISPLAY<n>"
        Rect bounds;
    };

    MonitorRig() : scope_(*this) {}

    // The monitors connected from now on, in the system's order.
    void Show(std::vector<Shown> monitors) { shown_ = std::move(monitors); }
    MonitorSource Source();
    // The identity key the monitor has.
    static std::wstring KeyOf(MonitorHandle monitor);

    std::wstring OutputOf(MonitorHandle monitor) override;
    std::vector<win::MonitorDevice> MonitorsOn(const std::wstring&) override { return {}; }
    std::optional<std::vector<std::uint8_t>> ReadEdid(const std::wstring&) override {
        return std::nullopt;
    }

private:
    std::vector<Shown> shown_;
    win::ScopedMonitorDevices scope_;
};

}  // namespace tessera::testing
