/*
 * Reads and writes the two follow choices in the settings section. Each read passes the field's
 * current value as its default.
 */
#include "core/sets/follow_options.h"

namespace tessera {
namespace {

constexpr wchar_t kFollowKey[] = L"FollowMonitors";
constexpr wchar_t kNewMonitorKey[] = L"NewMonitor";

}  // namespace

// A value other than 1 for the new monitors means the default.
void FollowOptions::Load(TMyIniFile& file) {
    followMonitors = file.ReadBool(kFollowSection, kFollowKey, followMonitors);
    newMonitors =
        file.ReadInteger(kFollowSection, kNewMonitorKey, static_cast<int>(newMonitors)) == 1
            ? NewMonitorContent::PrimaryRecipe
            : NewMonitorContent::Background;
}

void FollowOptions::Save(TMyIniFile& file) const {
    file.WriteBool(kFollowSection, kFollowKey, followMonitors);
    // The enum is stored as its underlying number, which Load maps back.
    file.WriteInteger(kFollowSection, kNewMonitorKey, static_cast<int>(newMonitors));
}

}  // namespace tessera
