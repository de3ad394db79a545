#include "win/desktop/wallpaper_compose.h"

#include <windows.h>

#include <atomic>
#include <optional>
#include <thread>

#include "core/codecs/jpeg_scale.h"
#include "core/compose.h"
#include "core/row_gate.h"
#include "core/stand_in.h"
#include "win/desktop/system_wallpaper.h"
#include "win/files/file_kind.h"
#include "win/imaging/image_files.h"

namespace tessera::win {
namespace {

// Pixels of any bitmap as 24-bit rows; a 32-bit one is converted into `holder`.
Bgr24View Pixels24(const Bitmap& bitmap, std::optional<Bitmap>& holder) {
    if (bitmap.Empty()) return {};
    if (bitmap.Format() == PixelFormat::Bgr24) return bitmap.Pixels();
    holder = bitmap.Clone();
    holder->ConvertTo24();
    return holder->Pixels();
}

bool IsJpegFile(const std::wstring& path) {
    return FormatOfFile(path) == codecs::ImageFormat::Jpeg;
}

codecs::JpegScalePicker SmallestScaleFor(const WallpaperParams& params, const TMyScreen& screen) {
    return [&params, &screen](std::int32_t width, std::int32_t height) {
        return codecs::SmallestJpegScale({width, height}, params, screen);
    };
}

// A destination of another size (or the source itself) gets a new bitmap that replaces
// it at the end. One of the desktop's size is drawn over in place: every pixel is written
// again, and its memory is already mapped, which saves a large bitmap's page faults each
// time the layout changes. The source is converted before the first pixel is drawn, so
// that running out of memory leaves the destination as it was.
void ComposeOnto(Bitmap& dest, const Bitmap& source, Size placedSize, const WallpaperParams& params,
                 const TMyScreen& screen, const AwaitSourceRows& awaitRows = {}) {
    GdiFlush();
    std::optional<Bitmap> converted;
    const Bgr24View from = Pixels24(source, converted);
    const bool inPlace = &dest != &source && dest.Format() == PixelFormat::Bgr24 &&
                         dest.Width() == screen.DesktopWidth() &&
                         dest.Height() == screen.DesktopHeight();
    Bitmap fresh = inPlace ? Bitmap() : Bitmap(screen.DesktopWidth(), screen.DesktopHeight());
    Bitmap& working = inPlace ? dest : fresh;
    const Bgr24View pixels = working.Pixels();
    FillOutsideMonitors(pixels, screen, ResolveColor(params.OutsideColor));
    WallpaperParams resolved = params;
    resolved.BackgroundColor = ResolveColor(params.BackgroundColor);
    resolved.OutsideColor = ResolveColor(params.OutsideColor);
    DrawMonitors(pixels, from, placedSize, resolved, screen, awaitRows);
    working.SetBrushColor(params.BackgroundColor);
    if (inPlace) return;
    working.SetTransparent(dest.Transparent(), dest.TransparentColor());
    dest = std::move(working);
}

}  // namespace

void ComposeWallpaper(Bitmap& dest, const Bitmap& source, const WallpaperParams& params,
                      const TMyScreen& screen) {
    ComposeOnto(dest, source, {source.Width(), source.Height()}, params, screen);
}

// Drawn in bands, as while a JPEG is decoded: the bands give the points where it can stop.
bool ComposeWallpaper(Bitmap& dest, const Bitmap& source, const WallpaperParams& params,
                      const TMyScreen& screen, const std::atomic<bool>& stop) {
    Bitmap fresh;
    ComposeOnto(fresh, source, {source.Width(), source.Height()}, params, screen,
                [&stop](std::int32_t) { return !stop.load(); });
    dest = std::move(fresh);
    return !stop.load();
}

void ComposeWallpaper(Bitmap& dest, const WallpaperSource& source, const WallpaperParams& params,
                      const TMyScreen& screen) {
    ComposeOnto(dest, source.pixels, source.fullSize, params, screen);
}

// A JPEG is decoded no larger than the monitors need: the full-size pixels are not kept.
std::optional<WallpaperSource> LoadWallpaperSource(const std::wstring& path,
                                                   const WallpaperParams& params,
                                                   const TMyScreen& screen, Color background) {
    WallpaperSource source;
    if (IsJpegFile(path)) {
        if (!LoadJpegScaledToBitmap(source.pixels, path, SmallestScaleFor(params, screen),
                                    source.fullSize))
            return std::nullopt;
        return source;
    }
    if (!ReadImageFile(source.pixels, path, background)) return std::nullopt;
    source.fullSize = {source.pixels.Width(), source.pixels.Height()};
    return source;
}

// Decoding a JPEG takes one processor and cannot be shared out: the decoder thread opens
// the rows as it goes, and the monitors are drawn in bands on the other processors as
// their rows arrive. Once every monitor is drawn the decoder stops: the rows below those
// the monitors show are not decoded. The thread is joined even when drawing throws.
LoadResult ComposeWallpaperFromSource(Bitmap& dest, const std::wstring& path,
                                      const WallpaperParams& params, const TMyScreen& screen) {
    if (!IsJpegFile(path)) {
        Bitmap picture;
        const LoadResult read = ReadImageFile(picture, path, params.BackgroundColor);
        if (read) ComposeWallpaper(dest, picture, params, screen);
        return read;
    }
    WallpaperSource source;
    RowGate gate;
    std::atomic<bool> drawn = false;
    bool decoded = false;
    std::jthread decoder([&] {
        decoded = DecodeJpegScaledInPlace(source.pixels, path, SmallestScaleFor(params, screen),
                                          source.fullSize, [&gate, &drawn](std::int32_t rows) {
                                              gate.Open(rows);
                                              return !drawn.load();
                                          });
        gate.End();
    });
    if (gate.Await(0)) {
        ComposeOnto(dest, source.pixels, source.fullSize, params, screen,
                    [&gate](std::int32_t rows) { return gate.Await(rows); });
    }
    drawn = true;
    decoder.join();
    return {decoded ? LoadStatus::Loaded : LoadStatus::Unreadable, L"JPEG"};
}

void ComposeWallpaperFromFile(Bitmap& dest, const std::wstring& fileName,
                              const WallpaperParams& params, const TMyScreen& screen) {
    const std::wstring path = fileName.empty() ? GetWallpaperFileName() : fileName;
    if (!IsFile(path) || !ComposeWallpaperFromSource(dest, path, params, screen))
        ComposeWallpaper(dest, Bitmap(), params, screen);
}

Bitmap ComposeStandIn(const Bitmap& reduced, Size fullSize, const WallpaperParams& params,
                      const TMyScreen& screen, double scale) {
    GdiFlush();
    std::optional<Bitmap> converted;
    const Bgr24View from = Pixels24(reduced, converted);
    const TMyScreen scaled = ScaledScreen(screen, scale);
    Bitmap standIn(scaled.DesktopWidth(), scaled.DesktopHeight());
    WallpaperParams resolved = params;
    resolved.BackgroundColor = ResolveColor(params.BackgroundColor);
    resolved.OutsideColor = ResolveColor(params.OutsideColor);
    DrawMonitorsScaled(standIn.Pixels(), from, fullSize, resolved, screen, scale);
    standIn.SetBrushColor(params.BackgroundColor);
    return standIn;
}

void MakeWallpaperFileImage(Bitmap& dest, const Bitmap& composed, Color fillColor,
                            const TMyScreen& screen, TileAnchor anchor) {
    GdiFlush();
    std::optional<Bitmap> converted;
    const Bgr24View from = Pixels24(composed, converted);
    Bitmap file(screen.DesktopWidth(), screen.DesktopHeight());
    // Filled on the pixels, not through the canvas: the brush keeps the fill colour.
    file.SetBrushColor(fillColor);
    ArrangeWallpaperFile(file.Pixels(), from, TileAnchorPoint(anchor, screen), screen,
                         ResolveColor(fillColor));
    file.SetTransparent(dest.Transparent(), dest.TransparentColor());
    dest = std::move(file);
}

bool SaveWallpaperFileImage(const Bitmap& composed, Color fillColor, const TMyScreen& screen,
                            TileAnchor anchor, const std::wstring& path) {
    GdiFlush();
    std::optional<Bitmap> converted;
    const Bgr24View from = Pixels24(composed, converted);
    const Point at = TileAnchorPoint(anchor, screen);
    const Color fill = ResolveColor(fillColor);
    return SaveBmpRowsToFile(
        screen.DesktopWidth(), screen.DesktopHeight(),
        [&](std::int32_t y, std::uint8_t* row) {
            WallpaperFileRow(row, y, from, at, screen, fill);
        },
        path);
}

void TileBitmap(Bitmap& dest, const Bitmap& tile, std::int32_t offsetX, std::int32_t offsetY) {
    if (dest.Empty() || tile.Empty()) return;
    GdiFlush();
    std::optional<Bitmap> converted;
    const Bgr24View pattern = Pixels24(tile, converted);
    if (dest.Format() != PixelFormat::Bgr24) dest.ConvertTo24();
    TilePixels(dest.Pixels(), pattern, offsetX, offsetY);
}

}  // namespace tessera::win
