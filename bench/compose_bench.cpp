// The whole wallpaper pipeline of tessera-cli on a large photo: decode a 24-megapixel JPEG
// (at the smallest DCT scale that still fills every monitor) and compose it in the cover
// style on a three-monitor 9600 x 2160 desktop at once, then write the wallpaper file image as
// BMP, row by row. Prints each phase's time, the whole against the bare decode of the photo
// (its floor: runs of the two take turns, so that the machine's load weighs on both alike)
// and the peak working set, then the whole-desktop style on a desk of monitors with frames
// against the plain one (the ratio of the two).
// Usage: compose_bench [PHOTO.jpg]  (made once with our own encoder when missing)
//        compose_bench --record FOLDER [PHOTO.jpg]: instead of timing, writes what the
//        pipeline, the composition, the resampler and the turns make of the photo and of
//        patterns, one BMP each, for scripts/compare-pixels.sh to compare two builds.
#include <windows.h>

#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/codecs/jpeg_codec.h"
#include "core/compose.h"
#include "core/resample.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/files/atomic_file.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/bitmap_operations.h"
#include "win/imaging/image_files.h"

namespace {

using tessera::win::Bitmap;

constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;
constexpr int kRuns = 5;

double Now() {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The processor time of every thread of the process: on a machine busy with other work the
// wall time of parallel work says little, this says what the work costs.
double ProcessorSeconds() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto seconds = [](FILETIME t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) |
                                   t.dwLowDateTime) /
               1e7;
    };
    return seconds(kernel) + seconds(user);
}

double PeakMegabytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

std::wstring TempPath(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A photo-like picture: smooth gradients with fine detail, so that the JPEG is about as
// large and as slow to decode as a camera's.
void MakePhoto(const std::wstring& path) {
    tessera::PixelImage photo(kPhotoWidth, kPhotoHeight);
    const tessera::Bgr24View view = photo.View();
    std::uint32_t noise = 12345;
    for (int y = 0; y < kPhotoHeight; ++y) {
        std::uint8_t* p = view.Row(y);
        for (int x = 0; x < kPhotoWidth; ++x, p += 3) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 28) - 8;
            p[0] = static_cast<std::uint8_t>(std::clamp(x * 255 / kPhotoWidth + grain, 0, 255));
            p[1] = static_cast<std::uint8_t>(std::clamp(y * 255 / kPhotoHeight + grain, 0, 255));
            p[2] =
                static_cast<std::uint8_t>(std::clamp(((x ^ y) >> 4 & 0x7F) + 64 + grain, 0, 255));
        }
    }
    const auto jpeg = tessera::codecs::EncodeJpeg(view, 90);
    if (!jpeg || !tessera::win::WriteFileAtomically(path, jpeg->data(), jpeg->size())) {
        std::printf("cannot write the test photo\n");
        std::exit(1);
    }
    std::printf("made a %d x %d test photo with our JPEG encoder (%zu bytes)\n", kPhotoWidth,
                kPhotoHeight, jpeg->size());
}

