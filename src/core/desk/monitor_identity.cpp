/*
 * Derives text keys for monitors that stay the same between runs and are unique within a list, and
 * builds the registry path of a monitor's device parameters. Interface names are split on "#"
 * after the "\\?\" prefix, and only the four-part shape is used, both by DeviceParametersKey and
 * by the fallbacks of BaseIdentityKey; EDID fields take precedence when present.
 * AssignIdentityKeys makes three passes over the list: base keys, then an "@" suffix where a key
 * is shared, then "#" and the 1-based position where a key is still shared or empty, counting the
 * keys again between passes.
 */
#include "core/desk/monitor_identity.h"

#include <cwchar>
#include <map>

namespace tessera {
namespace {

constexpr std::wstring_view kInterfacePrefix = L"\\\\?\\";
constexpr std::wstring_view kOutputPrefix = L"\\\\.\\";

// The interface name's parts between "#": enumerator, model, instance, interface class.
std::vector<std::wstring_view> InterfaceParts(std::wstring_view name) {
    if (!name.starts_with(kInterfacePrefix)) return {};
    name.remove_prefix(kInterfacePrefix.size());
    std::vector<std::wstring_view> parts;
    for (;;) {
        const std::size_t at = name.find(L'#');
        parts.push_back(name.substr(0, at));
        if (at == std::wstring_view::npos) break;
        name.remove_prefix(at + 1);
    }
    return parts;
}

// A part that could climb out of its registry key, or name none, is refused.
bool UsablePart(std::wstring_view part) {
    // Backslashes and the dot names are refused because DeviceParametersKey joins the parts into a
    // registry path.
    return !part.empty() && part.find(L'\\') == std::wstring_view::npos && part != L"." &&
           part != L"..";
}

wchar_t KeyCharacter(wchar_t c) {
    const bool plain = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') ||
                       (c >= L'0' && c <= L'9') || c == L'-' || c == L'_' || c == L'.' || c == L'&';
    return plain ? c : L'_';
}

// Every other character, spaces included, becomes '_', so different texts can map to one key;
// AssignIdentityKeys later separates such collisions.
std::wstring KeyText(std::wstring_view text) {
    std::wstring key;
    for (wchar_t c : text) key.push_back(KeyCharacter(c));
    return key;
}

std::wstring Hex(unsigned value, int digits) {
    wchar_t text[16];
    // %0*X takes its width from digits: 255 at 4 digits gives "00FF".
    std::swprintf(text, 16, L"%0*X", digits, value);
    return text;
}

std::wstring EdidKey(const EdidInfo& edid) {
    std::wstring key = L"EDID-" + KeyText(edid.manufacturer) + L"-" + Hex(edid.productCode, 4);
    // The serial-number descriptor wins over the numeric serial; with neither, every monitor of
    // one model gets the same key.
    if (!edid.serialText.empty()) return key + L"-" + KeyText(edid.serialText);
    if (edid.serialNumber != 0) return key + L"-" + Hex(edid.serialNumber, 8);
    return key;
}

// What tells two monitors of one model apart on this computer: the connector's instance.
std::wstring Distinction(const MonitorIdentity& identity) {
    const std::vector<std::wstring_view> parts = InterfaceParts(identity.interfaceName);
    // Part 2 is the connector instance; without the four-part shape, the output name with its
    // "\\.\" prefix removed stands in.
    if (parts.size() == 4 && UsablePart(parts[2])) return KeyText(parts[2]);
    std::wstring_view output = identity.deviceName;
    if (output.starts_with(kOutputPrefix)) output.remove_prefix(kOutputPrefix.size());
    return KeyText(output);
}

}  // namespace

std::optional<std::wstring> DeviceParametersKey(std::wstring_view interfaceName) {
    const std::vector<std::wstring_view> parts = InterfaceParts(interfaceName);
    if (parts.size() != 4) return std::nullopt;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!UsablePart(parts[i])) return std::nullopt;
    }
    return L"SYSTEM\\CurrentControlSet\\Enum\\" + std::wstring(parts[0]) + L"\\" +
           std::wstring(parts[1]) + L"\\" + std::wstring(parts[2]) + L"\\Device Parameters";
}

std::wstring BaseIdentityKey(const MonitorIdentity& identity) {
    if (identity.edid) return EdidKey(*identity.edid);
    const std::vector<std::wstring_view> parts = InterfaceParts(identity.interfaceName);
    if (parts.size() == 4 && UsablePart(parts[1]) && UsablePart(parts[2]))
        return L"PNP-" + KeyText(parts[1]) + L"-" + KeyText(parts[2]);
    std::wstring_view output = identity.deviceName;
    if (output.starts_with(kOutputPrefix)) output.remove_prefix(kOutputPrefix.size());
    if (!output.empty()) return L"OUTPUT-" + KeyText(output);
    return {};
}

void AssignIdentityKeys(std::vector<MonitorIdentity>& monitors) {
    const auto countKeys = [&monitors] {
        std::map<std::wstring, int> counts;
        for (const MonitorIdentity& m : monitors) ++counts[m.key];
        return counts;
    };
    for (MonitorIdentity& m : monitors) m.key = BaseIdentityKey(m);
    std::map<std::wstring, int> counts = countKeys();
    for (MonitorIdentity& m : monitors) {
        const std::wstring distinction = Distinction(m);
        // Both monitors of a shared key get the suffix; an empty key or an empty distinction is
        // left for the next pass.
        if (counts[m.key] > 1 && !m.key.empty() && !distinction.empty())
            m.key += L"@" + distinction;
    }
    counts = countKeys();
    // Counts are taken again because keys whose distinctions were empty or equal are still shared;
    // i + 1 then separates them, and a third monitor with an empty key becomes "MONITOR#3".
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        MonitorIdentity& m = monitors[i];
        if (counts[m.key] > 1 || m.key.empty())
            m.key += (m.key.empty() ? L"MONITOR#" : L"#") + std::to_wstring(i + 1);
    }
}

}  // namespace tessera
