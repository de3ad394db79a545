// Following the monitors on three monitors that make a 7680 x 2160 desktop (a 4K monitor
// with two full-HD ones beside it): the time from a display change to the registered file
// when the configuration's set is remembered (its three parts read, the file image written,
// the wallpaper registered), with the watcher's settling delay and without it; the time
// when the 4K monitor came back at another resolution and its photo is drawn again; and the
// time of remembering the set. Then the memory of tessera-cli follow --watch while it idles
// after following on the display the bench runs on. The desktop settings are put back.
// Usage: follow_bench
#include <windows.h>

#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "stopwatch.h"
#include "win/desktop/display_watcher.h"
#include "win/desktop/monitor_devices.h"
#include "win/desktop/monitors.h"
#include "win/desktop/system_wallpaper.h"
#include "win/desktop/tile_anchor.h"
#include "win/desktop/wallpaper_image.h"
#include "win/imaging/image_files.h"
#include "win/sets/follow.h"
#include "win/sets/set_recorder.h"

namespace {

namespace win = tessera::win;
using tessera::MonitorHandle;
using tessera::Rect;

constexpr int kRuns = 5;
constexpr UINT kSettleMs = 200;  // as the watcher's

// Each monitor its own output, so that the identities stay whatever the rectangles.
class BenchMonitors final : public win::MonitorDeviceSource {
public:
    std::wstring OutputOf(MonitorHandle monitor) override {
        return L"\\\\.\\DISPLAY" + std::to_wstring(monitor);
    }
    std::vector<win::MonitorDevice> MonitorsOn(const std::wstring&) override { return {}; }
    std::optional<std::vector<std::uint8_t>> ReadEdid(const std::wstring&) override {
        return std::nullopt;
    }
};

tessera::MonitorSource Monitors(std::vector<Rect> rects) {
    return tessera::FixedMonitorSource(std::move(rects));
}

const std::vector<Rect> kDesk = {{0, 0, 3840, 2160}, {3840, 0, 5760, 1080}, {5760, 0, 7680, 1080}};
const std::vector<Rect> kDeskAt1440 = {
    {0, 0, 2560, 1440}, {2560, 0, 4480, 1080}, {4480, 0, 6400, 1080}};

// Waves of colour with a fine ripple: compressed like a photo, not like a flat area.
void WritePhoto(const std::wstring& path) {
    win::Bitmap photo(6000, 4000);
    const tessera::Bgr24View pixels = photo.Pixels();
    for (int y = 0; y < photo.Height(); ++y) {
        for (int x = 0; x < photo.Width(); ++x) {
            std::uint8_t* p = pixels.At(x, y);
            const double ripple = 12.0 * std::sin(x * 0.9) * std::cos(y * 0.7);
            p[0] = static_cast<std::uint8_t>(128 + 100 * std::sin(x / 700.0) + ripple);
            p[1] = static_cast<std::uint8_t>(128 + 100 * std::cos(y / 500.0) + ripple);
            p[2] = static_cast<std::uint8_t>(128 + 100 * std::sin((x + y) / 900.0) - ripple);
        }
    }
    if (!win::SaveImageFile(photo, path)) std::exit(1);
}

struct Timing {
    std::vector<double> runs;
    void Print(const char* what) {
        std::sort(runs.begin(), runs.end());
        std::printf("  %-46s best %6.0f ms  median %6.0f ms\n", what, runs.front(),
                    runs[runs.size() / 2]);
    }
};

// Remembers the photo filling each monitor of the screen; the time it took.
double Remember(const win::SetFolder& sets, const tessera::TMyScreen& screen,
                const std::wstring& photo) {
    win::WallpaperImage wallpaper;
    wallpaper.Reset(screen, tessera::kDesktopBackgroundRef);
    wallpaper.Compose(-1,
                      {.source = tessera::PictureSource::File(photo),
                       .params = {.Style = tessera::DisplayStyle::Cover}},
                      screen);
    const tessera::bench::Stopwatch watch;
    const auto record =
        win::RecordSet(wallpaper.Document(), wallpaper.Bitmap(), screen, win::GetBackgroundColor());
    const win::SetFolderLock lock;
    if (!record || !win::WriteSetRecord(sets, *record)) std::exit(1);
    return watch.Milliseconds();
}

// A display change posted to a watcher window, followed once the changes settled: the time
// to the registered file, and that of following alone.
void TimeChange(const win::SetFolder& sets, const tessera::TMyScreen& screen,
                const win::FollowSettings& settings, Timing& total, Timing& follow) {
    win::DisplayWatcher watcher(kSettleMs);
    sets.SetApplied(L"other monitors");
    tessera::bench::Stopwatch changed;
    watcher.onDisplayChanged = [&] {
        const tessera::bench::Stopwatch alone;
        const auto result = win::FollowMonitors(sets, screen, settings, win::FollowWhen::OnChange,
                                                win::PublishTicket::Take());
        if (result.outcome != win::FollowResult::Outcome::Applied) std::exit(1);
        follow.runs.push_back(alone.Milliseconds());
        total.runs.push_back(changed.Milliseconds());
        PostQuitMessage(0);
    };
    changed = {};
    PostMessageW(watcher.Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(7680, 2160));
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
}

struct Memory {
    double workingSet = 0;
    double committedPrivate = 0;  // the process's own memory: heaps, stacks, bitmaps
};

// Wine reports no private usage: the private memory is summed from the address space.
Memory MemoryOf(HANDLE process) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    K32GetProcessMemoryInfo(process, &counters, sizeof counters);
    std::size_t committed = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* at = nullptr;
         VirtualQueryEx(process, at, &region, sizeof region) == sizeof region;
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            committed += region.RegionSize;
    }
    return {counters.WorkingSetSize / 1048576.0, committed / 1048576.0};
}

