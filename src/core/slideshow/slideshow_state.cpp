/*
 * Maps a monitor to its lane's picture, lane 0 outside per-monitor modes; out of range gives an
 * empty string.
 */
#include "core/slideshow/slideshow_state.h"

namespace tessera {

const std::wstring& SlideshowState::ShownOn(int index, MonitorMode mode) const {
    static const std::wstring none;
    const std::size_t lane = IsPerMonitor(mode) ? static_cast<std::size_t>(index) : 0;
    return index >= 0 && lane < shown.size() ? shown[lane] : none;
}

}  // namespace tessera
