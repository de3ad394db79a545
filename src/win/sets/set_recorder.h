#pragma once
// Remembering the wallpaper just set: the document, its monitors' parts and their
// configuration, written to the set folder (slowly: the parts are compressed).
#include <cstdint>
#include <optional>
#include <vector>

#include "core/pixels.h"
#include "core/screen.h"
#include "core/sets/wallpaper_set.h"
#include "core/wallpaper_document.h"
#include "win/imaging/bitmap.h"
#include "win/sets/set_folder.h"

namespace tessera::win {

// A set with its monitors' parts, seen in the image it was recorded from.
struct SetRecord {
    WallpaperSet set;
    std::vector<Bgr24View> parts;  // one per monitor, in the set's order
};

// A growing count for the sets' times: the system time in 100-nanosecond steps.
std::int64_t SetClockNow();

// The set of `document` with the parts of `image` (wallpaper-image coordinates of
// `screen`), which must outlive the record; `background` is the desktop's colour. Nothing
// when the screen is not the system's monitors of the moment (a display change not yet
// taken in), or when the image or the document is not of that screen.
std::optional<SetRecord> RecordSet(const WallpaperDocument& document, const Bitmap& image,
                                   const TMyScreen& screen, Color background);

// Writes the record's set as the one of its configuration, which counts as shown now. The
// caller holds the set folder's lock.
bool WriteSetRecord(const SetFolder& folder, const SetRecord& record);

}  // namespace tessera::win
