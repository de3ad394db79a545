#pragma once
// A display configuration: which monitors are connected (their identity keys), with their
// resolutions and places. A remembered set belongs to one configuration; its name is made
// from the configuration, so that the same monitors in the same arrangement find it again.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/desk/monitor_identity.h"
#include "core/geometry.h"

namespace tessera {

struct ConfiguredMonitor {
    std::wstring key;  // MonitorIdentity::key
    Rect bounds;       // screen coordinates
    friend bool operator==(const ConfiguredMonitor&, const ConfiguredMonitor&) = default;
};

class DisplayConfiguration {
public:
    DisplayConfiguration() = default;
    // In the monitor list's order.
    explicit DisplayConfiguration(std::vector<ConfiguredMonitor> monitors);
    static DisplayConfiguration Of(std::span<const MonitorIdentity> identities);

    const std::vector<ConfiguredMonitor>& Monitors() const { return monitors_; }
    bool Empty() const { return monitors_.empty(); }
    // The monitor with this key, or -1.
    int IndexOf(const std::wstring& key) const;
    // The monitor at the screen point (0, 0), or -1.
    int PrimaryIndex() const;

    // The same monitors at the same places and sizes, whatever the list's order.
    bool SameAs(const DisplayConfiguration& other) const { return Text() == other.Text(); }
    // "key@left,top,right,bottom" for each monitor, sorted by key, joined by "|".
    std::wstring Text() const;
    // Sixteen hexadecimal digits made from Text(): the name of the configuration's files.
    std::wstring Name() const;

private:
    std::vector<ConfiguredMonitor> monitors_;
};

// FNV-1a over UTF-16 code units: a stable, quick hash for names and checks (not secure).
std::uint64_t Fnv1a64(std::wstring_view text, std::uint64_t hash = 0xCBF29CE484222325ULL);

}  // namespace tessera
