#pragma once
// The monitors' physical descriptions and whether the whole-desktop style uses them: kept
// in the settings file (WALLPAPERCREATE_Option/PhysicalSpan and the PHYSICAL_ sections) and
// turned into the desk of the monitors of the moment.
#include "core/desk/physical_store.h"
#include "core/ini_file.h"
#include "core/screen.h"

namespace tessera::app {

class PhysicalSettings {
public:
    void Load(TMyIniFile& file);
    void Save(TMyIniFile& file) const;

    bool OnDesk() const { return onDesk_; }
    void SetOnDesk(bool on) { onDesk_ = on; }
    // The desk of the screen's monitors: as stored, measured or arranged by default.
    PhysicalDesk DeskOf(const TMyScreen& screen) const;
    // What the whole-desktop style draws on: the desk when it is used, else nothing.
    PhysicalDesk SpanDesk(const TMyScreen& screen) const;
    // Keeps the desk of the screen's monitors under their identities.
    void Remember(const TMyScreen& screen, const PhysicalDesk& desk);

private:
    PhysicalStore store_;
    bool onDesk_ = false;
};

}  // namespace tessera::app
