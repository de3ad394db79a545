/*
 * Runs the two reads a new tab needs: a quick reduced JPEG decode, and the full read with its
 * reduced copy. Both are sized against kStandInSourceBounds.
 */
#include "app/create/picture_reading.h"

#include "app/create/image_page.h"
#include "core/codecs/jpeg_scale.h"
#include "core/zoom.h"
#include "win/imaging/image_files.h"
#include "win/imaging/scaled_copy.h"

namespace tessera::app {

std::optional<ReducedPicture> ReadReducedPicture(const std::wstring& path) {
    if (win::FormatOfFile(path) != codecs::ImageFormat::Jpeg) return std::nullopt;
    const auto pick = [](std::int32_t width, std::int32_t height) {
        const Size full{width, height};
        return codecs::JpegScaleFor(full, FitSizeOf(full, kStandInSourceBounds));
    };
    ReducedPicture reduced;
    if (!win::LoadJpegScaledToBitmap(reduced.pixels, path, pick, reduced.fullSize))
        return std::nullopt;
    return reduced;
}

OpenedPicture ReadWholePicture(const std::wstring& path, Color background) {
    OpenedPicture picture;
    picture.read = win::ReadImageFile(picture.pixels, path, background);
    // A failed read leaves the reduction empty.
    if (picture.read) picture.reduced = win::ReducedCopy(picture.pixels, kStandInSourceBounds);
    return picture;
}

}  // namespace tessera::app
