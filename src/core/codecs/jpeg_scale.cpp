#include "core/codecs/jpeg_scale.h"

#include <algorithm>
#include <cstdint>

namespace tessera::codecs {
namespace {

std::int32_t ScaledSide(std::int32_t side, int eighths) {
    return static_cast<std::int32_t>((std::int64_t{side} * eighths + 7) / 8);
}

}  // namespace

Size JpegScaledSize(Size full, int eighths) {
    return {ScaledSide(full.width, eighths), ScaledSide(full.height, eighths)};
}

int SmallestJpegScale(Size full, DisplayStyle style, const TMyScreen& screen) {
    const DisplayStyle normal = NormalizeStyle(style);
    if (normal == DisplayStyle::Center || normal == DisplayStyle::Tile) return 8;
    if (full.width < 1 || full.height < 1) return 8;
    Size needed{0, 0};
    for (const TMyMonitor& monitor : screen.MonitorList()) {
        const Size drawn = TargetSize(normal, full.width, full.height, monitor, screen);
        needed.width = std::max(needed.width, drawn.width);
        needed.height = std::max(needed.height, drawn.height);
    }
    for (int eighths = 1; eighths < 8; ++eighths) {
        const Size scaled = JpegScaledSize(full, eighths);
        if (scaled.width >= needed.width && scaled.height >= needed.height) return eighths;
    }
    return 8;
}

}  // namespace tessera::codecs
