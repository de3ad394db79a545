#pragma once
// Following the monitors: the remembered set of the current display configuration, or one
// adapted from the remembered sets, laid out as the wallpaper file the system tiles and
// registered, without a question. The program, tessera-cli follow and the watcher share it.
#include <string>
#include <vector>

#include "core/desk/physical_store.h"
#include "core/ini_file.h"
#include "core/screen.h"
#include "core/sets/follow_plan.h"
#include "core/tile_anchor.h"
#include "win/sets/publish_ticket.h"
#include "win/sets/set_folder.h"

namespace tessera::win {

struct FollowSettings {
    NewMonitorContent newMonitors = NewMonitorContent::Background;
    TileAnchor anchor = TileAnchor::Primary;
    PhysicalStore physical;  // the desk for recipes laid over it
};

// What the settings file says: the new monitors' content, the creation page's tile anchor
// (else the system's) and the stored desk.
FollowSettings ReadFollowSettings(TMyIniFile& file);

struct FollowResult {
    enum class Outcome {
        Applied,       // the wallpaper file was registered
        AlreadyShown,  // the configuration's wallpaper was the last one shown
        Nothing,       // no set is remembered (or the screen has no monitors)
        Failed,        // the file could not be written or registered
        Cancelled,
        Superseded,  // a writer that started later set the wallpaper first
        LockBusy,    // another writer kept the set folder for the whole wait
    };
    Outcome outcome = Outcome::Nothing;
    bool exact = false;      // the set of this very configuration
    std::wstring wallpaper;  // the registered file
    // Damaged sets that were removed: lines for the user, each beginning with the file.
    std::vector<std::wstring> problems;
};

enum class FollowWhen {
    Always,    // tessera-cli follow: the user asks for it
    OnChange,  // only when another configuration was shown last
};

// Shows the wallpaper for the monitors of `screen`, as the writer of `ticket`, taken when
// the follow began. The cancel flag of `wait` is read while waiting for the set folder and
// between the steps; nothing is registered once it is set.
FollowResult FollowMonitors(const SetFolder& folder, const TMyScreen& screen,
                            const FollowSettings& settings, FollowWhen when,
                            const PublishTicket& ticket, const LockWait& wait = {});

}  // namespace tessera::win
