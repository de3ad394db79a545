#include "win/resident/full_screen.h"

namespace tessera::win {
namespace {

class ShellState : public UserNotificationState {
public:
    std::optional<QUERY_USER_NOTIFICATION_STATE> Query() override {
        QUERY_USER_NOTIFICATION_STATE state{};
        if (FAILED(SHQueryUserNotificationState(&state))) return std::nullopt;
        return state;
    }
};

}  // namespace

// The states in which the shell itself holds back its notifications for the user's screen.
// A locked session (QUNS_NOT_PRESENT) is no reason here: the lock has a rule of its own.
bool FullScreenProgramRuns() {
    static ShellState system;
    const auto state = Seam<UserNotificationState>::Current(system).Query();
    if (!state) return false;
    switch (*state) {
        case QUNS_BUSY:
        case QUNS_RUNNING_D3D_FULL_SCREEN:
        case QUNS_PRESENTATION_MODE:
        case QUNS_APP: return true;
        default: return false;
    }
}

}  // namespace tessera::win
