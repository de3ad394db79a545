#pragma once
// One step of the slideshow as a pure function: from the settings, the state, the pool and
// the monitors of the moment, the picture each monitor shows next and the state after it.
// Nothing here touches a file or the desktop; the caller shows the pictures and stores the
// state.
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/slideshow/picture_draw.h"
#include "core/slideshow/random_source.h"
#include "core/slideshow/slideshow_settings.h"
#include "core/slideshow/slideshow_state.h"

namespace tessera {

struct SlideshowRequest {
    enum class Kind {
        Show,      // fill what shows nothing (the start, other monitors); nothing else moves
        Next,      // the timer's tick or the command "next"
        Previous,  // back through the history
    };
    Kind kind = Kind::Next;
    int monitor = -1;  // with Next or Previous: that monitor alone (per-monitor modes only)
};

struct SlideshowContext {
    SlideshowTime now = 0;
    RandomSource& random;
    ShowableTest showable;
};

struct SlideshowPlan {
    enum class Outcome {
        Changed,          // at least one monitor shows another picture
        Unchanged,        // everything stays as it is
        NoHistory,        // "previous" found nothing to go back to
        EmptyPool,        // the sources hold no picture
        NothingShowable,  // no picture of the sources can be read
        NotPerMonitor,    // a monitor was named in a mode that shows one picture for all
        NoSuchMonitor,    // the monitor named is not there
    };
    Outcome outcome = Outcome::Unchanged;
    std::vector<std::wstring> pictures;  // per monitor; empty: only the background
    std::vector<std::wstring> skipped;   // found unshowable by this plan, in that order
    SlideshowState state;
};

// `pool` is the sources' pictures in their natural order, each once; `monitors` the screen
// rectangles in enumeration order.
SlideshowPlan PlanSlideshow(const SlideshowSettings& settings, SlideshowState state,
                            const std::vector<std::wstring>& pool,
                            const std::vector<Rect>& monitors, const SlideshowRequest& request,
                            const SlideshowContext& context);

}  // namespace tessera
