#include "win/desktop/monitor_identity.h"

#include <algorithm>

namespace tessera::win {
namespace {

std::wstring InterfaceOf(const std::vector<MonitorDevice>& devices) {
    const auto active = std::find_if(devices.begin(), devices.end(),
                                     [](const MonitorDevice& d) { return d.active; });
    if (active != devices.end()) return active->interfaceName;
    return devices.empty() ? std::wstring() : devices.front().interfaceName;
}

}  // namespace

// Each step may find nothing (Wine reports no EDID, a handle may be stale after a display
// change): the identity then rests on what was found before it.
MonitorIdentity ReadMonitorIdentity(const TMyMonitor& monitor, MonitorDeviceSource& devices) {
    MonitorIdentity identity;
    identity.bounds = monitor.BoundsRect();
    identity.deviceName = devices.OutputOf(monitor.Handle());
    if (identity.deviceName.empty()) return identity;
    identity.interfaceName = InterfaceOf(devices.MonitorsOn(identity.deviceName));
    const std::optional<std::wstring> key = DeviceParametersKey(identity.interfaceName);
    if (!key) return identity;
    if (const auto bytes = devices.ReadEdid(*key)) identity.edid = ParseEdid(*bytes);
    return identity;
}

std::vector<MonitorIdentity> ReadMonitorIdentities(const TMyScreen& screen) {
    MonitorDeviceSource& devices = CurrentMonitorDevices();
    std::vector<MonitorIdentity> identities;
    for (const TMyMonitor& monitor : screen.MonitorList())
        identities.push_back(ReadMonitorIdentity(monitor, devices));
    AssignIdentityKeys(identities);
    return identities;
}

}  // namespace tessera::win
