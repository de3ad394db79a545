#pragma once
// Following the monitors as the resident does it while no slideshow runs, and as
// tessera-cli follow does it once: the remembered set of the monitors of the moment.
#include <atomic>
#include <optional>
#include <string>

#include "core/sets/follow_plan.h"
#include "win/sets/follow.h"
#include "win/sets/set_folder.h"

namespace tessera::resident {

struct FollowRequest {
    std::wstring settingsFile;  // tessera.ini; the sets lie beside it
    // What a monitor never seen shows; nothing: as the settings file says.
    std::optional<NewMonitorContent> newMonitors;
    win::FollowWhen when = win::FollowWhen::Always;
    win::LockWait wait;
};

// The settings file is read at each follow: the program's options may have changed since.
// OnChange follows only while the option "モニター構成が変わったら壁紙を合わせる" is on;
// nothing while it is off.
std::optional<win::FollowResult> FollowNow(const FollowRequest& request);

}  // namespace tessera::resident
