/*
 * Decodes image bytes into a Bitmap: the codec table's decoders run first, and the system's codecs
 * handle content the table leaves. Icon files are loaded again from their path. DecodeImageBytes
 * recognises the format from the leading bytes and runs Decode into a scratch bitmap through
 * BitmapAllocator. It then maps the codec status to a LoadStatus, and only then moves the result
 * into the caller's bitmap with its brush colour and transparency.
 */
#include "win/imaging/image_decode.h"

#include <exception>

#include "core/codecs/codec_table.h"
#include "win/imaging/image_files.h"
#include "win/imaging/system_decoder.h"

namespace tessera::win {
namespace {

using codecs::DecodeStatus;

// SystemOnly and NoDecoder both report that no decoder could read the format. A value outside the
// enumeration falls through to Unreadable.
LoadStatus LoadStatusOf(DecodeStatus status) {
    switch (status) {
        case DecodeStatus::Decoded: return LoadStatus::Loaded;
        case DecodeStatus::Unrecognised: return LoadStatus::Unrecognised;
        case DecodeStatus::SystemOnly:
        case DecodeStatus::NoDecoder: return LoadStatus::NoDecoder;
        case DecodeStatus::Unreadable: return LoadStatus::Unreadable;
        case DecodeStatus::TooLarge: return LoadStatus::TooLarge;
    }
    return LoadStatus::Unreadable;
}

// A format the table does not decode (or does not know) goes to the system's codecs,
// which recognise the content themselves. Content that neither knows stays unrecognised.
codecs::DecodeResult Decode(Bitmap& decoded, std::span<const std::uint8_t> bytes,
                            const codecs::DecodeOptions& options) {
    codecs::DecodeResult result = codecs::DecodeImage(bytes, BitmapAllocator(decoded), options);
    if (result.status != DecodeStatus::SystemOnly && result.status != DecodeStatus::Unrecognised)
        return result;
    const DecodeStatus system = DecodeWithSystem(bytes, BitmapAllocator(decoded), options);
    // The system's answer replaces the table's when the table deferred to it (SystemOnly), or when
    // the system has a decoder for content the table did not recognise. Content recognised by
    // neither stays Unrecognised.
    if (result.status == DecodeStatus::SystemOnly || system != DecodeStatus::NoDecoder)
        result.status = system;
    // This is set whenever the system's codecs were tried, since they compose transparency onto
    // the background.
    result.details.composedAlpha = true;
    return result;
}

}  // namespace

codecs::PixelAllocator BitmapAllocator(Bitmap& bitmap) {
    // The lambda holds a reference, so the bitmap must outlive the allocator. Each call resets the
    // bitmap to the given size as 24-bit and returns its pixels for the decoder to fill.
    return [&bitmap](std::int32_t width, std::int32_t height) {
        bitmap.Reset(width, height, PixelFormat::Bgr24);
        return bitmap.Pixels();
    };
}

// The system's codecs always hand over BGRA, composed onto the background.
LoadResult DecodeImageBytes(Bitmap& bitmap, std::span<const std::uint8_t> bytes,
                            const std::wstring& path, Color background) {
    const codecs::Codec* codec =
        codecs::CodecOfContent(bytes.first(std::min(bytes.size(), codecs::kSignatureBytes)));
    LoadResult result{.format = codec ? std::wstring(codec->name) : L""};
    // Icons skip the byte decoders and are loaded again from path; the bytes only serve to
    // recognise them.
    if (codec && codec->format == codecs::ImageFormat::Icon) {
        if (!LoadIconToBitmap(bitmap, path)) result.status = LoadStatus::Unreadable;
        return result;
    }
    // Decoding goes into a scratch bitmap so that the caller's bitmap is untouched on failure.
    Bitmap decoded;
    codecs::DecodeResult decode{};
    try {
        decode = Decode(decoded, bytes, {.background = ResolveColor(background)});
    } catch (const std::exception&) {
        decode.status = DecodeStatus::TooLarge;  // out of memory for the picture
    }
    result.status = LoadStatusOf(decode.status);
    // A decoder that reports success but leaves no pixels is treated as unreadable.
    if (!result || decoded.Empty()) {
        if (result) result.status = LoadStatus::Unreadable;
        return result;
    }
    result.composedAlpha = decode.details.composedAlpha;
    decoded.SetBrushColor(bitmap.BrushColor());
    decoded.SetTransparent(decode.details.transparentColor.has_value(),
                           decode.details.transparentColor.value_or(0));
    bitmap = std::move(decoded);
    return result;
}

}  // namespace tessera::win
