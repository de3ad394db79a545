#pragma once
// Every image format the program knows, in one table: its name, its extensions, how its
// content is recognised, its decoder and its encoder. The open and save dialogs, the
// command line, the selection page's scans and drops and the loaders all read it. A
// format without a decoder here is read by the system's codecs, where it has one.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/codecs/decode_target.h"
#include "core/codecs/image_format.h"
#include "core/color.h"

namespace tessera::codecs {

enum class DecodeStatus {
    Decoded,
    Unrecognised,  // no format of the table has this content
    SystemOnly,    // a format that only the system's codecs read
    NoDecoder,     // the system has no codec for it
    Unreadable,    // damaged or cut short
    TooLarge,      // beyond the limits
};

struct DecodeOptions {
    DecodeLimits limits;
    Color background = kWhite;  // an RGB value: what transparent pixels are composed onto
};

// What a decoder tells beside the pixels.
struct DecodeDetails {
    std::optional<Color> transparentColor;  // a GIF's transparent palette colour
    bool composedAlpha = false;             // transparency was composed onto the background
};

using DecodeFunction = DecodeStatus (*)(std::span<const std::uint8_t> file,
                                        const PixelAllocator& allocate,
                                        const DecodeOptions& options, DecodeDetails& details);

struct EncodeOptions {
    int jpegQuality = 80;
    std::optional<Color> transparentColor;  // GIF: pixels of exactly this colour
};

using EncodeFunction = std::optional<std::vector<std::uint8_t>> (*)(const Bgr24View& pixels,
                                                                    const EncodeOptions& options);
using FileNameFunction = std::wstring (*)(std::wstring_view path);

struct Codec {
    ImageFormat format;
    std::wstring_view name;                         // in filter captions and messages
    std::span<const std::wstring_view> extensions;  // lower-case, with the dot, filter order
    bool (*recognise)(std::span<const std::uint8_t> head);  // the first kSignatureBytes
    DecodeFunction decode = nullptr;                        // none: the system's codecs
    EncodeFunction encode = nullptr;                        // none: not written
    FileNameFunction fileName = nullptr;                    // the name the writer uses
    std::wstring_view saveExtension = {};                   // appended by the save dialog's entry
};

// Enough of a file's start to recognise every format of the table.
constexpr std::size_t kSignatureBytes = 64;

std::span<const Codec> Codecs();
const Codec& CodecOf(ImageFormat format);  // format must not be Unknown
const Codec* CodecOfContent(std::span<const std::uint8_t> head);
const Codec* CodecOfExtension(std::wstring_view path);

// "*.jpeg;*.jpg" and "JPEG (*.jpeg;*.jpg)".
std::wstring FilterPatterns(std::span<const std::wstring> extensions);
std::wstring FilterCaption(std::wstring_view name, std::span<const std::wstring> extensions);
std::vector<std::wstring> ExtensionsOf(const Codec& codec);

// Recognises the content and decodes it with the table's decoder, EXIF orientation
// applied. SystemOnly and Unrecognised leave the file to the system's codecs.
struct DecodeResult {
    DecodeStatus status;
    const Codec* codec;  // null when unrecognised
    DecodeDetails details;
};
DecodeResult DecodeImage(std::span<const std::uint8_t> file, const PixelAllocator& allocate,
                         const DecodeOptions& options = {});

}  // namespace tessera::codecs
