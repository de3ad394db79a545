/*
 * Turns a freshly set wallpaper into a record for the set folder. RecordSet checks that the
 * document, the image and the screen all describe the monitors of this moment, remembers the
 * document under the configuration read from the monitors' identities, and cuts one view per
 * monitor out of the image. WriteSetRecord then writes the set with those parts and marks its
 * configuration as shown.
 */
#include "win/sets/set_recorder.h"

#include <windows.h>

#include "core/compose.h"
#include "win/desktop/monitor_identity.h"

namespace tessera::win {
namespace {

// The monitors as the screen's own source gives them now: a screen read before a display
// change that was not taken in yet has other rectangles (and stale handles).
bool IsCurrent(const TMyScreen& screen) {
    // A copy is refreshed so that the caller's screen stays as it was; the counts are compared
    // first so the index loop stays within both monitor lists.
    TMyScreen now = screen;
    now.Refresh();
    if (now.MonitorCount() != screen.MonitorCount()) return false;
    for (int i = 0; i < now.MonitorCount(); ++i) {
        if (now.Monitors(i).BoundsRect() != screen.Monitors(i).BoundsRect()) return false;
    }
    return true;
}

}  // namespace

std::int64_t SetClockNow() {
    // FILETIME splits the 64-bit count into two 32-bit halves: high shifted left by 32 and OR'd
    // with low rebuilds it, so high 1 and low 5 give 4294967301.
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return static_cast<std::int64_t>((std::uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime);
}

std::optional<SetRecord> RecordSet(const WallpaperDocument& document, const Bitmap& image,
                                   const TMyScreen& screen, Color background) {
    if (screen.MonitorCount() < 1 || document.MonitorCount() != screen.MonitorCount() ||
        image.Width() != screen.DesktopWidth() || image.Height() != screen.DesktopHeight() ||
        image.Format() != PixelFormat::Bgr24 || !IsCurrent(screen))
        return std::nullopt;
    const auto configuration = DisplayConfiguration::Of(ReadMonitorIdentities(screen));
    SetRecord record{.set = RememberDocument(document, configuration, background, SetClockNow())};
    // GDI may still hold batched drawing into the bitmap; flushing first makes its pixels final
    // before the parts are taken from them.
    GdiFlush();
    for (const TMyMonitor& monitor : screen.MonitorList()) {
        record.parts.push_back(
            SubView(image.Pixels(), ScreenToWallpaperImage(monitor.BoundsRect(), screen)));
    }
    return record;
}

bool WriteSetRecord(const SetFolder& folder, const SetRecord& record) {
    // The && stops after a failed Write, so a configuration whose set was not written is never
    // marked as shown.
    return folder.Write(record.set, record.parts) &&
           folder.SetApplied(record.set.Configuration().Name());
}

}  // namespace tessera::win
