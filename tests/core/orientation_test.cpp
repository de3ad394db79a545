#include "core/codecs/orientation.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/codecs/jpeg_codec.h"
#include "core/image_fixtures.h"

namespace tessera::codecs {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::PixelAt;

// An Exif APP1 segment whose first directory holds a Make entry and the orientation (of
// type SHORT unless `type` says otherwise), in either byte order.
Bytes ExifSegment(int orientation, bool bigEndian, int type = 3) {
    auto put16 = [&](Bytes& out, int v) {
        const auto high = static_cast<std::uint8_t>(v >> 8), low = static_cast<std::uint8_t>(v);
        out.push_back(bigEndian ? high : low);
        out.push_back(bigEndian ? low : high);
    };
    auto put32 = [&](Bytes& out, std::uint32_t v) {
        if (bigEndian) {
            put16(out, static_cast<int>(v >> 16));
            put16(out, static_cast<int>(v & 0xFFFF));
        } else {
            put16(out, static_cast<int>(v & 0xFFFF));
            put16(out, static_cast<int>(v >> 16));
        }
    };
    Bytes tiff = bigEndian ? Bytes{'M', 'M'} : Bytes{'I', 'I'};
    put16(tiff, 42);
    put32(tiff, 8);
    put16(tiff, 2);                                                       // entries
    put16(tiff, 0x010F), put16(tiff, 2), put32(tiff, 4), put32(tiff, 0);  // Make, ignored
    put16(tiff, 0x0112), put16(tiff, type), put32(tiff, 1), put16(tiff, orientation),
        put16(tiff, 0);
    put32(tiff, 0);
    Bytes segment{0xFF, 0xE1};
    const std::size_t length = 2 + 6 + tiff.size();
    segment.push_back(static_cast<std::uint8_t>(length >> 8));
    segment.push_back(static_cast<std::uint8_t>(length));
    for (const char c : {'E', 'x', 'i', 'f', '\0', '\0'})
        segment.push_back(static_cast<std::uint8_t>(c));
    segment.insert(segment.end(), tiff.begin(), tiff.end());
    return segment;
}

// A JPEG file with the segment right after its start-of-image marker.
Bytes WithSegment(Bytes jpeg, const Bytes& segment) {
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
    return jpeg;
}

// 32 x 16: the left half red, the right half blue, the top-left 8 x 8 block green; large
// flat blocks survive JPEG coding.
Bytes MarkedJpeg() {
    PixelImage picture(32, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            std::uint8_t* p = picture.View().At(x, y);
            const bool green = x < 8 && y < 8;
            p[0] = !green && x >= 16 ? 255 : 0;
            p[1] = green ? 255 : 0;
            p[2] = !green && x < 16 ? 255 : 0;
        }
    }
    return *EncodeJpeg(picture.View(), 95);
}

// The strongest channel of a pixel: 'r', 'g' or 'b'.
char Hue(const Bgr24View& view, int x, int y) {
    const Color c = PixelAt(view, x, y);
    if (GreenOf(c) > 128) return 'g';
    return RedOf(c) > BlueOf(c) ? 'r' : 'b';
}

TEST(ExifOrientation, IsReadFromTheFirstDirectoryInEitherByteOrder) {
    const Bytes jpeg = MarkedJpeg();
    for (int orientation = 1; orientation <= 8; ++orientation) {
        EXPECT_EQ(JpegExifOrientation(WithSegment(jpeg, ExifSegment(orientation, false))).Exif(),
                  orientation);
        EXPECT_EQ(JpegExifOrientation(WithSegment(jpeg, ExifSegment(orientation, true))).Exif(),
                  orientation);
    }
    const Orientation upright = Orientation::Upright();
    EXPECT_EQ(JpegExifOrientation(jpeg), upright);
    EXPECT_EQ(JpegExifOrientation(WithSegment(jpeg, ExifSegment(9, false))), upright);
    EXPECT_EQ(JpegExifOrientation(WithSegment(jpeg, ExifSegment(0, false))), upright);
    EXPECT_EQ(JpegExifOrientation(WithSegment(jpeg, ExifSegment(6, false, 4))),
              upright);  // not SHORT
    // A file that ends inside the segment, and a directory offset past the segment's end.
    Bytes cut = WithSegment(jpeg, ExifSegment(6, false));
    cut.resize(24);
    EXPECT_EQ(JpegExifOrientation(cut), upright);
    Bytes astray = ExifSegment(6, false);
    astray[14] = astray[15] = 0xFF;  // the first directory's offset
    EXPECT_EQ(JpegExifOrientation(WithSegment(jpeg, astray)), upright);
    EXPECT_EQ(JpegExifOrientation({}), upright);
}

std::vector<int> Values(const PixelImage& image) {
    std::vector<int> values;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) values.push_back(image.View().At(x, y)[0]);
    }
    return values;
}

