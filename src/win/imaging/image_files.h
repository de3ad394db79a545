#pragma once
// Image files by Unicode name: every format of the codec table and of the system's codecs
// read, recognised by content; BMP, JPEG, GIF and PNG written, the format following the
// name's extension. Every function reports failure by its result and shows nothing; a
// loader changes the target bitmap only when it succeeds.
#include <string>

#include "core/codecs/bmp_codec.h"
#include "core/codecs/image_format.h"
#include "core/codecs/jpeg_codec.h"
#include "core/color.h"
#include "core/geometry.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/load_result.h"

namespace tessera::win {

constexpr int kDefaultJpegQuality = 80;

// Any picture this computer reads, turned upright by its EXIF orientation, transparency
// composed onto `background` (an RGB value or a system-colour reference).
LoadResult ReadImageFile(Bitmap& bitmap, const std::wstring& path, Color background = kWhite);
bool LoadImageFile(Bitmap& bitmap, const std::wstring& path);
// The format the file's first bytes show; Unknown when it cannot be read.
codecs::ImageFormat FormatOfFile(const std::wstring& path);
bool LoadBmpToBitmap(Bitmap& bitmap, const std::wstring& path);
bool LoadJpegToBitmap(Bitmap& bitmap, const std::wstring& path);
// A JPEG decoded at n/8 of its size, n (1..8) chosen by `pickEighths` from the full size,
// which `fullSize` receives.
bool LoadJpegScaledToBitmap(Bitmap& bitmap, const std::wstring& path,
                            const codecs::JpegScalePicker& pickEighths, Size& fullSize);
// The same for a picture that another thread draws from while it is decoded: `bitmap` is
// allocated as soon as the header is read and filled row by row as `rowsDone` reports,
// until it answers that no more rows are wanted; when decoding fails it keeps what was
// decoded.
bool DecodeJpegScaledInPlace(Bitmap& bitmap, const std::wstring& path,
                             const codecs::JpegScalePicker& pickEighths, Size& fullSize,
                             const codecs::RowsDone& rowsDone);
bool LoadGifToBitmap(Bitmap& bitmap, const std::wstring& path);
bool LoadIconToBitmap(Bitmap& bitmap, const std::wstring& path);

// Writers replace a file only after the whole new content was written; a failed write
// leaves the previous file as it was. An empty bitmap is not written, with success.
// SaveImageFile writes the format of the name's extension; false for one not written.
bool SaveImageFile(const Bitmap& bitmap, const std::wstring& path);
bool SaveBitmapAsBmp(const Bitmap& bitmap, const std::wstring& path);
// A 24-bit BMP under the path as it stands, whatever its extension.
bool SaveBitmapToFile(const Bitmap& bitmap, const std::wstring& path);
// The same for a picture of width x height that exists only row by row.
bool SaveBmpRowsToFile(std::int32_t width, std::int32_t height, const codecs::RowSource& row,
                       const std::wstring& path);
bool SaveBitmapAsJpeg(const Bitmap& bitmap, const std::wstring& path, int quality);
bool SaveBitmapAsGif(const Bitmap& bitmap, const std::wstring& path);
bool SaveBitmapAsTransparentGif(const Bitmap& bitmap, const std::wstring& path, Color color);

}  // namespace tessera::win
