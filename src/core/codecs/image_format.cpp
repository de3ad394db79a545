/*
 * Finds a path's lower-cased extension and gives each writer its output name: BMP, GIF and PNG
 * append their extension unless it is present, and JPEG settles on ".jpeg".
 */
#include "core/codecs/image_format.h"

#include "core/codecs/codec_table.h"
#include "core/file_names.h"

namespace tessera::codecs {
namespace {

std::wstring WithExtension(std::wstring_view path, std::wstring_view extension) {
    std::wstring name(path);
    // Case is ignored: "a.PNG" stays as it is, and "a.txt" becomes "a.txt.png".
    if (LowerExtension(path) != extension) name += extension;
    return name;
}

}  // namespace

std::wstring LowerExtension(std::wstring_view path) {
    // The scan runs from the end, so "x.tar.GZ" gives ".gz". Reaching a separator first, as in
    // "dir.d\file", means no extension.
    for (std::size_t i = path.size(); i-- > 0;) {
        const wchar_t c = path[i];
        if (c == L'\\' || c == L'/' || c == L':') return {};
        if (c != L'.') continue;
        std::wstring extension(path.substr(i));
        for (wchar_t& e : extension) {
            if (e >= L'A' && e <= L'Z') e = static_cast<wchar_t>(e - L'A' + L'a');
        }
        return extension;
    }
    return {};
}

ImageFormat FormatOfPath(std::wstring_view path) {
    const Codec* codec = CodecOfExtension(path);
    return codec ? codec->format : ImageFormat::Unknown;
}

std::wstring BmpFileName(std::wstring_view path) {
    return WithExtension(path, L".bmp");
}
std::wstring GifFileName(std::wstring_view path) {
    return WithExtension(path, L".gif");
}
std::wstring PngFileName(std::wstring_view path) {
    return WithExtension(path, L".png");
}

std::wstring JpegFileName(std::wstring_view path) {
    const std::wstring extension = LowerExtension(path);
    if (extension == L".jpeg") return std::wstring(path);
    // "photo.JPG" becomes "photo.jpeg", and "photo" becomes "photo.jpeg".
    if (extension == L".jpg") return ChangeFileExtension(path, L".jpeg");
    return std::wstring(path) + L".jpeg";
}

}  // namespace tessera::codecs
