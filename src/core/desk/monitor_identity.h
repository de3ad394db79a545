#pragma once
// Which monitor is which, across restarts and reconnection: the monitor's EDID (maker,
// model, serial), else its device interface, else the adapter output it hangs on, with its
// place and resolution. The key is what settings and remembered configurations use.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/desk/edid.h"
#include "core/geometry.h"

namespace tessera {

struct MonitorIdentity {
    std::wstring deviceName;     // the adapter output, "\\.\DISPLAY1"; empty when unknown
    std::wstring interfaceName;  // "\\?\DISPLAY#DEL4097#5&2e2fc8d9&0&UID4353#{...}"
    std::optional<EdidInfo> edid;
    Rect bounds;       // place and resolution, screen coordinates
    std::wstring key;  // stable, unique in its list: set by AssignIdentityKeys
};

// The registry key under HKEY_LOCAL_MACHINE that holds the monitor's "EDID" value, from its
// device interface name; nothing for a name of another shape.
std::optional<std::wstring> DeviceParametersKey(std::wstring_view interfaceName);

// The identity's own key: "EDID-DEL-4097-<serial>" from the EDID, else "PNP-<model>-<instance>"
// from the interface, else "OUTPUT-<output>"; empty when nothing is known. Made of
// letters, digits and "-_.&" only, so that it fits any settings key.
std::wstring BaseIdentityKey(const MonitorIdentity& identity);

// Sets every key: the base key, where two monitors share one (a model without serial
// numbers, twice) followed by "@" and their interface instance or output, and where that
// is still shared, or nothing is known, by "#" and the position in the list from 1.
void AssignIdentityKeys(std::vector<MonitorIdentity>& monitors);

}  // namespace tessera
