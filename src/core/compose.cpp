#include "core/compose.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/checked.h"
#include "core/desk/physical_span.h"
#include "core/resample.h"

namespace tessera {
namespace {

Rect Clip(const Rect& rect, std::int32_t width, std::int32_t height) {
    return rect.Intersect({0, 0, width, height});
}

// value mod size in 0 .. size - 1, for any 64-bit value.
std::int64_t Wrap(std::int64_t value, std::int64_t size) {
    const std::int64_t remainder = value % size;
    return remainder < 0 ? remainder + size : remainder;
}

// Columns [first, last) of a row.
struct Columns {
    std::int64_t first = 0;
    std::int64_t last = 0;
    friend bool operator<(const Columns& a, const Columns& b) { return a.first < b.first; }
};

// Copies `count` pixels of one row; the parts outside either image are skipped. The
// columns of `dest` written.
Columns CopyRowPart(const Bgr24View& dest, std::int64_t dx, std::int64_t dy, const Bgr24View& src,
                    std::int64_t sx, std::int64_t sy, std::int64_t count) {
    if (dy < 0 || dy >= dest.height || sy < 0 || sy >= src.height) return {};
    const std::int64_t skip = std::max({std::int64_t{0}, -dx, -sx});
    dx += skip, sx += skip, count -= skip;
    count = std::min({count, dest.width - dx, src.width - sx});
    if (count <= 0) return {};
    std::memmove(dest.At(static_cast<std::int32_t>(dx), static_cast<std::int32_t>(dy)),
                 src.At(static_cast<std::int32_t>(sx), static_cast<std::int32_t>(sy)),
                 static_cast<std::size_t>(count) * 3);
    return {dx, dx + count};
}

// One row's pixels [first, last) in one colour.
void FillRowPart(std::uint8_t* row, Columns columns, Color rgb) {
    std::uint8_t* p = row + columns.first * 3;
    for (std::int64_t x = columns.first; x < columns.last; ++x, p += 3)
        p[0] = BlueOf(rgb), p[1] = GreenOf(rgb), p[2] = RedOf(rgb);
}

// One monitor's tiles, with the grid through the drawn corner relative to the monitor.
void DrawTiles(const Bgr24View& dest, const Rect& area, const Bgr24View& source, Point offset) {
    const Rect visible = Clip(area, dest.width, dest.height);
    if (visible.Empty()) return;
    // A monitor cut by the image's edge keeps its grid: shift the offset with the cut.
    TilePixels(SubView(dest, visible), source,
               CheckedSub(offset.x, CheckedSub(visible.left, area.left)),
               CheckedSub(offset.y, CheckedSub(visible.top, area.top)));
}

}  // namespace

Bgr24View SubView(const Bgr24View& view, const Rect& rect) {
    const Rect r = Clip(rect, view.width, view.height);
    if (r.Empty()) return {};
    return {view.At(r.left, r.top), r.right - r.left, r.bottom - r.top, view.stride};
}

void FillPixels(const Bgr24View& view, const Rect& rect, Color rgb) {
    const Rect r = Clip(rect, view.width, view.height);
    if (r.Empty()) return;
    const std::size_t count = static_cast<std::size_t>(r.right - r.left);
    std::vector<std::uint8_t> row(count * 3);
    for (std::size_t i = 0; i < count; ++i) {
        row[i * 3] = BlueOf(rgb), row[i * 3 + 1] = GreenOf(rgb), row[i * 3 + 2] = RedOf(rgb);
    }
    for (std::int32_t y = r.top; y < r.bottom; ++y)
        std::memcpy(view.At(r.left, y), row.data(), row.size());
}

void CopyPixels(const Bgr24View& dest, Point at, const Bgr24View& src, const Rect& from) {
    const std::int64_t width = std::int64_t{from.right} - from.left;
    for (std::int64_t row = 0; row < std::int64_t{from.bottom} - from.top; ++row) {
        CopyRowPart(dest, at.x, at.y + row, src, from.left, from.top + row, width);
    }
}

// Each row is built once from runs of the tile's row; rows repeat with the tile's height,
// so later rows are copies of the row one tile higher.
void TilePixels(const Bgr24View& dest, const Bgr24View& tile, std::int32_t offsetX,
                std::int32_t offsetY) {
    if (dest.Empty() || tile.Empty()) return;
    const std::int64_t firstColumn = Wrap(-std::int64_t{offsetX}, tile.width);
    const std::size_t rowBytes = static_cast<std::size_t>(dest.width) * 3;
    for (std::int32_t y = 0; y < dest.height; ++y) {
        if (y >= tile.height) {
            std::memcpy(dest.Row(y), dest.Row(y - tile.height), rowBytes);
            continue;
        }
        const auto tileRow =
            static_cast<std::int32_t>(Wrap(std::int64_t{y} - offsetY, tile.height));
        std::int64_t x = 0;
        std::int64_t column = firstColumn;
        while (x < dest.width) {
            const std::int64_t run = std::min<std::int64_t>(tile.width - column, dest.width - x);
            CopyRowPart(dest, x, y, tile, column, tileRow, run);
            x += run;
            column = 0;
        }
    }
}

// Row by row, the gaps between the monitors that cross the row.
void FillOutsideMonitors(const Bgr24View& dest, const TMyScreen& screen, Color rgb) {
    std::vector<Rect> parts;
    for (const TMyMonitor& monitor : screen.MonitorList()) {
        parts.push_back(ScreenToWallpaperImage(monitor.BoundsRect(), screen));
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> spans;
    for (std::int32_t y = 0; y < dest.height; ++y) {
        spans.clear();
        for (const Rect& part : parts) {
            if (y >= part.top && y < part.bottom && part.left < part.right) {
                spans.emplace_back(part.left, part.right);
            }
        }
        std::sort(spans.begin(), spans.end());
        std::int32_t x = 0;
        for (const auto& [left, right] : spans) {
            if (left > x) FillPixels(dest, {x, y, left, y + 1}, rgb);
            x = std::max(x, right);
        }
        if (x < dest.width) FillPixels(dest, {x, y, dest.width, y + 1}, rgb);
    }
}

namespace {

// Where the picture is stretched to for one monitor, screen coordinates.
Rect PlacedRect(DisplayStyle style, Size placedSize, const TMyMonitor& monitor,
                const WallpaperParams& params, const TMyScreen& screen) {
    const Size drawn = TargetSize(style, placedSize.width, placedSize.height, monitor, screen);
    const Point corner = style == DisplayStyle::Stretch
                             ? monitor.BoundsRect().TopLeft()
                             : PlaceImage(monitor, drawn.width, drawn.height, params, screen);
    return {corner.x, corner.y, CheckedAdd(corner.x, drawn.width),
            CheckedAdd(corner.y, drawn.height)};
}

// A monitor drawn with the picture scaled: its part of the image and where the picture
// lies relative to the part's corner.
struct ScaledMonitor {
    Rect area;
    Rect target;  // relative to area's top-left corner
};

// A monitor that shows the same pixels as one drawn before.
struct MonitorCopy {
    Rect from;
    Rect to;
};

// A monitor of the same size as one drawn before, with the picture at the same place
// relative to its corner, shows the same pixels: they are copied instead of being scaled
// again (monitors of one model side by side are common, and scaling is the slow part).
const ScaledMonitor* SameAsDrawn(const std::vector<ScaledMonitor>& drawn,
                                 const ScaledMonitor& next) {
    for (const ScaledMonitor& earlier : drawn) {
        const bool sameSize = earlier.area.Width() == next.area.Width() &&
                              earlier.area.Height() == next.area.Height();
        if (sameSize && earlier.target == next.target && earlier.area.Intersect(next.area).Empty())
            return &earlier;
    }
    return nullptr;
}

// A monitor's stretch of the picture: where the picture lies and the monitor's part.
struct Stretch {
    Rect target;
    Rect area;
};

// Bands small enough that drawing follows the decoder closely, and few enough that
// waiting between them costs nothing worth counting.
constexpr std::int32_t kBandsWhileDecoding = 16;

// The stretches band by band, each band of every monitor once the source rows it reads
// are there, so that all monitors are drawn while the decoder works; without `awaitRows`
// each monitor in one piece.
bool DrawStretches(const Bgr24View& dest, const Bgr24View& source,
                   const std::vector<Stretch>& stretches, const AwaitSourceRows& awaitRows) {
    const std::int32_t bands = awaitRows ? kBandsWhileDecoding : 1;
    for (std::int32_t band = 0; band < bands; ++band) {
        for (const Stretch& stretch : stretches) {
            const Rect visible = StretchCoverage(dest, stretch.target, stretch.area);
            const std::int32_t height = visible.Height();
            const Rect rows{visible.left, visible.top + height * band / bands, visible.right,
                            visible.top + height * (band + 1) / bands};
            if (rows.Empty()) continue;
            if (awaitRows && !awaitRows(SourceRowsRead(stretch.target, source.height, rows.bottom)))
                return false;
            StretchSmooth(dest, stretch.target, source, rows);
        }
    }
    return true;
}

}  // namespace

void DrawMonitors(const Bgr24View& dest, const Bgr24View& source, const WallpaperParams& params,
                  const TMyScreen& screen) {
    DrawMonitors(dest, source, {source.width, source.height}, params, screen);
}

void DrawMonitors(const Bgr24View& dest, const Bgr24View& source, Size placedSize,
                  const WallpaperParams& params, const TMyScreen& screen,
                  const AwaitSourceRows& awaitRows) {
    const DisplayStyle style = NormalizeStyle(params.Style);
    const std::vector<Rect> onDesk = UsesDesk(params) && !source.Empty()
                                         ? PhysicalSpanTargets(placedSize, params, screen)
                                         : std::vector<Rect>{};
    std::vector<ScaledMonitor> scaled;
    std::vector<Stretch> stretches;
    std::vector<MonitorCopy> copies;
    for (std::size_t i = 0; i < screen.MonitorList().size(); ++i) {
        const TMyMonitor& monitor = screen.MonitorList()[i];
        const Rect area = ScreenToWallpaperImage(monitor.BoundsRect(), screen);
        if (source.Empty()) {
            FillPixels(dest, area, params.BackgroundColor);
            continue;
        }
        if (style == DisplayStyle::Tile) {  // tiles cover the whole monitor
            const Point corner =
                PlaceImage(monitor, placedSize.width, placedSize.height, params, screen);
            if (awaitRows && !awaitRows(source.height)) return;
            DrawTiles(dest, area, source,
                      {CheckedSub(corner.x, monitor.Left()), CheckedSub(corner.y, monitor.Top())});
            continue;
        }
        const Rect target = ScreenToWallpaperImage(
            onDesk.empty() ? PlacedRect(style, placedSize, monitor, params, screen) : onDesk[i],
            screen);
        const ScaledMonitor next{area,
                                 target.Offset(CheckedSub(0, area.left), CheckedSub(0, area.top))};
        if (const ScaledMonitor* same = SameAsDrawn(scaled, next)) {
            copies.push_back({.from = same->area, .to = area});
            continue;
        }
        // The background shows only where the picture leaves part of the monitor free.
        if (StretchCoverage(dest, target, area) != Clip(area, dest.width, dest.height)) {
            FillPixels(dest, area, params.BackgroundColor);
        }
        stretches.push_back({.target = target, .area = area});
        scaled.push_back(next);
    }
    // Monitors never overlap one another, so the order of drawing them does not matter.
    if (!DrawStretches(dest, source, stretches, awaitRows)) return;
    for (const MonitorCopy& copy : copies) CopyPixels(dest, copy.to.TopLeft(), dest, copy.from);
}

// A monitor's part goes to (left - anchor x, top - anchor y) wrapped into the file: from
// its file row fy it covers the rows fy, fy + 1, ... continuing at row 0 past the bottom,
// and its columns that run past the right edge continue at column 0. Only what no part
// covers is filled: usually nothing, so each byte of the row is written once.
void WallpaperFileRow(std::uint8_t* row, std::int32_t y, const Bgr24View& composed, Point anchor,
                      const TMyScreen& screen, Color fill) {
    const std::int32_t width = screen.DesktopWidth();
    const std::int64_t height = screen.DesktopHeight();
    if (width < 1 || height < 1) return;
    const Bgr24View line{row, width, 1, Bgr24Stride(width)};
    std::vector<Columns> covered;
    covered.reserve(screen.MonitorList().size() * 2);
    for (const TMyMonitor& monitor : screen.MonitorList()) {
        const Rect part = ScreenToWallpaperImage(monitor.BoundsRect(), screen);
        const std::int64_t fy = Wrap(std::int64_t{monitor.Top()} - anchor.y, height);
        const std::int64_t partRow = Wrap(y - fy, height);
        if (partRow >= part.Height()) continue;
        const std::int64_t fx = Wrap(std::int64_t{monitor.Left()} - anchor.x, width);
        const std::int64_t w = part.Width();
        const std::int64_t firstRun = std::min(w, width - fx);
        const std::int64_t sy = part.top + partRow;
        covered.push_back(CopyRowPart(line, fx, 0, composed, part.left, sy, firstRun));
        covered.push_back(
            CopyRowPart(line, 0, 0, composed, part.left + firstRun, sy, w - firstRun));
    }
    std::sort(covered.begin(), covered.end());
    std::int64_t x = 0;
    for (const Columns& columns : covered) {
        if (columns.first >= columns.last) continue;
        if (columns.first > x) FillRowPart(row, {x, columns.first}, fill);
        x = std::max(x, columns.last);
    }
    if (x < width) FillRowPart(row, {x, width}, fill);
}

void ArrangeWallpaperFile(const Bgr24View& dest, const Bgr24View& composed, Point anchor,
                          const TMyScreen& screen, Color fill) {
    const std::int32_t rows = std::min(dest.height, screen.DesktopHeight());
    if (dest.width < screen.DesktopWidth()) return;
    for (std::int32_t y = 0; y < rows; ++y)
        WallpaperFileRow(dest.Row(y), y, composed, anchor, screen, fill);
}

}  // namespace tessera
