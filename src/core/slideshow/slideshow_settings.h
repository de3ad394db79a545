#pragma once
// What the user chose for the slideshow: where the pictures come from, when they change, in
// which order, across which monitors and how each is drawn, and the resident's keys, icon and
// start at logon.
#include <cstdint>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/placement.h"
#include "core/slideshow/hotkey.h"
#include "core/slideshow/slideshow_values.h"

namespace tessera {

inline constexpr std::int64_t kDefaultInterval = 30 * 60;

struct SlideshowSettings {
    bool running = false;  // set up and not stopped
    // Folders (with their sub-folders) or list files; none: the selection page's list.
    std::vector<std::wstring> sources;
    std::int64_t every = kDefaultInterval;  // seconds; 0: only at the times of day
    std::vector<int> at;                    // minutes after midnight, ascending
    PictureOrder order = PictureOrder::Sequential;
    MonitorMode monitors = MonitorMode::Each;
    DisplayStyle style = DisplayStyle::Cover;
    ImagePosition position = ImagePosition::Default;
    Color background = kDesktopBackgroundRef;
    bool physical = false;  // the span mode lays the picture over the desk
    SlideshowHotkeys hotkeys{};
    bool startAtLogon = false;
    bool notificationIcon = true;
    friend bool operator==(const SlideshowSettings&, const SlideshowSettings&) = default;

    // Whether the pictures ever change by themselves.
    bool HasTimer() const { return every > 0 || !at.empty(); }
    const Hotkey& HotkeyFor(HotkeyAction action) const {
        return hotkeys[static_cast<std::size_t>(action)];
    }
};

}  // namespace tessera
