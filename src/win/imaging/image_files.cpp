#include "win/imaging/image_files.h"

#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/codecs/bmp_codec.h"
#include "core/codecs/codec_table.h"
#include "core/codecs/gif_codec.h"
#include "core/codecs/image_format.h"
#include "core/codecs/jpeg_codec.h"
#include "win/files/atomic_file.h"
#include "win/files/file_kind.h"
#include "win/files/file_stream.h"
#include "win/imaging/bitmap_operations.h"
#include "win/imaging/image_decode.h"
#include "win/system/error_mode.h"

namespace tessera::win {
namespace {

using codecs::ImageFormat;

// No image the decoders accept comes from a larger file.
constexpr std::uint64_t kMaxImageFileBytes = std::uint64_t{1} << 31;

using Decoder = std::function<bool(std::span<const std::uint8_t>, const codecs::PixelAllocator&,
                                   std::optional<Color>& transparent)>;

// Reads the file and decodes it straight into `bitmap`.
bool DecodeFileInto(Bitmap& bitmap, const std::wstring& path, const Decoder& decode,
                    std::optional<Color>& transparent) {
    if (!IsFile(path)) return false;
    try {
        const auto bytes = ReadWholeFile(path, kMaxImageFileBytes);
        return bytes && decode(*bytes, BitmapAllocator(bitmap), transparent) && !bitmap.Empty();
    } catch (const std::exception&) {
        return false;  // too large for memory counts as unreadable
    }
}

// Decodes into a bitmap of its own, so that the target changes only on success; the
// target keeps its canvas brush and takes the file's transparency.
bool LoadDecoded(Bitmap& target, const std::wstring& path, const Decoder& decode) {
    Bitmap decoded;
    std::optional<Color> transparent;
    if (!DecodeFileInto(decoded, path, decode, transparent)) return false;
    decoded.SetBrushColor(target.BrushColor());
    decoded.SetTransparent(transparent.has_value(), transparent.value_or(0));
    target = std::move(decoded);
    return true;
}

// The picker, keeping the full size that the header gave it.
codecs::JpegScalePicker RecordingFullSize(const codecs::JpegScalePicker& pickEighths,
                                          Size& fullSize) {
    return [&pickEighths, &fullSize](std::int32_t width, std::int32_t height) {
        fullSize = {width, height};
        return pickEighths(width, height);
    };
}

// Hands the bitmap's pixels at 24 bits per pixel (a 32-bit bitmap through a converted
// copy) to a writer; false when the writer fails or memory runs out.
bool WriteFrom24BitPixels(const Bitmap& bitmap,
                          const std::function<bool(const Bgr24View&)>& write) {
    try {
        CriticalErrorsSuppressed suppressed;
        if (bitmap.Format() == PixelFormat::Bgr24) return write(bitmap.Pixels());
        Bitmap copy = bitmap.Clone();
        copy.ConvertTo24();
        return write(copy.Pixels());
    } catch (const std::exception&) {
        return false;
    }
}

// Encodes the whole file in memory first, then writes it atomically.
using Encoder = std::function<std::optional<std::vector<std::uint8_t>>(const Bgr24View&)>;

bool EncodeAndWrite(const Bitmap& bitmap, const std::wstring& name, const Encoder& encode) {
    return WriteFrom24BitPixels(bitmap, [&](const Bgr24View& pixels) {
        const std::optional<std::vector<std::uint8_t>> file = encode(pixels);
        return file && WriteFileAtomically(name, file->data(), file->size());
    });
}

// Hands `write` a sink into a new file that replaces `path` once all of it was written.
// Streamed: a desktop-sized wallpaper needs no second copy of its pixels in memory.
bool WriteStreamed(const std::wstring& path,
                   const std::function<bool(const codecs::ByteSink&)>& write) {
    try {
        CriticalErrorsSuppressed suppressed;
        AtomicFileWriter writer(path);
        return writer.Open() && write([&writer](const std::uint8_t* data, std::size_t size) {
                   return writer.Write(data, size);
               }) &&
               writer.Commit();
    } catch (const std::exception&) {
        return false;
    }
}

bool HasNoPixels(const Bitmap& bitmap) {
    return bitmap.Width() == 0 || bitmap.Height() == 0;
}

}  // namespace

LoadResult ReadImageFile(Bitmap& bitmap, const std::wstring& path, Color background) {
    if (!IsFile(path)) return {LoadStatus::Missing};
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = ReadWholeFile(path, kMaxImageFileBytes);
    } catch (const std::exception&) {
        return {LoadStatus::TooLarge};
    }
    if (!bytes) return {LoadStatus::Unreadable};
    return DecodeImageBytes(bitmap, *bytes, path, background);
}

