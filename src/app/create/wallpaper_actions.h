#pragma once
// Saving and registering the creation page's images: the wallpaper file the system tiles,
// the source image of a tab and its monitor image, whole or one monitor's part.
#include <functional>
#include <string>

#include "app/create/image_page.h"
#include "app/follow/monitor_follow.h"
#include "core/screen.h"
#include "core/tile_anchor.h"
#include "ui/long_work.h"
#include "ui/serial_task_queue.h"
#include "win/desktop/wallpaper_image.h"
#include "win/dialogs/file_dialog.h"
#include "win/imaging/bitmap.h"

namespace tessera::app {

// The title a command gives its dialog: the caption up to its first "(".
std::wstring DialogTitleOf(const std::wstring& caption);
// The name a source image is saved under with the chosen filter entry.
std::wstring SourceSaveName(const std::wstring& name, int filterIndex);
// Monitor k's part of a monitor image; a copy of the whole image for k < 0.
win::Bitmap MonitorImagePart(const win::Bitmap& monitorImage, int k, const TMyScreen& screen);

struct WallpaperFileTarget {
    const TMyScreen& screen;
    TileAnchor anchor;
    const std::function<void(const std::wstring&)>& onWritten;
};
// Asks for a name and saves the wallpaper image there as the file the system tiles, on
// the queue's thread from a copy; a failure is told when the file has been tried.
void SaveWallpaperFile(win::TMySaveFileDialog& dialog, const win::Bitmap& wallpaper,
                       const WallpaperFileTarget& target, ui::SerialTaskQueue& writer);
// Asks for a name and publishes the wallpaper there: written as that file, registered and
// remembered on the publisher's thread; failures are told once the window is idle.
void SetWallpaperFile(win::TMySaveFileDialog& dialog, const win::WallpaperImage& wallpaper,
                      const WallpaperFileTarget& target, MonitorFollow& publisher,
                      ui::LongWork& work);
void SaveSourceImage(win::TMySaveFileDialog& dialog, const TApp_TOOLWallpaperChild& page);
// Saves monitor k's part of the monitor image, or all of it for k < 0.
void SaveMonitorImage(win::TMySaveFileDialog& dialog, const win::Bitmap& monitorImage, int k,
                      const TMyScreen& screen);

}  // namespace tessera::app