// A 3 x 2 picture holding the numbers 0..5 row by row, so that every turn shows.
PixelImage Numbered() {
    PixelImage image(3, 2);
    for (int i = 0; i < 6; ++i) image.View().At(i % 3, i / 3)[0] = static_cast<std::uint8_t>(i);
    return image;
}

PixelImage Turned(const PixelImage& from, Orientation orientation) {
    const Size size = OrientedSize({from.Width(), from.Height()}, orientation);
    PixelImage to(size.width, size.height);
    OrientPixels(from.View(), to.View(), orientation);
    return to;
}

// Each orientation under its name and its EXIF number: the numbers the turned picture
// shows row by row.
TEST(ExifOrientation, TurnsEveryOrientationUpright) {
    struct Case {
        Orientation orientation;
        int exif;
        Size size;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {Orientation::Upright(), 1, {3, 2}, {0, 1, 2, 3, 4, 5}},
        {Orientation::FlippedHorizontally(), 2, {3, 2}, {2, 1, 0, 5, 4, 3}},
        {Orientation::Turned180(), 3, {3, 2}, {5, 4, 3, 2, 1, 0}},
        {Orientation::FlippedVertically(), 4, {3, 2}, {3, 4, 5, 0, 1, 2}},
        {Orientation::Transposed(), 5, {2, 3}, {0, 3, 1, 4, 2, 5}},
        {Orientation::TurnedRight(), 6, {2, 3}, {3, 0, 4, 1, 5, 2}},
        {Orientation::Transversed(), 7, {2, 3}, {5, 2, 4, 1, 3, 0}},
        {Orientation::TurnedLeft(), 8, {2, 3}, {2, 5, 1, 4, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exif);
        EXPECT_EQ(c.orientation.Exif(), c.exif);
        EXPECT_EQ(Orientation::FromExif(c.exif), c.orientation);
        const PixelImage turned = Turned(Numbered(), c.orientation);
        EXPECT_EQ(Size(turned.Width(), turned.Height()), c.size);
        EXPECT_EQ(c.orientation.SwapsSides(), c.size.width == 2);
        EXPECT_EQ(Values(turned), c.shown);
    }
    EXPECT_EQ(Orientation(), Orientation::Upright());
    EXPECT_FALSE(Orientation::FromExif(0));
    EXPECT_FALSE(Orientation::FromExif(9));
}

// Every orientation followed by every other: the one orientation `Then` gives turns the
// picture as the two steps do.
TEST(ExifOrientation, ThenTurnsAsBothStepsDo) {
    const PixelImage picture = Numbered();
    for (int first = 1; first <= 8; ++first) {
        for (int then = 1; then <= 8; ++then) {
            SCOPED_TRACE(::testing::Message() << first << " then " << then);
            const Orientation a = *Orientation::FromExif(first);
            const Orientation b = *Orientation::FromExif(then);
            const PixelImage stepwise = Turned(Turned(picture, a), b);
            const PixelImage atOnce = Turned(picture, a.Then(b));
            EXPECT_EQ(atOnce.Width(), stepwise.Width());
            EXPECT_EQ(Values(atOnce), Values(stepwise));
        }
    }
}

// A photo stored sideways stands upright after decoding, at full size and reduced; the
// scale is chosen from the upright size.
TEST(ExifOrientation, JpegDecodingAppliesIt) {
    const Bytes jpeg = MarkedJpeg();
    struct Case {
        int orientation;
        Size size;
        char topLeft, bottomLeft, topRight;
    };
    const Case cases[] = {
        {3, {32, 16}, 'b', 'b', 'r'}, {6, {16, 32}, 'r', 'b', 'g'}, {8, {16, 32}, 'b', 'g', 'b'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        const Bytes file = WithSegment(jpeg, ExifSegment(c.orientation, c.orientation == 8));
        std::optional<PixelImage> image;
        ASSERT_TRUE(DecodeJpeg(file, AllocateInto(image)));
        ASSERT_EQ(Size(image->Width(), image->Height()), c.size);
        const Bgr24View v = image->View();
        EXPECT_EQ(Hue(v, 1, 1), c.topLeft);
        EXPECT_EQ(Hue(v, 1, v.height - 2), c.bottomLeft);
        EXPECT_EQ(Hue(v, v.width - 2, 1), c.topRight);

        Size asked;
        std::optional<PixelImage> half;
        std::vector<std::int32_t> reported;
        ASSERT_TRUE(DecodeJpegScaled(
            file,
            [&](std::int32_t w, std::int32_t h) {
                asked = {w, h};
                return 4;
            },
            AllocateInto(half), {},
            [&](std::int32_t rows) {
                reported.push_back(rows);
                return true;
            }));
        EXPECT_EQ(asked, c.size);
        EXPECT_EQ(Size(half->Width(), half->Height()), Size(c.size.width / 2, c.size.height / 2));
        EXPECT_EQ(reported, (std::vector<std::int32_t>{0, c.size.height / 2}));
    }
}

}  // namespace
}  // namespace tessera::codecs
