#pragma once
// The desktop-sized wallpaper image of a follow plan: each monitor's part read, filled,
// drawn from its recipe or coloured, in wallpaper-image coordinates of the screen.
#include <optional>
#include <span>

#include "core/screen.h"
#include "core/sets/follow_plan.h"
#include "win/imaging/bitmap.h"
#include "win/sets/set_folder.h"

namespace tessera::win {

// The image, or the index of a set whose part could not be read (damaged or missing).
struct FollowImage {
    Bitmap image;
    std::optional<std::size_t> damagedSet;
};

FollowImage MakeFollowImage(const FollowPlan& plan, std::span<const StoredSet> sets,
                            const SetFolder& folder, const TMyScreen& screen);

}  // namespace tessera::win