bool LoadImageFile(Bitmap& bitmap, const std::wstring& path) {
    return static_cast<bool>(ReadImageFile(bitmap, path));
}

codecs::ImageFormat FormatOfFile(const std::wstring& path) {
    std::uint8_t head[codecs::kSignatureBytes];
    std::size_t read = 0;
    try {
        read = TFileStreamW(path, TFileStreamW::kOpenRead).Read(head, sizeof head);
    } catch (const std::exception&) {
        return ImageFormat::Unknown;
    }
    const codecs::Codec* codec = codecs::CodecOfContent(std::span(head, read));
    return codec ? codec->format : ImageFormat::Unknown;
}

bool LoadBmpToBitmap(Bitmap& bitmap, const std::wstring& path) {
    return LoadDecoded(bitmap, path, [](auto bytes, const auto& allocate, auto&) {
        return codecs::DecodeBmp(bytes, allocate);
    });
}

bool LoadJpegToBitmap(Bitmap& bitmap, const std::wstring& path) {
    return LoadDecoded(bitmap, path, [](auto bytes, const auto& allocate, auto&) {
        return codecs::DecodeJpeg(bytes, allocate);
    });
}

bool LoadJpegScaledToBitmap(Bitmap& bitmap, const std::wstring& path,
                            const codecs::JpegScalePicker& pickEighths, Size& fullSize) {
    Size full;
    const bool loaded = LoadDecoded(bitmap, path, [&](auto bytes, const auto& allocate, auto&) {
        return codecs::DecodeJpegScaled(bytes, RecordingFullSize(pickEighths, full), allocate);
    });
    if (loaded) fullSize = full;
    return loaded;
}

bool DecodeJpegScaledInPlace(Bitmap& bitmap, const std::wstring& path,
                             const codecs::JpegScalePicker& pickEighths, Size& fullSize,
                             const codecs::RowsDone& rowsDone) {
    std::optional<Color> noTransparency;
    return DecodeFileInto(
        bitmap, path,
        [&](auto bytes, const auto& allocate, auto&) {
            return codecs::DecodeJpegScaled(bytes, RecordingFullSize(pickEighths, fullSize),
                                            allocate, {}, rowsDone);
        },
        noTransparency);
}

bool LoadGifToBitmap(Bitmap& bitmap, const std::wstring& path) {
    return LoadDecoded(bitmap, path, [](auto bytes, const auto& allocate, auto& transparent) {
        return codecs::DecodeGif(bytes, allocate, {}, &transparent);
    });
}

