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

#include "message_probes.h"
#include "selection_page_bench.h"
#include "stopwatch.h"

namespace {

using namespace tessera;
using bench::Pump;
using bench::Stopwatch;
using bench::TempPath;

constexpr int kFolders = 400;
constexpr int kFilesPerFolder = 500;
constexpr int kSortedEntries = 100000;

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
void RunLoopUntilDone(Done done, const bench::MessageProbes& probes) {
    RunLoopUntil(done);
    const int handled = probes.HandledCount();
    RunLoopUntil([&] { return probes.HandledCount() != handled; });
}

void BenchScan(app::TApp_TOOLWallpaperSet& page, const std::wstring& root,
               bench::MessageProbes& probes) {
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

void BenchSort(app::TApp_TOOLWallpaperSet& page, bench::MessageProbes& probes) {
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
    bench::MessageProbes probes;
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
