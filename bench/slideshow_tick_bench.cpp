// The slideshow on three monitors that make a 7680 x 2160 desktop (a 4K monitor with two
// full-HD ones beside it), each showing its own 24-megapixel JPEG: the time of one step as
// the resident's timer runs it (the pool gathered, the pictures planned, decoded, composed,
// the wallpaper file written and registered, the set remembered, the state written), and
// of remembering the set alone. Then the resident (tessera-watch.exe) idling with a
// slideshow on the display the bench runs on: its private memory before and after a change
// and its processor time over a minute of waiting. The desktop settings are put back.
// Usage: slideshow_tick_bench
#include <windows.h>

#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "resident/slideshow_step.h"
#include "stopwatch.h"
#include "win/desktop/monitor_devices.h"
#include "win/desktop/system_wallpaper.h"
#include "win/desktop/wallpaper_image.h"
#include "win/imaging/image_files.h"
#include "win/resident/resident_client.h"
#include "win/resident/resident_instance.h"
#include "win/resident/resident_window.h"
#include "win/resident/slideshow_files.h"
#include "win/resident/system_time.h"
#include "win/sets/set_recorder.h"
#include "win/text/text_file.h"

namespace {

namespace win = tessera::win;
using tessera::MonitorHandle;
using tessera::Rect;

constexpr int kRuns = 5;
constexpr int kPhotos = 6;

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

const std::vector<Rect> kDesk = {{0, 0, 3840, 2160}, {3840, 0, 5760, 1080}, {5760, 0, 7680, 1080}};

// Waves of colour with a fine ripple, shifted per photo: compressed like a photo.
void WritePhoto(const std::wstring& path, int shift) {
    win::Bitmap photo(6000, 4000);
    const tessera::Bgr24View pixels = photo.Pixels();
    for (int y = 0; y < photo.Height(); ++y) {
        for (int x = 0; x < photo.Width(); ++x) {
            std::uint8_t* p = pixels.At(x, y);
            const double ripple = 12.0 * std::sin(x * 0.9) * std::cos(y * 0.7);
            p[0] = static_cast<std::uint8_t>(128 + 100 * std::sin((x + shift) / 700.0) + ripple);
            p[1] = static_cast<std::uint8_t>(128 + 100 * std::cos((y + shift) / 500.0) + ripple);
            p[2] = static_cast<std::uint8_t>(128 + 100 * std::sin((x + y) / 900.0) - ripple);
        }
    }
    if (!win::SaveBitmapAsJpeg(photo, path, 90)) std::exit(1);
}

struct Timing {
    std::vector<double> runs;
    void Print(const char* what) {
        std::sort(runs.begin(), runs.end());
        std::printf("  %-46s best %6.0f ms  median %6.0f ms\n", what, runs.front(),
                    runs[runs.size() / 2]);
    }
};

// A slideshow of the photos in `pictures`, each monitor its own, filling it.
void SetUp(const std::wstring& settingsFile, const std::wstring& pictures) {
    tessera::SlideshowSettings settings;
    settings.running = true;
    settings.sources = {pictures};
    settings.every = 3600;
    settings.notificationIcon = false;
    if (!win::WriteSlideshowSettings(win::SlideshowSettingsPath(settingsFile), settings))
        std::exit(1);
    DeleteFileW(win::SlideshowStatePath(settingsFile).c_str());
}

void TimeSteps(const std::wstring& settingsFile) {
    BenchMonitors devices;
    const win::ScopedMonitorDevices scope(devices);
    Timing steps, remember;
    static const std::atomic<bool> never = false;
    for (int run = 0; run < kRuns; ++run) {
        const tessera::bench::Stopwatch watch;
        const auto result = tessera::resident::RunSlideshowStep(
            {.settingsFile = settingsFile,
             .request = {.kind = tessera::SlideshowRequest::Kind::Next},
             .now = win::CurrentTime(),
             .seed = 1,
             .monitors = tessera::FixedMonitorSource(kDesk)},
            never);
        if (!result.published) {
            std::printf("the step failed: %ls\n", result.answer.error.c_str());
            std::exit(1);
        }
        steps.runs.push_back(watch.Milliseconds());
    }
    // The set of the last step's pictures, remembered again: what of the step it costs.
    const tessera::TMyScreen desk(tessera::FixedMonitorSource(kDesk));
    win::WallpaperImage shown;
    shown.Reset(desk, tessera::kDesktopBackgroundRef);
    const tessera::SlideshowState state =
        win::ReadSlideshowState(win::SlideshowStatePath(settingsFile)).state;
    for (int i = 0; i < desk.MonitorCount(); ++i)
        shown.Compose(
            i,
            {.source = tessera::PictureSource::File(state.shown[static_cast<std::size_t>(i)]),
             .params = {.Style = tessera::DisplayStyle::Cover}},
            desk);
    const win::SetFolder sets(win::SetFolder::BesideSettings(settingsFile));
    for (int run = 0; run < kRuns; ++run) {
        const tessera::bench::Stopwatch watch;
        const auto record =
            win::RecordSet(shown.Document(), shown.Bitmap(), desk, win::GetBackgroundColor());
        const win::SetFolderLock lock;
        if (!record || !win::WriteSetRecord(sets, *record)) std::exit(1);
        remember.runs.push_back(watch.Milliseconds());
    }
    std::printf("three monitors, 7680 x 2160 in all, a 24-megapixel JPEG on each:\n");
    steps.Print("one step (next), pool to state written");
    remember.Print("  of which remembering the set (3 PNG parts)");
    // The wallpaper is registered before the set is remembered: this is when the user sees it.
    std::printf("  %-46s median %6.0f ms\n", "  so until the wallpaper is shown, about",
                steps.runs[steps.runs.size() / 2] - remember.runs[remember.runs.size() / 2]);
}

struct Figures {
    double privateMb = 0;
    double processorMs = 0;
};

// Wine reports no private usage: the private memory is summed from the address space.
Figures FiguresOf(HANDLE process) {
    Figures figures;
    std::size_t committed = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* at = nullptr;
         VirtualQueryEx(process, at, &region, sizeof region) == sizeof region;
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            committed += region.RegionSize;
    }
    figures.privateMb = committed / 1048576.0;
    FILETIME created, exited, kernel, user;
    const auto ms = [](FILETIME t) {
        return ((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4;
    };
    if (GetProcessTimes(process, &created, &exited, &kernel, &user))
        figures.processorMs = ms(kernel) + ms(user);
    return figures;
}

// The resident beside its settings, carrying the slideshow on the display the bench runs on.
void PrintResidentFigures(const std::wstring& folder, const std::wstring& settingsFile) {
    const std::wstring watcher = folder + L"\\tessera-watch.exe";
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring built =
        tessera::FolderWithSeparator(self) + L"..\\src\\watch\\tessera-watch.exe";
    if (!CopyFileW(built.c_str(), watcher.c_str(), FALSE)) std::exit(1);
    DeleteFileW(win::SlideshowStatePath(settingsFile).c_str());
    if (!win::StartResident(watcher, L"--slideshow")) std::exit(1);
    DWORD id = 0;
    GetWindowThreadProcessId(FindWindowW(win::ResidentWindow::kClassName, nullptr), &id);
    const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id);
    if (!process) std::exit(1);
    // Its first pictures, then a change: a request is answered once its step is done.
    win::AskResident({L"next"}, 120'000);
    Sleep(2000);
    const Figures shown = FiguresOf(process);
    win::AskResident({L"next"}, 120'000);
    Sleep(2000);
    const Figures changed = FiguresOf(process);
    Sleep(60'000);
    const Figures minute = FiguresOf(process);
    win::AskResident({L"stop"}, 120'000);
    WaitForSingleObject(process, 30'000);
    CloseHandle(process);
    std::printf("tessera-watch with a slideshow, idle (%d monitors here):\n",
                GetSystemMetrics(SM_CMONITORS));
    std::printf("  after its first pictures:        private %5.1f MB\n", shown.privateMb);
    std::printf("  after a change:                  private %5.1f MB\n", changed.privateMb);
    std::printf(
        "  a minute later:                  private %5.1f MB, processor %5.1f ms in that minute\n",
        minute.privateMb, minute.processorMs - changed.processorMs);
}

}  // namespace

int main() {
    SetProcessDPIAware();
    win::InstallTextServices();
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"tessera_slideshow_bench";
    const std::wstring pictures = folder + L"\\photos";
    CreateDirectoryW(folder.c_str(), nullptr);
    CreateDirectoryW(pictures.c_str(), nullptr);
    for (int i = 1; i <= kPhotos; ++i)
        WritePhoto(pictures + L"\\photo" + std::to_wstring(i) + L".jpg", 400 * i);
    const std::wstring settingsFile = folder + L"\\tessera.ini";
    const std::wstring wallpaper = win::GetWallpaperFileName();
    SetUp(settingsFile, pictures);
    TimeSteps(settingsFile);
    PrintResidentFigures(folder, settingsFile);
    SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, const_cast<wchar_t*>(wallpaper.c_str()),
                          SPIF_UPDATEINIFILE);
    const std::wstring from = folder + L'\0';
    SHFILEOPSTRUCTW removal{.wFunc = FO_DELETE, .pFrom = from.c_str(), .fFlags = FOF_NO_UI};
    SHFileOperationW(&removal);
    return 0;
}
