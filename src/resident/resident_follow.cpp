#include "resident/resident_follow.h"

#include "core/ini_file.h"
#include "core/sets/follow_options.h"
#include "win/desktop/monitors.h"

namespace tessera::resident {

// The follow's place among the writers is taken as it begins: a wallpaper set after that
// wins over it.
std::optional<win::FollowResult> FollowNow(const FollowRequest& request) {
    const win::PublishTicket ticket = win::PublishTicket::Take();
    TMyIniFile file(request.settingsFile, teAuto);
    if (request.when == win::FollowWhen::OnChange) {
        FollowOptions options;
        options.Load(file);
        if (!options.followMonitors) return std::nullopt;
    }
    win::FollowSettings settings = win::ReadFollowSettings(file);
    if (request.newMonitors) settings.newMonitors = *request.newMonitors;
    const TMyScreen screen(win::EnumerateMonitors);
    const win::SetFolder sets(win::SetFolder::BesideSettings(request.settingsFile));
    return win::FollowMonitors(sets, screen, settings, request.when, ticket, request.wait);
}

}  // namespace tessera::resident