// The icon is drawn at its own size (DrawIcon would stretch it to the system icon size)
// on a fresh white 24-bit canvas.
bool LoadIconToBitmap(Bitmap& bitmap, const std::wstring& path) {
    if (!IsFile(path)) return false;
    UniqueIcon icon(
        static_cast<HICON>(LoadImageW(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)));
    if (!icon) return false;
    ICONINFO info{};
    if (!GetIconInfo(icon.get(), &info)) return false;
    UniqueBitmap color(info.hbmColor), mask(info.hbmMask);
    BITMAP size{};
    if (!GetObjectW(color ? color.get() : mask.get(), sizeof size, &size)) return false;
    const std::int32_t width = size.bmWidth;
    const std::int32_t height =
        color ? size.bmHeight : size.bmHeight / 2;  // mask holds AND and XOR
    if (width < 1 && height < 1) return false;
    try {
        SetBitmapSize(bitmap, width, height, PixelFormat::Bgr24);
    } catch (const std::exception&) {
        return false;
    }
    // A bitmap that already had this size keeps its pixels; the icon's transparent
    // parts must not show them.
    std::memset(bitmap.Bits(), 0xFF, static_cast<std::size_t>(bitmap.Stride() * bitmap.Height()));
    bitmap.SetTransparent(false);
    const bool drawn =
        DrawIconEx(bitmap.Dc(), 0, 0, icon.get(), width, height, 0, nullptr, DI_NORMAL) != 0;
    GdiFlush();
    return drawn;
}

// BMP is streamed; the other formats are encoded whole by the table's encoder. A GIF
// keeps the bitmap's transparent colour.
bool SaveImageFile(const Bitmap& bitmap, const std::wstring& path) {
    const codecs::Codec* codec = codecs::CodecOfExtension(path);
    if (!codec || !codec->encode) return false;
    if (codec->format == ImageFormat::Bmp) return SaveBitmapAsBmp(bitmap, path);
    if (HasNoPixels(bitmap)) return true;
    codecs::EncodeOptions options{.jpegQuality = kDefaultJpegQuality};
    if (codec->format == ImageFormat::Gif && bitmap.Transparent())
        options.transparentColor = ResolveColor(bitmap.TransparentColor());
    return EncodeAndWrite(bitmap, codec->fileName(path),
                          [&](const Bgr24View& pixels) { return codec->encode(pixels, options); });
}

bool SaveBitmapAsBmp(const Bitmap& bitmap, const std::wstring& path) {
    return SaveBitmapToFile(bitmap, codecs::BmpFileName(path));
}

bool SaveBitmapToFile(const Bitmap& bitmap, const std::wstring& path) {
    if (HasNoPixels(bitmap)) return true;
    return WriteFrom24BitPixels(bitmap, [&](const Bgr24View& pixels) {
        return WriteStreamed(
            path, [&](const codecs::ByteSink& sink) { return codecs::WriteBmp24(pixels, sink); });
    });
}

bool SaveBmpRowsToFile(std::int32_t width, std::int32_t height, const codecs::RowSource& row,
                       const std::wstring& path) {
    if (width <= 0 || height <= 0) return true;
    return WriteStreamed(path, [&](const codecs::ByteSink& sink) {
        return codecs::WriteBmp24Rows(width, height, row, sink);
    });
}

bool SaveBitmapAsJpeg(const Bitmap& bitmap, const std::wstring& path, int quality) {
    const std::wstring name = codecs::JpegFileName(path);
    if (HasNoPixels(bitmap)) return true;
    const int clamped = codecs::ClampJpegQuality(quality);
    return EncodeAndWrite(bitmap, name, [clamped](const Bgr24View& pixels) {
        return codecs::EncodeJpeg(pixels, clamped);
    });
}

bool SaveBitmapAsGif(const Bitmap& bitmap, const std::wstring& path) {
    if (HasNoPixels(bitmap)) return true;
    return EncodeAndWrite(bitmap, codecs::GifFileName(path),
                          [](const Bgr24View& pixels) { return codecs::EncodeGif(pixels); });
}

bool SaveBitmapAsTransparentGif(const Bitmap& bitmap, const std::wstring& path, Color color) {
    if (HasNoPixels(bitmap)) return true;
    const Color transparent = ResolveColor(color);
    return EncodeAndWrite(
        bitmap, codecs::GifFileName(path),
        [transparent](const Bgr24View& pixels) { return codecs::EncodeGif(pixels, transparent); });
}

}  // namespace tessera::win
