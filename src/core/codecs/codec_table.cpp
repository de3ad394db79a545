/*
 * A fixed table of image formats, each with its extensions, a content recogniser and, for some, a
 * decoder and an encoder. Lookups by format, by content and by extension scan the table in order,
 * and DecodeImage runs a file through it: recognised by its first kSignatureBytes, then
 * Unrecognised when no entry matches, SystemOnly when the matching entry has no decoder, otherwise
 * whatever that decoder reports. The adapters turn the codecs' boolean results into DecodeStatus
 * and pass on the options each codec uses.
 */
#include "core/codecs/codec_table.h"

#include <algorithm>

#include "core/codecs/bmp_codec.h"
#include "core/codecs/gif_codec.h"
#include "core/codecs/jpeg_codec.h"
#include "core/codecs/png_codec.h"
#include "core/codecs/signatures.h"
#include "core/codecs/webp_codec.h"

namespace tessera::codecs {
namespace {

constexpr std::wstring_view kBmp[] = {L".bmp"};
constexpr std::wstring_view kGif[] = {L".gif"};
constexpr std::wstring_view kJpeg[] = {L".jpeg", L".jpg"};
constexpr std::wstring_view kPng[] = {L".png"};
constexpr std::wstring_view kTiff[] = {L".tif", L".tiff"};
constexpr std::wstring_view kWebP[] = {L".webp"};
constexpr std::wstring_view kIcon[] = {L".ico"};
constexpr std::wstring_view kHeif[] = {L".heic", L".heif"};
constexpr std::wstring_view kAvif[] = {L".avif"};
constexpr std::wstring_view kJpegXl[] = {L".jxl"};
constexpr std::wstring_view kJpegXr[] = {L".jxr", L".wdp", L".hdp"};

// These adapters report only Decoded or Unreadable, never any other status.
DecodeStatus StatusOf(bool decoded) {
    return decoded ? DecodeStatus::Decoded : DecodeStatus::Unreadable;
}

DecodeStatus DecodeBmpFile(std::span<const std::uint8_t> file, const PixelAllocator& allocate,
                           const DecodeOptions& options, DecodeDetails&) {
    return StatusOf(DecodeBmp(file, allocate, options.limits));
}

DecodeStatus DecodeGifFile(std::span<const std::uint8_t> file, const PixelAllocator& allocate,
                           const DecodeOptions& options, DecodeDetails& details) {
    // The GIF decoder is the only one here that fills in the details, with its transparent colour.
    return StatusOf(DecodeGif(file, allocate, options.limits, &details.transparentColor));
}

DecodeStatus DecodeJpegFile(std::span<const std::uint8_t> file, const PixelAllocator& allocate,
                            const DecodeOptions& options, DecodeDetails&) {
    return StatusOf(DecodeJpeg(file, allocate, options.limits));
}

std::optional<std::vector<std::uint8_t>> EncodeBmpFile(const Bgr24View& pixels,
                                                       const EncodeOptions&) {
    // An empty picture yields no file at all rather than a BMP made of headers alone.
    if (pixels.Empty()) return std::nullopt;
    return EncodeBmp24(pixels);
}

std::optional<std::vector<std::uint8_t>> EncodeGifFile(const Bgr24View& pixels,
                                                       const EncodeOptions& options) {
    return EncodeGif(pixels, options.transparentColor);
}

std::optional<std::vector<std::uint8_t>> EncodeJpegFile(const Bgr24View& pixels,
                                                        const EncodeOptions& options) {
    return EncodeJpeg(pixels, options.jpegQuality);
}

std::optional<std::vector<std::uint8_t>> EncodePngFile(const Bgr24View& pixels,
                                                       const EncodeOptions&) {
    return EncodePng(pixels);
}

// The order of the dialogs' filter entries. The formats without a decoder here are
// read by the system's codecs where the system has one.
const Codec kCodecs[] = {
    {.format = ImageFormat::Bmp,
     .name = L"BMP",
     .extensions = kBmp,
     .recognise = LooksLikeBmp,
     .decode = DecodeBmpFile,
     .encode = EncodeBmpFile,
     .fileName = BmpFileName,
     .saveExtension = L".bmp"},
    {.format = ImageFormat::Gif,
     .name = L"GIF",
     .extensions = kGif,
     .recognise = LooksLikeGif,
     .decode = DecodeGifFile,
     .encode = EncodeGifFile,
     .fileName = GifFileName,
     .saveExtension = L".gif"},
    {.format = ImageFormat::Jpeg,
     .name = L"JPEG",
     .extensions = kJpeg,
     .recognise = LooksLikeJpeg,
     .decode = DecodeJpegFile,
     .encode = EncodeJpegFile,
     .fileName = JpegFileName,
     .saveExtension = L".jpg"},
    {.format = ImageFormat::Png,
     .name = L"PNG",
     .extensions = kPng,
     .recognise = LooksLikePng,
     .decode = DecodePng,
     .encode = EncodePngFile,
     .fileName = PngFileName,
     .saveExtension = L".png"},
    {.format = ImageFormat::Tiff, .name = L"TIFF", .extensions = kTiff, .recognise = LooksLikeTiff},
    {.format = ImageFormat::WebP,
     .name = L"WebP",
     .extensions = kWebP,
     .recognise = LooksLikeWebP,
     .decode = DecodeWebP},
    {.format = ImageFormat::Icon, .name = L"ICO", .extensions = kIcon, .recognise = LooksLikeIcon},
    {.format = ImageFormat::Heif, .name = L"HEIF", .extensions = kHeif, .recognise = LooksLikeHeif},
    {.format = ImageFormat::Avif, .name = L"AVIF", .extensions = kAvif, .recognise = LooksLikeAvif},
    {.format = ImageFormat::JpegXl,
     .name = L"JPEG XL",
     .extensions = kJpegXl,
     .recognise = LooksLikeJpegXl},
    {.format = ImageFormat::JpegXr,
     .name = L"JPEG XR",
     .extensions = kJpegXr,
     .recognise = LooksLikeJpegXr},
};

}  // namespace

// The span covers every entry in the table's order, which is also the order of the dialogs'
// filters.
std::span<const Codec> Codecs() {
    return kCodecs;
}

// The format must have an entry in the table; the result is a reference, not an optional.
const Codec& CodecOf(ImageFormat format) {
    return *std::find_if(std::begin(kCodecs), std::end(kCodecs),
                         [format](const Codec& codec) { return codec.format == format; });
}

// The first entry whose recogniser accepts the bytes wins, so the table's order decides when two
// recognisers would both accept.
const Codec* CodecOfContent(std::span<const std::uint8_t> head) {
    for (const Codec& codec : kCodecs) {
        if (codec.recognise(head)) return &codec;
    }
    return nullptr;
}

// The extension from LowerExtension is compared with the entries' lists, which are lowercase with
// a leading dot; an empty extension matches nothing.
const Codec* CodecOfExtension(std::wstring_view path) {
    const std::wstring extension = LowerExtension(path);
    if (extension.empty()) return nullptr;
    for (const Codec& codec : kCodecs) {
        if (std::find(codec.extensions.begin(), codec.extensions.end(), extension) !=
            codec.extensions.end())
            return &codec;
    }
    return nullptr;
}

// Extensions become semicolon-separated wildcards: {".jpeg", ".jpg"} gives "*.jpeg;*.jpg".
std::wstring FilterPatterns(std::span<const std::wstring> extensions) {
    std::wstring patterns;
    for (const std::wstring& extension : extensions) {
        if (!patterns.empty()) patterns += L';';
        patterns += L'*' + extension;
    }
    return patterns;
}

// The name with its patterns, e.g. "JPEG (*.jpeg;*.jpg)".
std::wstring FilterCaption(std::wstring_view name, std::span<const std::wstring> extensions) {
    return std::wstring(name) + L" (" + FilterPatterns(extensions) + L")";
}

// A copy as owning strings, for callers that need std::wstring rather than views into the table.
std::vector<std::wstring> ExtensionsOf(const Codec& codec) {
    return {codec.extensions.begin(), codec.extensions.end()};
}

DecodeResult DecodeImage(std::span<const std::uint8_t> file, const PixelAllocator& allocate,
                         const DecodeOptions& options) {
    // Only the first kSignatureBytes go to the recognisers; a shorter file is passed whole.
    DecodeResult result{DecodeStatus::Unrecognised,
                        CodecOfContent(file.first(std::min(file.size(), kSignatureBytes))),
                        {}};
    if (!result.codec) return result;
    // Entries such as TIFF and HEIF are recognised but have no decoder here, so they report
    // SystemOnly with their codec set.
    if (!result.codec->decode) {
        result.status = DecodeStatus::SystemOnly;
        return result;
    }
    // The decoder sees the whole file and fills in the result's details itself.
    result.status = result.codec->decode(file, allocate, options, result.details);
    return result;
}

}  // namespace tessera::codecs
