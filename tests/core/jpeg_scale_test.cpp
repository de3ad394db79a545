// Reduced JPEG decoding for composing: the scale chosen per style and layout, and how
// little the composed pixels of styles 2-5 differ from composing the full-size decode.
#include "core/codecs/jpeg_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <vector>

#include "core/codecs/jpeg_codec.h"
#include "core/compose.h"

namespace tessera::codecs {
namespace {

TEST(JpegScale, TheSmallestScaleThatStillFillsEveryMonitor) {
    const TMyScreen fourK({{0, 0, 3840, 2160}, {-3840, 0, 0, 2160}, {3840, 0, 5760, 1080}});
    const TMyScreen laptop({{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}});
    struct Case {
        Size full;
        DisplayStyle style;
        const TMyScreen& screen;
        int eighths;
    } const cases[] = {
        // Cover on 3840 x 2160 draws 3840 x 2560: 4/8 gives only 3000 x 2000.
        {{6000, 4000}, DisplayStyle::Cover, fourK, 8},
        {{12000, 8000}, DisplayStyle::Contain, fourK, 4},  // 3240 x 2160 from 6000 x 4000
        {{6000, 4000}, DisplayStyle::Stretch, laptop, 4},  // 2/8 gives 1500 x 1000
        {{6000, 4000}, DisplayStyle::Cover, laptop, 4},    // 1920 x 1280, 1536 x 1024
        {{6000, 4000}, DisplayStyle::Span, laptop, 8},     // 3200 x 2133 over the desktop
        {{16000, 9000}, DisplayStyle::Span, laptop, 2},    // 3200 x 1800: 4000 x 2250
        {{24000, 16000}, DisplayStyle::Stretch, laptop, 1},
        {{1000, 700}, DisplayStyle::Cover, laptop, 8},    // enlarged: never reduced
        {{6000, 4000}, DisplayStyle::Center, laptop, 8},  // drawn at its own size
        {{6000, 4000}, DisplayStyle::Tile, laptop, 8},
        {{6000, 4000}, static_cast<DisplayStyle>(9), laptop, 8},  // counts as Center
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SmallestJpegScale(c.full, {.Style = c.style}, c.screen), c.eighths)
            << c.full.width << " x " << c.full.height << " style " << static_cast<int>(c.style);
    }
    EXPECT_EQ(JpegScaledSize({6001, 4001}, 6), (Size{4501, 3001}));  // rounded up, as libjpeg
}

TEST(JpegScale, DecodesAtThePickedScaleAndTellsThePickerTheFullSize) {
    PixelImage picture(203, 101);
    const auto file = EncodeJpeg(picture.View(), 80);
    ASSERT_TRUE(file);
    for (int eighths : {1, 3, 5, 8}) {
        Size seen;
        std::optional<PixelImage> image;
        const auto pick = [&](std::int32_t width, std::int32_t height) {
            seen = {width, height};
            return eighths;
        };
        ASSERT_TRUE(DecodeJpegScaled(*file, pick, AllocateInto(image)));
        EXPECT_EQ(seen, (Size{203, 101}));
        EXPECT_EQ((Size{image->Width(), image->Height()}), JpegScaledSize({203, 101}, eighths));
    }
}

// Pictures a camera or a screenshot gives: smooth gradients, sensor grain, hard edges and
// fine detail (thin lines, text-like strokes).
PixelImage Photo(int width, int height, int kind) {
    PixelImage image(width, height);
    std::uint32_t noise = 2463534242u + static_cast<std::uint32_t>(kind);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* p = image.View().Row(y);
        for (int x = 0; x < width; ++x, p += 3) {
            noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
            const int grain = static_cast<int>(noise % 17) - 8;
            const bool ground = y > height * 3 / 5 + (x * 7 / width) * 9;
            const bool stroke = kind == 2 && (x / 3 + y / 11) % 9 == 0;
            int b = ground ? 60 + (x * 13 + y * 7) % 40 : 230 - y * 120 / height;
            int g = ground ? 110 + (x ^ y) % 50 : 190 - y * 90 / height;
            int r = ground ? 70 + (x * y / 64) % 30 : 120 + x * 80 / width;
            if (stroke) b = g = r = 20;
            if (kind == 1)
                r = std::abs(x - width / 2) + std::abs(y - height / 2) < height / 3 ? 240 : r;
            p[0] = static_cast<std::uint8_t>(std::clamp(b + grain, 0, 255));
            p[1] = static_cast<std::uint8_t>(std::clamp(g + grain, 0, 255));
            p[2] = static_cast<std::uint8_t>(std::clamp(r + grain, 0, 255));
        }
    }
    return image;
}

