#pragma once
// Whether a full-screen program (a game, a video) or a presentation has the screen: the
// slideshow then waits instead of making it stutter. Behind a seam, since what the shell
// reports cannot be staged in a test.
#include <windows.h>

#include <shellapi.h>

#include <optional>

#include "win/system/seam.h"

namespace tessera::win {

class UserNotificationState {
public:
    virtual ~UserNotificationState() = default;
    // The shell's answer; nothing when it gives none.
    virtual std::optional<QUERY_USER_NOTIFICATION_STATE> Query() = 0;
};

using ScopedUserNotificationState = Seam<UserNotificationState>::Scope;

bool FullScreenProgramRuns();

}  // namespace tessera::win
