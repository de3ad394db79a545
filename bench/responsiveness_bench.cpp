// How lively the window stays while the selection page works: a folder tree of 200,000
// files in 400 folders is added, then a list of 100,000 entries is sorted, while another
// thread posts a message to the window's thread every 2 ms. Printed: how long each work
// took, the longest gap between two messages the window's thread handled, the longest wait
// of one message, and how long a close takes while the scan runs.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "selection_page_bench.h"
#include "stopwatch.h"
#include "ui/message_only_window.h"

namespace {

using namespace tessera;
using bench::Pump;
using bench::Stopwatch;
using bench::TempPath;

constexpr int kFolders = 400;
constexpr int kFilesPerFolder = 500;
constexpr int kSortedEntries = 100000;
constexpr UINT kProbe = WM_APP + 10;

double Now() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Empty files: the scan reads names only.
std::wstring CreateTree() {
    const std::wstring root = TempPath(L"tessera_responsiveness");
    const Stopwatch watch;
    for (int f = 0; f < kFolders; ++f) {
        const std::wstring folder =
            root + L"\\アルバム" + std::to_wstring(f / 20) + L"\\写真" + std::to_wstring(f);
        std::filesystem::create_directories(folder);
        for (int i = 0; i < kFilesPerFolder; ++i) {
            const std::wstring name = folder + L"\\IMG_" + std::to_wstring(i) + L".bmp";
            CloseHandle(
                CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        }
    }
    std::printf("(created %d files in %.1f s)\n", kFolders * kFilesPerFolder, watch.Seconds());
    return root;
}

// Posts a probe every 2 ms and records, on the window's thread, when each is handled.
class Probes {
public:
    Probes()
        : window_([this](UINT message, WPARAM, LPARAM) {
              if (message == kProbe) Handled();
          }) {}
    void Start() {
        longestGap_ = longestWait_ = 0;
        last_ = Now();
        running_ = true;
        feeder_ = std::thread([this] {
            while (running_) {
                sent_ = Now();
                window_.Post(kProbe);
                Sleep(2);
            }
        });
    }
    void Stop() {
        running_ = false;
        feeder_.join();
    }
    double LongestGap() const { return longestGap_; }
    double LongestWait() const { return longestWait_; }
    int HandledCount() const { return handled_; }

private:
    void Handled() {
        ++handled_;
        const double now = Now();
        longestGap_ = std::max(longestGap_, now - last_);
        longestWait_ = std::max(longestWait_, now - sent_.load());
        last_ = now;
    }

    ui::MessageOnlyWindow window_;
    std::thread feeder_;
    std::atomic<bool> running_ = false;
    std::atomic<double> sent_ = 0;
    double last_ = 0;
    double longestGap_ = 0;
    double longestWait_ = 0;
    int handled_ = 0;
};

// The window's own loop, until the work is done.
template <typename Done>
void RunLoopUntil(Done done) {
    MSG message;
    while (!done() && GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The work may end inside a long handler (applying its result): the gap it leaves shows
// only once the next probe has been handled.
template <typename Done>
void RunLoopUntilDone(Done done, const Probes& probes) {
    RunLoopUntil(done);
    const int handled = probes.HandledCount();
    RunLoopUntil([&] { return probes.HandledCount() != handled; });
}

void BenchScan(app::TApp_TOOLWallpaperSet& page, const std::wstring& root, Probes& probes) {
    TMyWStrings paths;
    paths.Add(root + L"\\");
    probes.Start();
    const Stopwatch watch;
    page.AddFiles(paths);
    RunLoopUntilDone([&] { return page.Gathering().Done(); }, probes);
    const double seconds = watch.Seconds();
    probes.Stop();
    std::printf(
        "add a tree of %d files:        %7.2f s (window's thread %.2f s), %d entries\n"
        "  longest gap between two handled messages %6.1f ms, longest wait %6.1f ms\n",
        kFolders * kFilesPerFolder, seconds, watch.CpuSeconds(), page.ImageEntries().Count(),
        probes.LongestGap(), probes.LongestWait());
}

void BenchSort(app::TApp_TOOLWallpaperSet& page, Probes& probes) {
    TMyWStrings& entries = page.ImageEntries();
    {
        const TMyWStringsUpdate update(entries);
        entries.Clear();
        for (int i = 0; i < kSortedEntries; ++i) {
            entries.Add(L"C:\\Users\\yamada\\Pictures\\壁紙" + std::to_wstring(i % 40) + L"\\写真" +
                        std::to_wstring(i) + L".bmp");
        }
    }
    probes.Start();
    const Stopwatch watch;
    page.ActionFor(app::SetCommand::SortFileName).Execute();
    RunLoopUntilDone([&] { return !page.Sorting().Running(); }, probes);
    const double seconds = watch.Seconds();
    probes.Stop();
    std::printf(
        "sort of %d entries:            %7.2f s (window's thread %.2f s)\n"
        "  longest gap between two handled messages %6.1f ms, longest wait %6.1f ms\n",
        kSortedEntries, seconds, watch.CpuSeconds(), probes.LongestGap(), probes.LongestWait());
}

// From the close to the window gone, with the scan half-way: the scan stops, what it found
// is merged and both files are written.
void BenchCloseDuringScan(app::TApp_TOOLWallpaper& window, const std::wstring& root) {
    TMyWStrings paths;
    paths.Add(root + L"\\");
    window.SetPage()->AddFiles(paths);
    RunLoopUntil([&] {
        static const Stopwatch started;
        return started.Seconds() > 0.5;
    });
    const Stopwatch watch;
    SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
    Pump();
    std::printf("close half-way through the scan: %6.0f ms to the window gone (%s)\n",
                watch.Milliseconds(), window.Handle() ? "still open" : "closed");
}

}  // namespace

int main() {
    const bench::SelectionPageBench bench(L"tessera_responsiveness");
    const std::wstring root = CreateTree();
    Probes probes;
    if (const auto window = bench.Open()) {
        BenchScan(*window->SetPage(), root, probes);
        BenchSort(*window->SetPage(), probes);
        DestroyWindow(window->Handle());
        Pump();
    }
    if (const auto window = bench.Open()) {
        BenchCloseDuringScan(*window, root);
        Pump();
    }
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    return 0;
}
