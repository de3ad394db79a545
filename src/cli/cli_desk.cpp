/*
 * Builds the physical desk for one run and the screen lines of the monitors command. RequestedDesk
 * reads the monitors' identities and loads the descriptions stored in the settings file. It lays
 * the command line's overrides over them by identity key, checks that places cover every monitor,
 * and assembles the desk. The overrides go only into this local store, and RequestedDesk never
 * saves it.
 */
#include "cli/cli_desk.h"

#include "cli/cli_settings.h"
#include "core/desk/millimetres.h"
#include "core/desk/physical_store.h"
#include "core/text/translation.h"
#include "win/desktop/monitor_identity.h"

namespace tessera::cli {
namespace {

PhysicalStore StoredDescriptions() {
    PhysicalStore store;
    store.Load(*ReadSettings());
    return store;
}

// Override indexes are zero-based here but shown one-based: index 2 with two monitors throws a
// message that names monitor 3 and a count of 2, after the option's name.
const MonitorIdentity& IdentityOf(int index, const std::vector<MonitorIdentity>& identities,
                                  const wchar_t* option) {
    if (index >= 0 && index < static_cast<int>(identities.size())) return identities[index];
    throw CliError(
        std::wstring(L"--") + option + L": " +
            Tr(L"モニター %1 はありません (モニターは %2 台です)", index + 1, identities.size()),
        kExitUsage);
}

}  // namespace

PhysicalDesk RequestedDesk(const DeskOverrides& overrides, const TMyScreen& screen) {
    const std::vector<MonitorIdentity> identities = win::ReadMonitorIdentities(screen);
    PhysicalStore store = StoredDescriptions();
    for (const auto& [index, size] : overrides.screens)
        store.SetScreen(IdentityOf(index, identities, L"screen-mm").key, size);
    for (const auto& [index, bezel] : overrides.bezels)
        store.SetBezel(IdentityOf(index, identities, L"bezel-mm").key, bezel);
    for (const auto& [index, place] : overrides.places)
        store.SetDesk(IdentityOf(index, identities, L"desk-mm").key, place);
    // This is checked only when some place was given. A monitor whose place is already stored
    // needs none on the command line.
    if (!overrides.places.empty() && !PlacesEveryMonitor(identities, store)) {
        throw CliError(L"--desk-mm: " + Tr(L"机上の位置はすべてのモニターに指定してください"),
                       kExitUsage);
    }
    return AssembleDesk(identities, store);
}

std::vector<std::wstring> DescribeScreens(const TMyScreen& screen) {
    std::vector<std::wstring> lines;
    for (const MonitorIdentity& identity : win::ReadMonitorIdentities(screen)) {
        const MmSize size = ReportedScreenSize(identity);
        // The label says EDID only when EDID reported a screen size; otherwise it marks the size
        // shown as estimated.
        const bool measured = identity.edid && identity.edid->screenSize;
        lines.push_back(L"  " +
                        Tr(L"識別子: %1  画面: %2 x %3 mm", identity.key, FormatMm(size.width),
                           FormatMm(size.height)) +
                        L" (" + (measured ? std::wstring(L"EDID") : Tr(L"推定")) + L")");
    }
    return lines;
}

}  // namespace tessera::cli
