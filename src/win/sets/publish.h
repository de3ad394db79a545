#pragma once
// The one road to the desktop: the wallpaper written as a file, registered with the system
// and remembered as the set of the monitors it was made for, all under the set folder's
// lock. The creation page, the selection page, tessera-cli compose --set and set, and every
// follow of the monitors publish through here.
#include <optional>
#include <string>
#include <variant>

#include "core/color.h"
#include "core/geometry.h"
#include "core/placement.h"
#include "core/screen.h"
#include "core/tile_anchor.h"
#include "core/wallpaper_document.h"
#include "win/desktop/system_wallpaper.h"
#include "win/imaging/bitmap.h"
#include "win/sets/publish_ticket.h"
#include "win/sets/set_folder.h"

namespace tessera::win {

// The composed wallpaper image written at `path` as the file the system tiles from `anchor`;
// what lies in no monitor is `fill`.
struct FileImageTarget {
    std::wstring path;
    TileAnchor anchor = TileAnchor::Primary;
    Color fill = kDesktopBackgroundRef;
};

// A picture file shown by the system in a style, colour and origin. One that is no BMP is
// converted to `converted` first; an empty path registers no wallpaper. A window's publish
// only stores the colour and leaves it to the window's thread to show.
struct PictureTarget {
    std::wstring path;
    DisplayStyle style = DisplayStyle::Tile;
    Color color = kDesktopBackgroundRef;
    Point origin;
    std::wstring converted;
    ColorChange colorChange = ColorChange::Show;
};

using PublishTarget = std::variant<FileImageTarget, PictureTarget>;

struct PublishOptions {
    PublishTarget target;
    // Where the wallpaper is remembered as the set of its monitors; nowhere without it.
    std::optional<SetFolder> sets;
    // A follow's configuration: its wallpaper comes from the sets, so none is written; the
    // configuration counts as shown and the follow's files of the others go.
    std::wstring followed;
    PublishTicket ticket;  // taken when the writer started
    LockWait wait;         // its cancel flag is also read before anything is written
};

struct PublishResult {
    enum class Outcome {
        Published,       // registered: the desktop shows it
        Superseded,      // a writer that started later was first; nothing changed
        LockBusy,        // the lock stayed taken for the whole wait; nothing changed
        Cancelled,       // nothing changed
        WriteFailed,     // the file could not be written (or the picture converted)
        RegisterFailed,  // written, but the system did not take it
    };
    enum class Memory {
        NotAsked,    // no set to remember (no folder, or not the monitors of the moment)
        Remembered,  // the set is written and counts as shown
        Unwritten,   // the set folder could not be written; the wallpaper is set all the same
    };
    Outcome outcome = Outcome::Cancelled;
    Memory memory = Memory::NotAsked;
    std::wstring file;     // the file written (and, when published, registered)
    std::wstring failure;  // why a picture could not be converted
    // A background colour that was stored but is not shown yet (ColorChange::Store).
    std::optional<Color> colorToShow;
};

// Waits for the set folder's lock within `options.wait`, then publishes under it.
PublishResult Publish(const WallpaperDocument& document, const Bitmap& image,
                      const TMyScreen& screen, const PublishOptions& options);
// The same under a lock the caller holds: a follow reads the sets under it first.
PublishResult Publish(const SetFolderLock& held, const WallpaperDocument& document,
                      const Bitmap& image, const TMyScreen& screen, const PublishOptions& options);

// Why a writer that gave way or gave up waiting changed nothing, as a line for the user;
// empty for the other outcomes.
std::wstring RefusalReason(PublishResult::Outcome outcome);

}  // namespace tessera::win
