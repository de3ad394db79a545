/*
 * Decodes WebP into 24-bit BGR rows and composes any transparency onto a background colour.
 * DecodeWebP reads the header's features, checks their size against the limits and records whether
 * alpha was composed. Animations go to DecodeFirstFrame, which composes only the first frame's
 * canvas. Stills go to DecodeStill, which decodes opaque pictures straight into the target and
 * transparent ones through a BGRA buffer.
 */
#include "core/codecs/webp_codec.h"

#include <memory>
#include <vector>

#include <webp/decode.h>
#include <webp/demux.h>

#include "core/codecs/pixel_rows.h"

namespace tessera::codecs {
namespace {

// Lets unique_ptr delete the animation decoder on every return path.
struct AnimationDeleter {
    void operator()(WebPAnimDecoder* decoder) const { WebPAnimDecoderDelete(decoder); }
};

// The BGRA buffer is packed, with rows width * 4 bytes apart, while each output row is reached
// through out.Row.
void ComposeBgraImage(const std::uint8_t* bgra, const Bgr24View& out, Color background) {
    const std::size_t rowBytes = static_cast<std::size_t>(out.width) * 4;
    for (std::int32_t y = 0; y < out.height; ++y)
        ComposeBgraRow(bgra + rowBytes * y, out.Row(y), out.width, background);
}

// The first frame drawn on the animation's canvas, which starts transparent.
DecodeStatus DecodeFirstFrame(std::span<const std::uint8_t> file, const PixelAllocator& allocate,
                              Color background) {
    const WebPData data{file.data(), file.size()};
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options)) return DecodeStatus::Unreadable;
    options.color_mode = MODE_BGRA;
    options.use_threads = 0;
    std::unique_ptr<WebPAnimDecoder, AnimationDeleter> decoder(WebPAnimDecoderNew(&data, &options));
    WebPAnimInfo info{};
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info)) return DecodeStatus::Unreadable;
    std::uint8_t* canvas = nullptr;
    int timestamp = 0;
    // The canvas pointer belongs to the decoder, so it is composed before the decoder is deleted
    // on return.
    if (!WebPAnimDecoderGetNext(decoder.get(), &canvas, &timestamp))
        return DecodeStatus::Unreadable;
    // Allocating only after the first frame has decoded means a failure leaves nothing allocated.
    const Bgr24View out = allocate(static_cast<std::int32_t>(info.canvas_width),
                                   static_cast<std::int32_t>(info.canvas_height));
    ComposeBgraImage(canvas, out, background);
    return DecodeStatus::Decoded;
}

// An opaque picture is decoded straight into the target's rows.
DecodeStatus DecodeStill(std::span<const std::uint8_t> file, const PixelAllocator& allocate,
                         const WebPBitstreamFeatures& features, Color background) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return DecodeStatus::Unreadable;
    const Bgr24View out = allocate(features.width, features.height);
    std::vector<std::uint8_t> bgra;
    WebPRGBABuffer& target = config.output.u.RGBA;
    // Makes libwebp write into the buffer set below rather than into memory of its own.
    config.output.is_external_memory = 1;
    if (features.has_alpha) {
        bgra.resize(static_cast<std::size_t>(out.width) * 4 * static_cast<std::size_t>(out.height));
        config.output.colorspace = MODE_BGRA;
        target = {bgra.data(), out.width * 4, bgra.size()};
    } else {
        config.output.colorspace = MODE_BGR;
        // An opaque picture's target is out's own rows, whose stride and height bound what the
        // library may write.
        target = {out.data, static_cast<int>(out.stride),
                  static_cast<std::size_t>(out.stride) * static_cast<std::size_t>(out.height)};
    }
    const VP8StatusCode status = WebPDecode(file.data(), file.size(), &config);
    // Called whatever the status, before the status is checked.
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) return DecodeStatus::Unreadable;
    if (features.has_alpha) ComposeBgraImage(bgra.data(), out, background);
    return DecodeStatus::Decoded;
}

}  // namespace

// The header's size is checked before anything of the picture's size is allocated; the
// canvas of an animation is the size the header gives.
DecodeStatus DecodeWebP(std::span<const std::uint8_t> file, const PixelAllocator& allocate,
                        const DecodeOptions& options, DecodeDetails& details) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(file.data(), file.size(), &features) != VP8_STATUS_OK)
        return DecodeStatus::Unreadable;
    if (!SizeAllowed(features.width, features.height, options.limits))
        return DecodeStatus::TooLarge;
    // An animation counts as composed even without alpha, because its canvas starts transparent.
    details.composedAlpha = features.has_alpha || features.has_animation;
    if (features.has_animation) {
        // The library keeps two canvases of four bytes a pixel beside the picture.
        DecodeLimits animation = options.limits;
        // A limit of 300 MB becomes 100 MB, so a picture passes only with room left for those
        // canvases.
        animation.maxDecodedBytes /= 3;
        if (!SizeAllowed(features.width, features.height, animation)) return DecodeStatus::TooLarge;
        return DecodeFirstFrame(file, allocate, options.background);
    }
    return DecodeStill(file, allocate, features, options.background);
}

}  // namespace tessera::codecs
