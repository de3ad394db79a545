#pragma once
// The user's choices about following the monitors, kept in the settings file in the section
// "WALLPAPERFOLLOW_Option": FollowMonitors (1: the desktop is made again after a display
// change, the default) and NewMonitor (0: a monitor never seen shows the set's background
// colour, the default; 1: the primary monitor's wallpaper).
#include "core/ini_file.h"
#include "core/sets/follow_plan.h"

namespace tessera {

inline constexpr wchar_t kFollowSection[] = L"WALLPAPERFOLLOW_Option";

struct FollowOptions {
    bool followMonitors = true;
    NewMonitorContent newMonitors = NewMonitorContent::Background;

    void Load(TMyIniFile& file);
    void Save(TMyIniFile& file) const;
};

}  // namespace tessera
