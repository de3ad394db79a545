#pragma once
// The wallpaper document of a slideshow step: what the publishing service draws, registers
// and remembers.
#include <string>
#include <vector>

#include "core/desk/physical_layout.h"
#include "core/screen.h"
#include "core/slideshow/slideshow_settings.h"
#include "core/wallpaper_document.h"

namespace tessera {

// Each monitor shows its picture (one per monitor, in the screen's order) in the settings'
// style, position and background, or the background alone where it has none. The mode
// "span" lays its one picture across the desktop, over the desk (`desk`, an entry per
// monitor) when the settings ask for it; the other modes draw the whole-desktop style as
// filling each monitor.
WallpaperDocument SlideshowDocument(const SlideshowSettings& settings,
                                    const std::vector<std::wstring>& pictures,
                                    const TMyScreen& screen, const PhysicalDesk& desk);

}  // namespace tessera
