#include "app/set/wallpaper_apply.h"

#include <optional>

#include "win/desktop/system_wallpaper.h"
#include "win/desktop/wallpaper_bmp.h"
#include "win/system/prompts.h"

namespace tessera::app {

// No image at all is registered as it is: the system then shows no wallpaper.
bool ApplyImageAsWallpaper(const std::wstring& image, DisplayStyle style, Color color,
                           const std::wstring& listFileName) {
    std::wstring failure;
    const std::optional<std::wstring> file =
        image.empty() ? image
                      : win::WallpaperBmpOf(image, color,
                                            win::ConvertedWallpaperFileName(listFileName), failure);
    if (!file) {
        win::ShowInfo(image + L"\r壁紙に設定できませんでした\r" + failure);
        return false;
    }
    return win::ApplyWallpaper(*file, style, color, 0, 0);
}

}  // namespace tessera::app
