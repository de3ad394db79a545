/*
 * Holds the connected monitors' keys and screen bounds in list order, and derives from them a text
 * that does not depend on that order. Of builds the list from monitor identities, and IndexOf and
 * PrimaryIndex search it front to back. Name hashes Text, so two configurations that are SameAs
 * also share a name.
 */
#include "core/sets/display_configuration.h"

#include <algorithm>

#include "core/sets/set_values.h"

namespace tessera {

DisplayConfiguration::DisplayConfiguration(std::vector<ConfiguredMonitor> monitors)
    : monitors_(std::move(monitors)) {}

DisplayConfiguration DisplayConfiguration::Of(std::span<const MonitorIdentity> identities) {
    std::vector<ConfiguredMonitor> monitors;
    for (const MonitorIdentity& identity : identities)
        monitors.push_back({.key = identity.key, .bounds = identity.bounds});
    return DisplayConfiguration(std::move(monitors));
}

int DisplayConfiguration::IndexOf(const std::wstring& key) const {
    for (std::size_t i = 0; i < monitors_.size(); ++i) {
        if (monitors_[i].key == key) return static_cast<int>(i);
    }
    return -1;
}

int DisplayConfiguration::PrimaryIndex() const {
    for (std::size_t i = 0; i < monitors_.size(); ++i) {
        if (monitors_[i].bounds.Contains({0, 0})) return static_cast<int>(i);
    }
    return -1;
}

// Sorted, so that the system listing the same monitors in another order changes nothing.
std::wstring DisplayConfiguration::Text() const {
    std::vector<std::wstring> parts;
    for (const ConfiguredMonitor& monitor : monitors_)
        parts.push_back(monitor.key + L"@" + RectText(monitor.bounds));
    std::sort(parts.begin(), parts.end());
    std::wstring text;
    // Separators go only between parts: parts "A@0,0,1920,1080" and "B@1920,0,3840,1080" give
    // "A@0,0,1920,1080|B@1920,0,3840,1080", and no monitors give an empty text.
    for (const std::wstring& part : parts) text += (text.empty() ? L"" : L"|") + part;
    return text;
}

std::wstring DisplayConfiguration::Name() const {
    return Hex64Text(Fnv1a64(Text()));
}

std::uint64_t Fnv1a64(std::wstring_view text, std::uint64_t hash) {
    for (wchar_t c : text) {
        const auto unit = static_cast<std::uint16_t>(c);
        // Each UTF-16 unit is hashed as two bytes, low byte first, so the result equals FNV-1a
        // over the text's little-endian bytes.
        hash = (hash ^ (unit & 0xFF)) * 0x100000001B3ULL;
        hash = (hash ^ (unit >> 8)) * 0x100000001B3ULL;
    }
    return hash;
}

}  // namespace tessera
