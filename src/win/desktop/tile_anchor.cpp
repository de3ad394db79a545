/*
 * Picks the corner the wallpaper is tiled from: a setting that ParseTileAnchor recognises wins,
 * otherwise the running Windows version decides.
 */
#include "win/desktop/tile_anchor.h"

#include "win/system/windows_version.h"

namespace tessera::win {

TileAnchor ChooseTileAnchor(std::wstring_view setting) {
    if (const auto chosen = ParseTileAnchor(setting)) return *chosen;
    const WindowsVersion version = GetWindowsVersion();
    return TileAnchorForVersion(version.major, version.minor);
}

}  // namespace tessera::win
