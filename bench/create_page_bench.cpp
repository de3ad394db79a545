// What a user feels on the creation page with a large photo: a 24-megapixel JPEG open in
// one tab on a fixed desktop of two 4K monitors side by side (7680 x 2160). Prints the
// time of a style change (the monitor image composed again and its preview painted) for
// every style, of zoom steps on each of the three previews, and the memory one tab takes.
// Usage: create_page_bench [PHOTO.jpg]  (made once with our own encoder when missing)
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "core/codecs/jpeg_codec.h"
#include "win/desktop/monitors.h"
#include "win/files/atomic_file.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/bitmap_operations.h"
#include "win/text/text_file.h"

namespace {

using tessera::app::PageCommand;
using tessera::app::TApp_TOOLWallpaperCreate;

constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;
constexpr int kRuns = 7;

double Seconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// The memory the process has committed, its own and mapped (bitmaps live in sections).
double CommittedMegabytes() {
    std::size_t committed = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) == sizeof region;
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type != MEM_IMAGE) committed += region.RegionSize;
    }
    return static_cast<double>(committed) / (1024.0 * 1024.0);
}

// Waves of colour with a fine ripple, so that the JPEG decodes as slowly as a photo.
void WritePhoto(const std::wstring& path) {
    tessera::PixelImage photo(kPhotoWidth, kPhotoHeight);
    const tessera::Bgr24View pixels = photo.View();
    for (int y = 0; y < kPhotoHeight; ++y) {
        for (int x = 0; x < kPhotoWidth; ++x) {
            std::uint8_t* p = pixels.At(x, y);
            const double ripple = 12.0 * std::sin(x * 0.9) * std::cos(y * 0.7);
            p[0] = static_cast<std::uint8_t>(128 + 100 * std::sin(x / 700.0) + ripple);
            p[1] = static_cast<std::uint8_t>(128 + 100 * std::cos(y / 500.0) + ripple);
            p[2] = static_cast<std::uint8_t>(128 + 100 * std::sin((x + y) / 900.0) - ripple);
        }
    }
    const auto jpeg = tessera::codecs::EncodeJpeg(pixels, 90);
    if (!jpeg || !tessera::win::WriteFileAtomically(path, jpeg->data(), jpeg->size())) {
        std::printf("cannot write the test photo\n");
        std::exit(1);
    }
}

// Paints the window now, as the first paint after a change does.
void PaintNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

// The machine may be busy with other work: every figure is the best and the median of
// several runs.
struct Timing {
    std::vector<double> runs;
    void Add(double seconds) { runs.push_back(seconds * 1e3); }
    void Print(const char* what) {
        std::sort(runs.begin(), runs.end());
        std::printf("  %-34s best %6.1f ms  median %6.1f ms\n", what, runs.front(),
                    runs[runs.size() / 2]);
    }
};

void TimeStyleChanges(TApp_TOOLWallpaperCreate& page) {
    tessera::ui::ComboBox& styles = page.Layout().Controls().StyleList();
    const HWND grid = page.ActiveImagePage()->MonitorGrid().Handle();
    for (int style = 0; style <= 5; ++style) {
        Timing total, compose, paint;
        for (int run = 0; run < kRuns; ++run) {
            styles.SetSelectedIndex(style == 0 ? 1 : 0);
            page.Layout().ComboBox_SelStyleSelect();
            PaintNow(grid);
            const double start = Seconds();
            styles.SetSelectedIndex(style);
            page.Layout().ComboBox_SelStyleSelect();
            const double composed = Seconds();
            PaintNow(grid);
            const double end = Seconds();
            total.Add(end - start);
            compose.Add(composed - start);
            paint.Add(end - composed);
        }
        const std::string name = "style " + std::to_string(style);
        total.Print((name + " in all").c_str());
        compose.Print((name + " composing").c_str());
        paint.Print((name + " first paint").c_str());
    }
}

// From the fitted size up by one step, painted.
void TimeZoomSteps(TApp_TOOLWallpaperCreate& page, tessera::ui::PreviewGrid& grid,
                   const char* name) {
    SetFocus(grid.Handle());
    Timing timing;
    std::wstring zoom;
    for (int run = 0; run < kRuns; ++run) {
        page.ActionFor(PageCommand::ZoomAlwaysFit).Execute();
        PaintNow(grid.Handle());
        const double start = Seconds();
        page.ActionFor(PageCommand::ZoomUp).Execute();
        PaintNow(grid.Handle());
        timing.Add(Seconds() - start);
        zoom = grid.ZoomText();
    }
    const std::string what = std::string(name) + " to " + std::string(zoom.begin(), zoom.end());
    timing.Print(what.c_str());
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring photo = argc > 1 ? argv[1] : std::wstring(temp) + L"tessera_bench_24mp.jpg";
    LocalFree(argv);
    if (GetFileAttributesW(photo.c_str()) == INVALID_FILE_ATTRIBUTES) WritePhoto(photo);

    tessera::win::MyScreen() = tessera::TMyScreen({{0, 0, 3840, 2160}, {3840, 0, 7680, 2160}});
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    tessera::win::InstallTextServices();

    tessera::app::TApp_TOOLWallpaper window;
    window.postQuitOnDestroy = false;
    window.SetSettingsFileName(std::wstring(temp) + L"tessera_bench.ini");
    if (!window.Create()) return 1;
    MoveWindow(window.Handle(), 0, 0, 1280, 960, TRUE);
    window.Show();
    TApp_TOOLWallpaperCreate& page = *window.CreatePage();
    PaintNow(window.Handle());

    const double before = CommittedMegabytes();
    const double start = Seconds();
    if (!page.OpenImagePage(page.NewImageTab(), photo)) return 1;
    page.UpdateTabActions();
    PaintNow(window.Handle());
    const double opened = Seconds() - start;
    const double tab = CommittedMegabytes() - before;
    const auto& image = *page.ActiveImagePage();
    const double source = image.SourceImage().Stride() * image.SourceImage().Height() / 1048576.0;
    const double desktop =
        image.MonitorImage().Stride() * image.MonitorImage().Height() / 1048576.0;
    std::printf("photo %d x %d, desktop 7680 x 2160 (two 3840 x 2160 monitors)\n",
                image.SourceImage().Width(), image.SourceImage().Height());
    std::printf("opening the photo in a tab (decode, compose, paint): %.0f ms\n", opened * 1e3);
    std::printf(
        "memory of the tab: %.1f MB (source %.1f MB + desktop image %.1f MB = %.1f MB; "
        "goal %.1f MB)\n",
        tab, source, desktop, source + desktop, (source + desktop) * 1.1);

    // The wallpaper image as large as the desktop, every monitor applied.
    tessera::win::SetBitmapSize(page.Wallpaper().Bitmap(), 7680, 2160);
    page.ApplyMonitorImage(-1);

    std::printf("style change (recompose + first paint of the monitor preview):\n");
    TimeStyleChanges(page);
    std::printf("a zoom step (zoom + paint):\n");
    TimeZoomSteps(page, page.ActiveImagePage()->SourceGrid(), "source");
    TimeZoomSteps(page, page.ActiveImagePage()->MonitorGrid(), "monitor");
    TimeZoomSteps(page, page.WallpaperPane().Grid(), "wallpaper");
    DestroyWindow(window.Handle());
    DeleteFileW((std::wstring(temp) + L"tessera_bench.ini").c_str());
    CoUninitialize();
    return 0;
}
