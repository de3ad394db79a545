/*
 * Answers the monitor device queries from the system: monitor info gives the output name, display
 * device enumeration gives the attached monitors, and the registry gives the EDID bytes.
 */
#include "win/desktop/monitor_devices.h"

#include <windows.h>

#include "win/desktop/registry.h"

namespace tessera::win {
namespace {

class SystemMonitorDevices final : public MonitorDeviceSource {
public:
    std::wstring OutputOf(MonitorHandle monitor) override {
        MONITORINFOEXW info{};
        info.cbSize = sizeof info;
        // A null handle or a failed query gives an empty output name.
        if (!monitor || !GetMonitorInfoW(reinterpret_cast<HMONITOR>(monitor), &info)) return {};
        return info.szDevice;
    }

    std::vector<MonitorDevice> MonitorsOn(const std::wstring& output) override {
        std::vector<MonitorDevice> devices;
        // Indices are asked in order until EnumDisplayDevicesW fails;
        // EDD_GET_DEVICE_INTERFACE_NAME makes DeviceID the interface name.
        for (DWORD i = 0;; ++i) {
            DISPLAY_DEVICEW device{};
            device.cb = sizeof device;
            if (!EnumDisplayDevicesW(output.c_str(), i, &device, EDD_GET_DEVICE_INTERFACE_NAME))
                return devices;
            devices.push_back({.interfaceName = device.DeviceID,
                               .active = (device.StateFlags & DISPLAY_DEVICE_ACTIVE) != 0});
        }
    }

    std::optional<std::vector<std::uint8_t>> ReadEdid(const std::wstring& key) override {
        return ReadRegBinary(HKEY_LOCAL_MACHINE, key, L"EDID");
    }
};

}  // namespace

MonitorDeviceSource& CurrentMonitorDevices() {
    // Created once, on the first call, and passed to Seam::Current, where a test scope can put its
    // own source in place.
    static SystemMonitorDevices system;
    return Seam<MonitorDeviceSource>::Current(system);
}

}  // namespace tessera::win
