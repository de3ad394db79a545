#pragma once
// Starting the resident: tessera-watch.exe (what the logon starts), tessera-cli watch and
// its alias follow --watch. One runs per user session; a second start asks the running one
// to follow the monitors too, when it was started for that, and ends.
#include <functional>
#include <string>

#include "resident/resident.h"

namespace tessera::resident {

struct ResidentStart {
    ResidentOptions options;
    // Lines for the user (the console of tessera-cli watch; the icon's balloon otherwise).
    std::function<void(const std::wstring&)> notice;
    // Following the monitors on the resident's worker; FollowNow on a change when empty.
    FollowFunction follow;
};

// Runs the resident until it ends; 0, also when another one runs already (told).
int RunResident(const ResidentStart& start);

}  // namespace tessera::resident
