#include "core/codecs/png_codec.h"

#include <cstdlib>
#include <memory>

#include <spng.h>
#include <zlib.h>

#include "core/codecs/pixel_rows.h"

namespace tessera::codecs {
namespace {

// Text, colour profiles and other ancillary chunks: none of them is used, so a few
// megabytes are plenty; more is a decompression bomb.
constexpr std::size_t kMaxChunkBytes = std::size_t{8} << 20;
constexpr std::size_t kMaxChunkCache = std::size_t{32} << 20;

struct ContextDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

struct BufferDeleter {
    void operator()(void* buffer) const { std::free(buffer); }
};

DecodeStatus StatusOf(int error) {
    if (error == SPNG_ECHUNK_LIMITS || error == SPNG_EMEM || error == SPNG_EWIDTH ||
        error == SPNG_EHEIGHT || error == SPNG_EUSER_WIDTH || error == SPNG_EUSER_HEIGHT)
        return DecodeStatus::TooLarge;
    return DecodeStatus::Unreadable;
}

bool HasTransparency(spng_ctx* context, const spng_ihdr& header) {
    if (header.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
        header.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA)
        return true;
    spng_trns trns{};
    return spng_get_trns(context, &trns) == 0;
}

// Opaque pictures decode straight into the target's rows, which then turn from RGB to
// BGR while they are still in the cache. An interlaced picture visits each row once per
// pass, its pixels at their final places, so its rows are turned only at the end.
int DecodeOpaque(spng_ctx* context, const spng_ihdr& header, const Bgr24View& out) {
    const bool interlaced = header.interlace_method != SPNG_INTERLACE_NONE;
    int error = spng_decode_image(context, nullptr, 0, SPNG_FMT_RGB8, SPNG_DECODE_PROGRESSIVE);
    const std::size_t rowBytes = static_cast<std::size_t>(out.width) * 3;
    while (!error) {
        spng_row_info row{};
        error = spng_get_row_info(context, &row);
        if (error) break;
        std::uint8_t* target = out.Row(static_cast<std::int32_t>(row.row_num));
        error = spng_decode_row(context, target, rowBytes);
        if (!interlaced && (error == 0 || error == SPNG_EOI)) SwapRedBlue(target, out.width);
    }
    if (error != SPNG_EOI) return error;
    if (interlaced) {
        for (std::int32_t y = 0; y < out.height; ++y) SwapRedBlue(out.Row(y), out.width);
    }
    return 0;
}

// Transparent pictures go through RGBA: row by row, or whole when interlaced.
int DecodeTransparent(spng_ctx* context, const spng_ihdr& header, const Bgr24View& out,
                      Color background) {
    const std::size_t rowBytes = static_cast<std::size_t>(out.width) * 4;
    if (header.interlace_method != SPNG_INTERLACE_NONE) {
        std::vector<std::uint8_t> image(rowBytes * static_cast<std::size_t>(out.height));
        const int error = spng_decode_image(context, image.data(), image.size(), SPNG_FMT_RGBA8,
                                            SPNG_DECODE_TRNS);
        if (error) return error;
        for (std::int32_t y = 0; y < out.height; ++y)
            ComposeRgbaRow(image.data() + rowBytes * y, out.Row(y), out.width, background);
        return 0;
    }
    std::vector<std::uint8_t> rgba(rowBytes);
    int error = spng_decode_image(context, nullptr, 0, SPNG_FMT_RGBA8,
                                  SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
    for (std::int32_t y = 0; !error; ++y) {
        error = spng_decode_row(context, rgba.data(), rgba.size());
        if (error == 0 || error == SPNG_EOI)
            ComposeRgbaRow(rgba.data(), out.Row(y), out.width, background);
    }
    return error == SPNG_EOI ? 0 : error;
}

}  // namespace

DecodeStatus DecodePng(std::span<const std::uint8_t> file, const PixelAllocator& allocate,
                       const DecodeOptions& options, DecodeDetails& details) {
    Context context(spng_ctx_new(0));
    if (!context) return DecodeStatus::TooLarge;
    spng_ctx* png = context.get();
    const auto maxSide = static_cast<std::uint32_t>(options.limits.maxDimension);
    spng_set_image_limits(png, maxSide, maxSide);
    spng_set_chunk_limits(png, kMaxChunkBytes, kMaxChunkCache);
    if (spng_set_png_buffer(png, file.data(), file.size())) return DecodeStatus::Unreadable;
    spng_ihdr header{};
    if (const int error = spng_get_ihdr(png, &header)) return StatusOf(error);
    if (!SizeAllowed(header.width, header.height, options.limits)) return DecodeStatus::TooLarge;
    const bool transparent = HasTransparency(png, header);
    const Bgr24View out =
        allocate(static_cast<std::int32_t>(header.width), static_cast<std::int32_t>(header.height));
    const int error = transparent ? DecodeTransparent(png, header, out, options.background)
                                  : DecodeOpaque(png, header, out);
    if (error) return StatusOf(error);
    details.composedAlpha = transparent;
    return DecodeStatus::Decoded;
}

// Fast deflate over one filter: trying every filter on every row costs twice the time of
// the whole encode for well under a percent of the bytes, and a desktop-sized wallpaper (a
// slideshow's every change) is then saved in about half a second, in a fraction of the
// BMP's bytes.
std::optional<std::vector<std::uint8_t>> EncodePng(const Bgr24View& pixels) {
    if (pixels.Empty()) return std::nullopt;
    Context context(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!context) return std::nullopt;
    spng_ctx* png = context.get();
    spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(png, SPNG_IMG_COMPRESSION_LEVEL, 1);
    spng_set_option(png, SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_SUB);
    spng_set_option(png, SPNG_IMG_COMPRESSION_STRATEGY, Z_RLE);
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(pixels.width);
    header.height = static_cast<std::uint32_t>(pixels.height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    if (spng_set_ihdr(png, &header)) return std::nullopt;
    if (spng_encode_image(png, nullptr, 0, SPNG_FMT_PNG,
                          SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE))
        return std::nullopt;
    const std::size_t rowBytes = static_cast<std::size_t>(pixels.width) * 3;
    std::vector<std::uint8_t> rgb(rowBytes);
    int error = 0;
    for (std::int32_t y = 0; y < pixels.height && !error; ++y) {
        std::copy_n(pixels.Row(y), rowBytes, rgb.begin());
        SwapRedBlue(rgb.data(), pixels.width);
        error = spng_encode_row(png, rgb.data(), rowBytes);
    }
    if (error != SPNG_EOI) return std::nullopt;
    std::size_t size = 0;
    std::unique_ptr<void, BufferDeleter> buffer(spng_get_png_buffer(png, &size, &error));
    if (!buffer || error) return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(buffer.get());
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

}  // namespace tessera::codecs