HWND WaitForWatcher() {
    for (int i = 0; i < 200; ++i) {
        if (const HWND window = FindWindowW(win::DisplayWatcher::kClassName, nullptr))
            return window;
        Sleep(50);
    }
    std::printf("the watcher did not start\n");
    std::exit(1);
}

// tessera-cli follow --watch beside the set shown for the monitors of the moment: it starts
// with nothing to do; then, told that other monitors were shown last, it follows a change.
void PrintWatcherMemory(const std::wstring& folder, const std::wstring& photo) {
    const std::wstring cli = folder + L"\\tessera-cli.exe";
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring built =
        tessera::FolderWithSeparator(self) + L"..\\src\\cli\\tessera-cli.exe";
    if (!CopyFileW(built.c_str(), cli.c_str(), FALSE)) std::exit(1);
    const win::SetFolder sets(folder + L"\\tessera.sets");
    Remember(sets, tessera::TMyScreen(win::EnumerateMonitors), photo);
    std::wstring command = L"\"" + cli + L"\" follow --watch";
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(cli.c_str(), command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, folder.c_str(), &startup, &process))
        std::exit(1);
    const HWND window = WaitForWatcher();
    Sleep(3000);
    const Memory started = MemoryOf(process.hProcess);
    sets.SetApplied(L"other monitors");
    PostMessageW(window, WM_DISPLAYCHANGE, 32, 0);
    Sleep(3000);
    const Memory changed = MemoryOf(process.hProcess);
    PostMessageW(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::printf("tessera-cli follow --watch, idle (%d monitors here):\n",
                GetSystemMetrics(SM_CMONITORS));
    std::printf(
        "  started, nothing to follow:   working set %5.1f MB, private committed %5.1f MB\n",
        started.workingSet, started.committedPrivate);
    std::printf(
        "  after following a change:     working set %5.1f MB, private committed %5.1f MB\n",
        changed.workingSet, changed.committedPrivate);
}

}  // namespace

int main() {
    SetProcessDPIAware();
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"tessera_follow_bench";
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring photo = folder + L"\\photo.bmp";
    WritePhoto(photo);
    const std::wstring wallpaper = win::GetWallpaperFileName();
    {
        BenchMonitors devices;
        const win::ScopedMonitorDevices scope(devices);
        const tessera::TMyScreen desk(Monitors(kDesk)), smaller(Monitors(kDeskAt1440));
        const win::FollowSettings settings{.anchor = win::ChooseTileAnchor(L"")};
        const win::SetFolder sets(folder + L"\\desk.sets"), other(folder + L"\\other.sets");
        Timing remember, total, follow, redrawTotal, redraw;
        for (int run = 0; run < kRuns; ++run) {
            remember.runs.push_back(Remember(sets, desk, photo));
            TimeChange(sets, desk, settings, total, follow);
        }
        // Only remembered at 2560 x 1440: the 4K monitor's photo is drawn again.
        Remember(other, smaller, photo);
        for (int run = 0; run < kRuns; ++run)
            TimeChange(other, desk, settings, redrawTotal, redraw);
        std::printf("three monitors, 7680 x 2160 in all (a photo filling each):\n");
        remember.Print("remembering the set (3 PNG parts)");
        total.Print("display change to registered file");
        follow.Print("  of which following (read, write, register)");
        redrawTotal.Print("the same, 4K monitor drawn again from its photo");
        redraw.Print("  of which following");
    }
    PrintWatcherMemory(folder, photo);
    SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, const_cast<wchar_t*>(wallpaper.c_str()),
                          SPIF_UPDATEINIFILE);
    const std::wstring from = folder + L'\0';
    SHFILEOPSTRUCTW removal{.wFunc = FO_DELETE, .pFrom = from.c_str(), .fFlags = FOF_NO_UI};
    SHFileOperationW(&removal);
    return 0;
}