struct Difference {
    int maximum = 0;
    double mean = 0;
};

// Per channel, over the pixels of every monitor.
Difference Compare(const PixelImage& a, const PixelImage& b, const TMyScreen& screen) {
    Difference difference;
    double total = 0;
    std::int64_t count = 0;
    for (const TMyMonitor& monitor : screen.MonitorList()) {
        const Rect part = ScreenToWallpaperImage(monitor.BoundsRect(), screen);
        for (std::int32_t y = part.top; y < part.bottom; ++y) {
            const std::uint8_t* p = a.View().At(part.left, y);
            const std::uint8_t* q = b.View().At(part.left, y);
            for (std::int32_t i = 0; i < part.Width() * 3; ++i) {
                const int d = std::abs(p[i] - q[i]);
                difference.maximum = std::max(difference.maximum, d);
                total += d;
                ++count;
            }
        }
    }
    difference.mean = total / static_cast<double>(count);
    return difference;
}

PixelImage Compose(const Bgr24View& source, Size placed, DisplayStyle style,
                   const TMyScreen& screen) {
    PixelImage composed(screen.DesktopWidth(), screen.DesktopHeight());
    DrawMonitors(composed.View(), source, placed,
                 {.Style = style, .BackgroundColor = MakeRgb(10, 20, 30)}, screen);
    return composed;
}

// The bound, per channel over every monitor's pixels: on photographs at most 32 anywhere
// and 1.5 on average; on line art (dark strokes three pixels wide, as text in a
// screenshot) at most 72 and 3.0 on average, where the library's scaled inverse DCT rings
// at the hard edges that area averaging keeps flat. The pictures are reduced at 1/4 and
// 1/2 on these layouts.
TEST(JpegScale, ComposedPixelsStayWithinTheBoundOfTheFullSizeDecode) {
    const TMyScreen sideBySide({{0, 0, 640, 360}, {-512, 0, 0, 384}});
    const TMyScreen portraitAbove({{0, 0, 400, 300}, {50, -500, 350, 0}});
    struct Picture {
        int width, height, kind;
        int maximum;
        double mean;
    } const pictures[] = {
        {2400, 1600, 0, 32, 1.5}, {1600, 2400, 1, 32, 1.5}, {3000, 1000, 2, 72, 3.0}};
    std::set<int> scalesUsed;
    for (const Picture& picture : pictures) {
        Difference worst;
        const auto file = EncodeJpeg(Photo(picture.width, picture.height, picture.kind).View(), 90);
        ASSERT_TRUE(file);
        std::optional<PixelImage> full;
        ASSERT_TRUE(DecodeJpeg(*file, AllocateInto(full)));
        const Size fullSize{full->Width(), full->Height()};
        for (const TMyScreen* screen : {&sideBySide, &portraitAbove}) {
            for (DisplayStyle style : {DisplayStyle::Stretch, DisplayStyle::Contain,
                                       DisplayStyle::Cover, DisplayStyle::Span}) {
                const int eighths = SmallestJpegScale(fullSize, {.Style = style}, *screen);
                scalesUsed.insert(eighths);
                std::optional<PixelImage> reduced;
                ASSERT_TRUE(DecodeJpegScaled(
                    *file, [&](std::int32_t, std::int32_t) { return eighths; },
                    AllocateInto(reduced)));
                const Difference d =
                    Compare(Compose(full->View(), fullSize, style, *screen),
                            Compose(reduced->View(), fullSize, style, *screen), *screen);
                EXPECT_LE(d.maximum, picture.maximum);
                EXPECT_LE(d.mean, picture.mean);
                worst.maximum = std::max(worst.maximum, d.maximum);
                worst.mean = std::max(worst.mean, d.mean);
            }
        }
        std::printf("picture %d: largest difference %d, largest mean %.3f\n", picture.kind,
                    worst.maximum, worst.mean);
    }
    EXPECT_EQ(scalesUsed, (std::set<int>{2, 4, 8}));
}

}  // namespace
}  // namespace tessera::codecs
