#include "core/codecs/jpeg_scale.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/desk/physical_span.h"

namespace tessera::codecs {
namespace {

// libjpeg-turbo has SIMD code for the inverse DCT at 8/8, 4/8 and 2/8 (1/8 takes only the
// DC coefficient); the other scales run plain C and decode slower than the whole picture
// does (a 24-megapixel photo on two cores: 6/8 0.168 s, 7/8 0.219 s, 8/8 0.153 s). They
// also ring more at hard edges.
constexpr int kFastEighths[] = {1, 2, 4};

std::int32_t ScaledSide(std::int32_t side, int eighths) {
    return static_cast<std::int32_t>((std::int64_t{side} * eighths + 7) / 8);
}

// On the desk every monitor draws the picture at a size of its own.
std::vector<Size> DrawnSizes(Size full, const WallpaperParams& params, const TMyScreen& screen) {
    std::vector<Size> sizes;
    if (UsesDesk(params)) {
        for (const Rect& target : PhysicalSpanTargets(full, params, screen))
            sizes.push_back({target.Width(), target.Height()});
        return sizes;
    }
    for (const TMyMonitor& monitor : screen.MonitorList())
        sizes.push_back(TargetSize(params.Style, full.width, full.height, monitor, screen));
    return sizes;
}

}  // namespace

Size JpegScaledSize(Size full, int eighths) {
    return {ScaledSide(full.width, eighths), ScaledSide(full.height, eighths)};
}

int JpegScaleFor(Size full, Size wanted) {
    for (int eighths : kFastEighths) {
        const Size scaled = JpegScaledSize(full, eighths);
        if (scaled.width >= wanted.width && scaled.height >= wanted.height) return eighths;
    }
    return 8;
}

int SmallestJpegScale(Size full, const WallpaperParams& params, const TMyScreen& screen) {
    const DisplayStyle normal = NormalizeStyle(params.Style);
    if (normal == DisplayStyle::Center || normal == DisplayStyle::Tile) return 8;
    if (full.width < 1 || full.height < 1) return 8;
    Size needed{0, 0};
    for (const Size drawn : DrawnSizes(full, params, screen)) {
        needed.width = std::max(needed.width, drawn.width);
        needed.height = std::max(needed.height, drawn.height);
    }
    return JpegScaleFor(full, needed);
}

}  // namespace tessera::codecs
