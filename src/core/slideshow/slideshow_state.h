#pragma once
// Where the slideshow stands: what each lane shows, how it got there (the history that
// "previous" walks back and "next" walks forward again), what the order draws next, and the
// time of the last change. A lane is one monitor in the modes with a picture per monitor,
// else the one picture all monitors share.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/slideshow/slideshow_values.h"

namespace tessera {

// One lane's step: it showed `before`, then `after`.
struct LaneStep {
    int lane = 0;
    std::wstring before;
    std::wstring after;
    friend bool operator==(const LaneStep&, const LaneStep&) = default;
};
// What one tick or command changed: a step per lane it changed.
using SlideshowChange = std::vector<LaneStep>;

inline constexpr std::size_t kHistoryChanges = 100;  // per direction
inline constexpr std::size_t kSkippedKept = 20;
inline constexpr std::size_t kMaxLanes = 64;

struct SlideshowState {
    // The monitors the lanes were planned for (screen rectangles, enumeration order).
    std::vector<Rect> monitors;
    std::vector<std::wstring> shown;  // per lane; empty: nothing yet
    // Changes in the order they happened, oldest first; "previous" undoes from the end.
    std::vector<SlideshowChange> back;
    // Changes undone, the next to redo last.
    std::vector<SlideshowChange> forward;
    // The shuffled pictures still to show in this round, in draw order.
    std::vector<std::wstring> bag;
    // The sequential order goes on after the picture it drew last.
    std::wstring sequenceLast;
    int turn = 0;                  // the lane the mode "one" changes next
    SlideshowTime lastChange = 0;  // 0: never
    bool paused = false;
    SlideshowTime pausedAt = 0;
    std::vector<std::wstring> skipped;  // pictures found unreadable lately, newest last
    friend bool operator==(const SlideshowState&, const SlideshowState&) = default;

    // The picture monitor `index` shows under `mode`; empty when none.
    const std::wstring& ShownOn(int index, MonitorMode mode) const;
};

}  // namespace tessera
