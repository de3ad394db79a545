/*
 * Claims the session's single resident; when another already holds it, asks that one to follow the
 * monitors (if this start follows) and tells the user. Otherwise it builds the system clock, time
 * zone and Resident and runs it.
 */
#include "resident/run_resident.h"

#include "core/text/translation.h"
#include "resident/resident_follow.h"
#include "win/resident/resident_client.h"
#include "win/resident/resident_instance.h"
#include "win/resident/system_time.h"

namespace tessera::resident {
namespace {

// How long asking the running resident may take, in milliseconds.
constexpr DWORD kAskMs = 10'000;

FollowFunction FollowOnChange(const std::wstring& settingsFile) {
    return [settingsFile](const std::atomic<bool>& cancel) {
        FollowNow({.settingsFile = settingsFile,
                   .when = win::FollowWhen::OnChange,
                   .wait = {.cancel = &cancel}});
    };
}

}  // namespace

int RunResident(const ResidentStart& start) {
    const auto instance = win::ResidentInstance::Claim();
    if (!instance) {
        if (start.options.follow) win::AskResident({L"follow"}, kAskMs);
        if (start.notice) start.notice(Tr(L"常駐プログラムはすでに動いています"));
        return 0;
    }
    SystemClock clock;
    const win::SystemTimeZone zone;
    Resident resident(start.options, clock, zone, RunSlideshowStep,
                      start.follow ? start.follow : FollowOnChange(start.options.settingsFile));
    resident.onNotice = start.notice;
    // onNotice is set before listening is signalled, so the first request's notices reach the
    // caller.
    instance->SignalListening();
    return resident.Run();
}

}  // namespace tessera::resident