struct Phases {
    double decode = 0;  // the bare decode, for comparison
    double compose = 0, write = 0;
    double decodeProcessor = 0, processor = 0;  // processor time, all threads
    double Total() const { return compose + write; }
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The photo decoded whole into a bitmap and nothing else: the least any pipeline takes.
void BareDecode(const std::wstring& photoPath, Phases& phases) {
    Bitmap photo;
    const double start = Now();
    const double processor = ProcessorSeconds();
    if (!tessera::win::LoadJpegToBitmap(photo, photoPath)) {
        std::printf("cannot decode the photo\n");
        std::exit(1);
    }
    phases.decode = Now() - start;
    phases.decodeProcessor = ProcessorSeconds() - processor;
}

Phases RunPipeline(const std::wstring& photoPath, const tessera::TMyScreen& screen) {
    Phases phases;
    double start = Now();
    const double processor = ProcessorSeconds();
    // As tessera-cli reads it: at the smallest DCT scale that still fills every monitor,
    // the monitors drawn while the photo is decoded.
    Bitmap composed;
    if (!tessera::win::ComposeWallpaperFromSource(composed, photoPath,
                                                  {.Style = tessera::DisplayStyle::Cover,
                                                   .BackgroundColor = tessera::MakeRgb(0, 0, 0),
                                                   .OutsideColor = tessera::kWhite},
                                                  screen)) {
        std::printf("cannot decode the photo\n");
        std::exit(1);
    }
    phases.compose = Now() - start;

    start = Now();
    if (!tessera::win::SaveWallpaperFileImage(composed, tessera::kDesktopBackgroundRef, screen,
                                              tessera::TileAnchor::Primary,
                                              TempPath(L"tessera_bench_wallpaper.bmp"))) {
        std::printf("cannot write the BMP\n");
        std::exit(1);
    }
    phases.write = Now() - start;
    phases.processor = ProcessorSeconds() - processor;
    return phases;
}

// For comparison only: the decode at each of libjpeg's scales (the reduced ones other
// than 1/2, 1/4 and 1/8 have no SIMD code).
void TimeDecodeScales(const std::wstring& photoPath) {
    for (int eighths = 8; eighths >= 1; --eighths) {
        Bitmap photo;
        tessera::Size full;
        const double start = Now();
        tessera::win::LoadJpegScaledToBitmap(
            photo, photoPath, [eighths](std::int32_t, std::int32_t) { return eighths; }, full);
        std::printf("  decode at %d/8 (%5d x %4d): %6.3f s\n", eighths, photo.Width(),
                    photo.Height(), Now() - start);
    }
}

// The whole-desktop style on the desk against the plain one, on the same monitors: two 27-inch
// 4K monitors and a 24-inch full-HD one with frames, the small one stood lower. Both with
// the photo decoded while the monitors are drawn (as tessera-cli does), and drawn from the
// decoded photo alone, which is the mapping's own cost.
void TimeDeskMapping(const std::wstring& photoPath, const tessera::TMyScreen& screen) {
    using tessera::DisplayStyle;
    const tessera::WallpaperParams plain{.Style = DisplayStyle::Span,
                                         .BackgroundColor = tessera::MakeRgb(0, 0, 0),
                                         .OutsideColor = tessera::kWhite};
    tessera::WallpaperParams onDesk = plain;
    onDesk.Physical = {{{597, 336}, {10, 10, 10, 20}, {0, 0}},
                       {{597, 336}, {10, 10, 10, 20}, {-617, 0}},
                       {{531, 299}, {12, 12, 12, 22}, {619, 40}}};
    Bitmap photo;
    tessera::win::LoadJpegToBitmap(photo, photoPath);
    const auto best = [&](const tessera::WallpaperParams& params, bool decoding) {
        double fastest = 1e9;
        for (int run = 0; run < kRuns; ++run) {
            Bitmap composed;
            const double start = Now();
            if (decoding) {
                tessera::win::ComposeWallpaperFromSource(composed, photoPath, params, screen);
            } else {
                tessera::win::ComposeWallpaper(composed, photo, params, screen);
            }
            fastest = std::min(fastest, Now() - start);
        }
        return fastest;
    };
    for (bool decoding : {true, false}) {
        const double plainTime = best(plain, decoding);
        const double deskTime = best(onDesk, decoding);
        std::printf("  style 5 %-28s plain %6.3f s  on the desk %6.3f s  ratio %.2f\n",
                    decoding ? "decoding while drawing:" : "from the decoded photo:", plainTime,
                    deskTime, deskTime / plainTime);
    }
}

// For comparison only: what Wine's GDI takes for one monitor's stretch of the same photo.
void TimeGdiStretch(const std::wstring& photoPath) {
    Bitmap photo;
    tessera::win::LoadJpegToBitmap(photo, photoPath);
    Bitmap monitor(3840, 2160);
    for (int mode : {COLORONCOLOR, HALFTONE}) {
        const double start = Now();
        SetStretchBltMode(monitor.Dc(), mode);
        StretchBlt(monitor.Dc(), 0, -200, 3840, 2560, photo.Dc(), 0, 0, photo.Width(),
                   photo.Height(), SRCCOPY);
        GdiFlush();
        std::printf("  GDI StretchBlt %-12s one 3840 x 2160 monitor: %6.3f s\n",
                    mode == HALFTONE ? "HALFTONE" : "COLORONCOLOR", Now() - start);
    }
    const double start = Now();
    tessera::StretchSmooth(monitor.Pixels(), {0, -200, 3840, 2360}, photo.Pixels());
    std::printf("  our smooth stretch         one 3840 x 2160 monitor: %6.3f s\n", Now() - start);
}

// A picture whose every pixel differs, so that a misplaced or misweighted sample shows.
Bitmap Pattern(int width, int height) {
    Bitmap image(width, height);
    const tessera::Bgr24View pixels = image.Pixels();
    std::uint32_t noise = 99;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width * 3; ++x) {
            noise = noise * 1664525u + 1013904223u;
            pixels.Row(y)[x] = static_cast<std::uint8_t>((x * 7 + y * 3) ^ (noise >> 29));
        }
    }
    return image;
}

void Record(const Bitmap& bitmap, const std::wstring& folder, const std::wstring& name) {
    if (!tessera::win::SaveBitmapToFile(bitmap, folder + L"\\" + name + L".bmp")) {
        std::printf("cannot write %ls\n", name.c_str());
        std::exit(1);
    }
}

