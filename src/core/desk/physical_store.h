#pragma once
// The physical descriptions the user gave, per monitor identity, and the desk they make
// with what the monitors say of themselves. Each monitor's description is kept in the
// settings file in a section "PHYSICAL_<identity key>" with the keys ScreenWidth,
// ScreenHeight, BezelLeft, BezelTop, BezelRight, BezelBottom, DeskX and DeskY (millimetres).
#include <map>
#include <optional>
#include <span>
#include <string>

#include "core/desk/monitor_identity.h"
#include "core/desk/physical_layout.h"
#include "core/ini_file.h"

namespace tessera {

// What the user stored for one monitor; missing parts come from elsewhere.
struct StoredPhysical {
    std::optional<MmSize> screen;
    Bezel bezel;
    std::optional<MmPoint> desk;
    friend bool operator==(const StoredPhysical&, const StoredPhysical&) = default;
};

class PhysicalStore {
public:
    // Every "PHYSICAL_" section of the file; values that are no valid lengths are skipped.
    void Load(TMyIniFile& file);
    // Writes every description held (sections of monitors not seen now stay as they are).
    void Save(TMyIniFile& file) const;

    const StoredPhysical* Find(const std::wstring& key) const;
    void Set(const std::wstring& key, const PhysicalMonitor& monitor);
    // One part of a monitor's description; the other parts stay as stored.
    void SetScreen(const std::wstring& key, MmSize screen) { stored_[key].screen = screen; }
    void SetBezel(const std::wstring& key, const Bezel& bezel) { stored_[key].bezel = bezel; }
    void SetDesk(const std::wstring& key, MmPoint desk) { stored_[key].desk = desk; }
    bool Empty() const { return stored_.empty(); }

private:
    std::map<std::wstring, StoredPhysical> stored_;  // by identity key
};

// The desk of the monitors `identities` (their bounds in list order): each screen's size as
// stored, else as its EDID gives it (turned like its pixels), else nominal; the frames as
// stored; the positions as stored when every monitor has one, else the Windows arrangement.
PhysicalDesk AssembleDesk(std::span<const MonitorIdentity> identities, const PhysicalStore& store);
// Whether the store has a place for every monitor, so that AssembleDesk keeps the places.
bool PlacesEveryMonitor(std::span<const MonitorIdentity> identities, const PhysicalStore& store);

// The size a monitor has when nothing is stored: its EDID's, else nominal.
MmSize ReportedScreenSize(const MonitorIdentity& identity);

}  // namespace tessera
