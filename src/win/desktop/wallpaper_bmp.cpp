/*
 * Gives the system a BMP for any picture. A BMP file is used as it is; anything else is read,
 * composed onto the background colour and saved to the converted file, whose name derives from one
 * of the program's own files.
 */
#include "win/desktop/wallpaper_bmp.h"

#include "core/file_names.h"
#include "core/text/translation.h"
#include "win/imaging/image_files.h"

namespace tessera::win {

std::wstring ConvertedWallpaperFileName(std::wstring_view besideFile) {
    return ChangeFileExtension(besideFile, L".wallpaper.bmp");
}

std::optional<std::wstring> WallpaperBmpOf(const std::wstring& path, Color background,
                                           const std::wstring& converted, std::wstring& failure) {
    // A BMP is handed over unchanged, so nothing is written and `converted` is left alone.
    if (FormatOfFile(path) == codecs::ImageFormat::Bmp) return path;
    Bitmap picture;
    const LoadResult read = ReadImageFile(picture, path, background);
    if (!read) {
        // The write is tried only after a successful read, so `failure` carries exactly one
        // reason.
        failure = LoadFailureReason(read);
        return std::nullopt;
    }
    if (!SaveBitmapToFile(picture, converted)) {
        failure = Tr(L"%1 を書き込めませんでした", converted);
        return std::nullopt;
    }
    return converted;
}

}  // namespace tessera::win
