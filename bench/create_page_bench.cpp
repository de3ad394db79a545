// What a user feels on the creation page with a large photo: a 24-megapixel JPEG open in
// one tab on a fixed desktop of two 4K monitors side by side (7680 x 2160). Prints the
// time of a style change (the monitor image composed again and its preview painted) for
// every style, of zoom steps on each of the three previews, and the memory one tab takes.
// Then, on three monitors making a 9600 x 2160 desktop, the time of opening the photo into
// a new tab and of "壁紙に設定" (file image, BMP write, registration); the desktop settings
// it changes are put back at the end.
// Usage: create_page_bench [PHOTO.jpg]  (made once with our own encoder when missing)
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "app/main_window.h"
#include "app/program.h"
#include "creation_page_bench.h"
#include "win/desktop/monitors.h"
#include "win/desktop/system_wallpaper.h"
#include "win/desktop/tile_anchor.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/bitmap_operations.h"
#include "win/imaging/image_files.h"
#include "win/text/text_file.h"

namespace {

using tessera::app::CreateCommand;
using tessera::app::PageCommand;
using tessera::app::TApp_TOOLWallpaperCreate;
using tessera::bench::PaintNow;
using tessera::bench::Seconds;
using tessera::bench::Timing;
namespace win = tessera::win;

constexpr int kRuns = 7;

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

void TimeStyleChanges(TApp_TOOLWallpaperCreate& page) {
    tessera::ui::ComboBox& styles = page.Layout().Controls().StyleList();
    const HWND grid = page.ActiveImagePage()->MonitorGrid().Handle();
    for (int style = 0; style <= 5; ++style) {
        Timing total, compose, paint;
        for (int run = 0; run < kRuns; ++run) {
            styles.SetSelectedIndex(style == 0 ? 1 : 0);
            page.Layout().ComboBox_SelStyleSelect();
            tessera::bench::WaitUntilSettled(page);
            PaintNow(grid);
            const double start = Seconds();
            styles.SetSelectedIndex(style);
            page.Layout().ComboBox_SelStyleSelect();
            tessera::bench::WaitUntilSettled(page);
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

// The photo into a new tab until its monitor image is painted; each run's tab goes again.
void TimeOpeningIntoANewTab(TApp_TOOLWallpaperCreate& page, const std::wstring& photo,
                            HWND window) {
    Timing timing;
    for (int run = 0; run < kRuns; ++run) {
        const double start = Seconds();
        if (!tessera::bench::OpenPhoto(page, photo)) std::exit(1);
        PaintNow(window);
        timing.Add(Seconds() - start);
        if (run + 1 == kRuns) break;
        page.Tabs().Remove(page.Tabs().ActiveIndex());
        page.UpdateTabActions();
    }
    timing.Print("opening the photo into a new tab");
}

// The whole command as the user runs it, then its three steps alone.
void TimeSetWallpaper(TApp_TOOLWallpaperCreate& page, const std::wstring& file) {
    tessera::bench::FixedDialogAnswers answer(file);
    const win::ScopedDialogRunner runner(answer);
    const tessera::bench::DesktopSettingsKeeper keeper;
    const win::Bitmap& wallpaper = page.Wallpaper().Bitmap();
    Timing command, write, listing, registration;
    for (int run = 0; run < kRuns; ++run) {
        double start = Seconds();
        page.ActionFor(CreateCommand::FileSetWallpaper).Execute();
        command.Add(Seconds() - start);

        start = Seconds();
        win::SaveWallpaperFileImage(wallpaper, tessera::kDesktopBackgroundRef, page.Screen(),
                                    win::ChooseTileAnchor(L""), file);
        write.Add(Seconds() - start);
        start = Seconds();
        page.onWallpaperFileWritten(file);
        listing.Add(Seconds() - start);
        start = Seconds();
        win::ApplyWallpaper(file, tessera::DisplayStyle::Tile, tessera::kDesktopBackgroundRef, 0,
                            0);
        registration.Add(Seconds() - start);
    }
    command.Print("set as wallpaper, in all");
    write.Print("  the file image written as BMP");
    listing.Print("  adding it to the selection page");
    registration.Print("  the registration");
}

void TimeThreeMonitors(TApp_TOOLWallpaperCreate& page, const std::wstring& photo, HWND window,
                       const std::wstring& temp) {
    page.Screen() =
        tessera::TMyScreen({{0, 0, 3840, 2160}, {3840, 0, 7680, 2160}, {-1920, 0, 0, 1080}});
    page.Action_FileReloadMonitorInfoExecute();
    std::printf("three monitors, desktop 9600 x 2160 (two 3840 x 2160, one 1920 x 1080):\n");
    TimeOpeningIntoANewTab(page, photo, window);
    page.ApplyMonitorImage(-1);
    tessera::bench::WaitUntilSettled(page);
    const std::wstring file = temp + L"tessera_bench_wallpaper.bmp";
    TimeSetWallpaper(page, file);
    DeleteFileW(file.c_str());
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const std::wstring temp = tessera::bench::TempFolder();
    const std::wstring photo = tessera::bench::BenchPhoto(argc, argv);
    LocalFree(argv);

    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    tessera::win::InstallTextServices();

    tessera::app::TApp_TOOLWallpaper window(
        tessera::FixedMonitorSource({{0, 0, 3840, 2160}, {3840, 0, 7680, 2160}}));
    window.postQuitOnDestroy = false;
    window.SetSettingsFileName(temp + L"tessera_bench.ini");
    window.SetListFileName(temp + L"tessera_bench.list");
    if (!window.Create()) return 1;
    MoveWindow(window.Handle(), 0, 0, 1280, 960, TRUE);
    window.Show();
    TApp_TOOLWallpaperCreate& page = *window.CreatePage();
    PaintNow(window.Handle());

    const double before = CommittedMegabytes();
    const double start = Seconds();
    if (!tessera::bench::OpenPhoto(page, photo)) return 1;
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
    tessera::bench::WaitUntilSettled(page);

    std::printf("style change (recompose + first paint of the monitor preview):\n");
    TimeStyleChanges(page);
    std::printf("a zoom step (zoom + paint):\n");
    TimeZoomSteps(page, page.ActiveImagePage()->SourceGrid(), "source");
    TimeZoomSteps(page, page.ActiveImagePage()->MonitorGrid(), "monitor");
    TimeZoomSteps(page, page.WallpaperPane().Grid(), "wallpaper");
    TimeThreeMonitors(page, photo, window.Handle(), temp);
    DestroyWindow(window.Handle());
    DeleteFileW((temp + L"tessera_bench.ini").c_str());
    DeleteFileW((temp + L"tessera_bench.list").c_str());
    CoUninitialize();
    return 0;
}
