/*
 * Keeps the whole-desktop flag and the stored per-monitor descriptions together. Both are loaded
 * from and saved to one file, and the descriptions are matched to the screen's monitors by their
 * identities.
 */
#include "app/create/physical_settings.h"

#include "win/desktop/monitor_identity.h"

namespace tessera::app {
namespace {

constexpr wchar_t kOptionSection[] = L"WALLPAPERCREATE_Option";
constexpr wchar_t kPhysicalSpanKey[] = L"PhysicalSpan";

}  // namespace

void PhysicalSettings::Load(TMyIniFile& file) {
    // The current value is the default, so a file without the key leaves the flag as it was.
    onDesk_ = file.ReadBool(kOptionSection, kPhysicalSpanKey, onDesk_);
    store_.Load(file);
}

void PhysicalSettings::Save(TMyIniFile& file) const {
    file.WriteBool(kOptionSection, kPhysicalSpanKey, onDesk_);
    store_.Save(file);
}

PhysicalDesk PhysicalSettings::DeskOf(const TMyScreen& screen) const {
    return AssembleDesk(win::ReadMonitorIdentities(screen), store_);
}

PhysicalDesk PhysicalSettings::SpanDesk(const TMyScreen& screen) const {
    return onDesk_ ? DeskOf(screen) : PhysicalDesk{};
}

void PhysicalSettings::Remember(const TMyScreen& screen, const PhysicalDesk& desk) {
    const std::vector<MonitorIdentity> identities = win::ReadMonitorIdentities(screen);
    // Identities and desk entries pair by index up to the shorter list; extra entries on either
    // side are ignored.
    for (std::size_t i = 0; i < identities.size() && i < desk.size(); ++i)
        store_.Set(identities[i].key, desk[i]);
}

}  // namespace tessera::app