// The desktops of the benchmarks, each style on each: as tessera-cli composes and writes the
// file image (the photo decoded while drawn), and as the creation page composes from the
// whole photo.
void RecordCompositions(const std::wstring& photoPath, const std::wstring& folder) {
    const std::vector<tessera::TMyScreen> screens{
        tessera::TMyScreen({{0, 0, 3840, 2160}, {-3840, 0, 0, 2160}, {3840, 0, 5760, 1080}}),
        tessera::TMyScreen({{0, 0, 3840, 2160}, {3840, 0, 7680, 2160}}),
        tessera::TMyScreen({{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}, {0, -768, 1024, 0}})};
    Bitmap photo;
    tessera::win::LoadJpegToBitmap(photo, photoPath);
    for (std::size_t s = 0; s < screens.size(); ++s) {
        for (int style = 0; style <= 5; ++style) {
            const tessera::WallpaperParams params{
                .Style = static_cast<tessera::DisplayStyle>(style),
                .BackgroundColor = tessera::MakeRgb(9, 99, 199),
                .OutsideColor = tessera::kWhite};
            const std::wstring name =
                L"screen" + std::to_wstring(s) + L"-style" + std::to_wstring(style);
            Bitmap composed;
            tessera::win::ComposeWallpaperFromSource(composed, photoPath, params, screens[s]);
            Record(composed, folder, name + L"-cli");
            tessera::win::SaveWallpaperFileImage(composed, tessera::kDesktopBackgroundRef,
                                                 screens[s], tessera::TileAnchor::Primary,
                                                 folder + L"\\" + name + L"-file.bmp");
            tessera::win::ComposeWallpaper(composed, photo, params, screens[s]);
            Record(composed, folder, name + L"-page");
        }
    }
}

// Reductions by 1 to 9 and enlargements, whole and clipped, on each axis alone and both.
void RecordStretches(const std::wstring& folder) {
    const Bitmap source = Pattern(997, 613);
    int index = 0;
    for (const int width : {2000, 997, 700, 333, 250, 150, 111}) {
        for (const int height : {1500, 613, 400, 204, 153, 70}) {
            Bitmap dest(std::min(width, 1200), std::min(height, 900));
            tessera::StretchSmooth(dest.Pixels(), {-3, -5, width - 3, height - 5}, source.Pixels(),
                                   {1, 2, dest.Width() - 1, dest.Height()});
            Record(dest, folder, L"stretch" + std::to_wstring(index++));
        }
    }
}

void RecordTurns(const std::wstring& folder) {
    for (int exif = 1; exif <= 8; ++exif) {
        Bitmap turned = Pattern(301, 203);
        tessera::win::TurnBitmap(turned, *tessera::codecs::Orientation::FromExif(exif));
        Record(turned, folder, L"turn" + std::to_wstring(exif));
    }
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const bool record = argc > 2 && std::wstring(argv[1]) == L"--record";
    const std::wstring folder = record ? argv[2] : L"";
    const int photoArgument = record ? 3 : 1;
    const std::wstring photoPath =
        argc > photoArgument ? argv[photoArgument] : TempPath(L"tessera_bench_24mp.jpg");
    LocalFree(argv);
    if (!Exists(photoPath)) MakePhoto(photoPath);
    if (record) {
        RecordCompositions(photoPath, folder);
        RecordStretches(folder);
        RecordTurns(folder);
        return 0;
    }
    // Primary 3840 x 2160, a second 4K monitor on its left, a 1920 x 1080 one on its right:
    // the desktop is 9600 x 2160 and the left monitor's part wraps in the file image.
    const tessera::TMyScreen screen(
        {{0, 0, 3840, 2160}, {-3840, 0, 0, 2160}, {3840, 0, 5760, 1080}});
    std::printf("photo %ls, desktop %d x %d, style 4 (cover)\n", photoPath.c_str(),
                screen.DesktopWidth(), screen.DesktopHeight());
    Phases best;
    std::vector<double> totals, decodes, processors, decodeProcessors;
    for (int run = 1; run <= kRuns; ++run) {
        Phases phases = RunPipeline(photoPath, screen);
        BareDecode(photoPath, phases);
        std::printf(
            "run %d: decode and compose %6.3f s  file image as BMP %6.3f s  total %6.3f s  "
            "(bare decode %6.3f s)\n",
            run, phases.compose, phases.write, phases.Total(), phases.decode);
        if (run == 1 || phases.Total() < best.Total()) best = phases;
        totals.push_back(phases.Total());
        decodes.push_back(phases.decode);
        processors.push_back(phases.processor);
        decodeProcessors.push_back(phases.decodeProcessor);
    }
    std::printf("best total: %.3f s\n", best.Total());
    std::printf("median total: %.3f s\n", Median(totals));
    std::printf("median bare decode: %.3f s\n", Median(decodes));
    std::printf("pipeline / bare decode (medians): %.2f\n", Median(totals) / Median(decodes));
    std::printf("processor time, all threads (medians): pipeline %.3f s, bare decode %.3f s\n",
                Median(processors), Median(decodeProcessors));
    std::printf("peak working set: %.0f MB\n", PeakMegabytes());
    TimeDeskMapping(photoPath, screen);
    TimeDecodeScales(photoPath);
    TimeGdiStretch(photoPath);
    DeleteFileW(TempPath(L"tessera_bench_wallpaper.bmp").c_str());
    return 0;
}
