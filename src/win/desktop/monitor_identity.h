#pragma once
// The identity of each monitor of a screen (core/desk/monitor_identity.h), read from the
// current monitor device source.
#include <vector>

#include "core/desk/monitor_identity.h"
#include "core/screen.h"
#include "win/desktop/monitor_devices.h"

namespace tessera::win {

// One monitor: its output, the first active monitor device on it (else the first), and
// that device's EDID. The key is left empty.
MonitorIdentity ReadMonitorIdentity(const TMyMonitor& monitor, MonitorDeviceSource& devices);

// Every monitor of the screen in list order, with unique keys.
std::vector<MonitorIdentity> ReadMonitorIdentities(const TMyScreen& screen);

}  // namespace tessera::win
