#pragma once
// File-name rules of the image formats: the extension of a path and the names the writers
// give their files. Which format a file holds is found from its content (codec_table.h).
#include <string>
#include <string_view>

namespace tessera::codecs {

enum class ImageFormat {
    Unknown,
    Bmp,
    Gif,
    Jpeg,
    Png,
    Tiff,
    WebP,
    Icon,
    Heif,
    Avif,
    JpegXl,
    JpegXr
};

// The text from the last "." to the end, lower-cased (ASCII letters); empty when a
// backslash, slash or colon comes before any ".".
std::wstring LowerExtension(std::wstring_view path);
// The format whose extensions include the path's; Unknown for any other.
ImageFormat FormatOfPath(std::wstring_view path);

// The BMP, GIF and PNG writers append their extension unless the name already has it.
std::wstring BmpFileName(std::wstring_view path);
std::wstring GifFileName(std::wstring_view path);
std::wstring PngFileName(std::wstring_view path);
// ".jpeg" stays, ".jpg" becomes ".jpeg", anything else gets ".jpeg" appended.
std::wstring JpegFileName(std::wstring_view path);

}  // namespace tessera::codecs
