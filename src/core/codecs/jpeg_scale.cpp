#include "core/codecs/jpeg_scale.h"

#include <algorithm>
#include <cstdint>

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
    for (int eighths : kFastEighths) {
        const Size scaled = JpegScaledSize(full, eighths);
        if (scaled.width >= needed.width && scaled.height >= needed.height) return eighths;
    }
    return 8;
}

}  // namespace tessera::codecs
