#pragma once
// What the system says about the monitor devices behind the monitor handles: the adapter
// output a monitor hangs on, the monitor devices attached to that output with their device
// interface names, and the EDID stored in the registry for a device. Behind a seam, so that
// tests can give recorded devices and EDID bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "win/system/seam.h"

namespace tessera::win {

struct MonitorDevice {
    std::wstring interfaceName;  // "\\?\DISPLAY#DEL4097#5&2e2fc8d9&0&UID4353#{...}"
    bool active = false;         // shows the desktop now
};

class MonitorDeviceSource {
public:
    virtual ~MonitorDeviceSource() = default;
    // The adapter output of a monitor handle ("\\.\DISPLAY1"); empty when unknown.
    virtual std::wstring OutputOf(MonitorHandle monitor) = 0;
    // The monitor devices attached to an output, in the system's order.
    virtual std::vector<MonitorDevice> MonitorsOn(const std::wstring& output) = 0;
    // The "EDID" value of a key under HKEY_LOCAL_MACHINE; nothing when there is none.
    virtual std::optional<std::vector<std::uint8_t>> ReadEdid(const std::wstring& key) = 0;
};

MonitorDeviceSource& CurrentMonitorDevices();
using ScopedMonitorDevices = Seam<MonitorDeviceSource>::Scope;

}  // namespace tessera::win
