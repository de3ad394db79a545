// Times the selection page's work on a list of 100,000 entries: adding a folder tree of
// 50,000 files, a sort command, removing 10,000 highlighted rows and redrawing the visible
// rows; and the time from a click on a row of a 3840 x 2160 bitmap to the preview shown.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "selection_page_bench.h"
#include "stopwatch.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/image_files.h"

namespace {

using namespace tessera;

constexpr int kEntries = 100000;
constexpr int kFolders = 500;
constexpr int kFilesPerFolder = 100;
constexpr int kRemoved = 10000;

using bench::Stopwatch;

using bench::Pump;
using bench::TempPath;

// 500 folders of 100 pictures of five formats, their extensions in either case, so that
// the scan checks names against the whole list of readable extensions (empty files: the
// scan reads names only).
std::wstring CreateTree() {
    const std::wstring root = TempPath(L"tessera_set_bench");
    for (int f = 0; f < kFolders; ++f) {
        const std::wstring folder =
            root + L"\\アルバム" + std::to_wstring(f / 50) + L"\\写真" + std::to_wstring(f);
        std::filesystem::create_directories(folder);
        for (int i = 0; i < kFilesPerFolder; ++i) {
            static const wchar_t* const kExtensions[] = {L".bmp", L".JPG", L".png", L".WebP",
                                                         L".tiff"};
            const std::wstring name = folder + L"\\IMG_" + std::to_wstring(i) + kExtensions[i % 5];
            CloseHandle(
                CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        }
    }
    return root;
}

void FillList(app::TApp_TOOLWallpaperSet& page) {
    TMyWStrings& entries = page.ImageEntries();
    const TMyWStringsUpdate update(entries);
    for (int i = 0; i < kEntries; ++i) {
        entries.Add(L"C:\\Users\\yamada\\Pictures\\壁紙" + std::to_wstring(i % 40) + L"\\写真" +
                    std::to_wstring(i) + L".bmp");
    }
}

void BenchList(app::TApp_TOOLWallpaperSet& page, const std::wstring& tree) {
    FillList(page);
    Stopwatch sort;
    page.ActionFor(app::SetCommand::SortFileName).Execute();  // sorts on a thread of its own
    bench::PumpUntilSettled(page);
    std::printf("sort command on %d entries:                   %8.1f ms (processor %.1f ms)\n",
                page.ImageEntries().Count(), sort.Milliseconds(), sort.CpuMilliseconds());

    TMyWStrings folder;
    folder.Add(tree + L"\\");
    Stopwatch add;
    page.AddFiles(folder);  // walks the folders on a thread of its own
    bench::PumpUntilSettled(page);
    std::printf(
        "add folder (%d files in %d folders) to %d entries: %8.1f ms (processor %.1f ms, "
        "%d entries)\n",
        kFolders * kFilesPerFolder, kFolders, kEntries, add.Milliseconds(), add.CpuMilliseconds(),
        page.ImageEntries().Count());

    ui::ListBox& list = page.ListBox_BmpList();
    for (int i = 0; i < kRemoved; ++i) list.Select(i * 13);
    page.PopupMenu_BmpListPopup();
    Stopwatch remove;
    page.ActionFor(app::SetCommand::ListDel).Execute();
    std::printf(
        "remove %d highlighted rows:                   %8.1f ms (processor %.1f ms, "
        "%d entries)\n",
        kRemoved, remove.Milliseconds(), remove.CpuMilliseconds(), page.ImageEntries().Count());

    list.SetTopIndex(70000);
    Stopwatch redraw;
    constexpr int kRedraws = 50;
    for (int i = 0; i < kRedraws; ++i)
        RedrawWindow(list.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    std::printf("redraw of the visible rows:                    %8.2f ms each\n",
                redraw.Milliseconds() / kRedraws);
}

// From the click on the row to the preview painted on the display.
void BenchClick(app::TApp_TOOLWallpaperSet& page) {
    win::Bitmap large(3840, 2160);
    const Bgr24View pixels = large.Pixels();
    for (int y = 0; y < large.Height(); ++y) {
        std::uint8_t* row = pixels.Row(y);
        for (int x = 0; x < 3 * large.Width(); ++x) row[x] = static_cast<std::uint8_t>(x ^ y);
    }
    const std::wstring file = TempPath(L"tessera_set_bench_4k.bmp");
    const std::wstring small = TempPath(L"tessera_set_bench_small.bmp");
    win::SaveBitmapAsBmp(large, file);
    win::SaveBitmapAsBmp(win::Bitmap(64, 48), small);
    page.ImageEntries().Insert(0, file);
    page.ImageEntries().Insert(1, small);
    for (int run = 0; run < 3; ++run) {
        page.ListBox_BmpList().SetCaret(1);  // another picture first
        page.ListBox_BmpListClick();
        page.ListBox_BmpList().SetCaret(0);
        Stopwatch click;
        page.ListBox_BmpListClick();
        UpdateWindow(page.Preview().Grid().Handle());
        std::printf("click on a 3840 x 2160 row to preview shown:   %8.1f ms (processor %.1f ms)\n",
                    click.Milliseconds(), click.CpuMilliseconds());
    }
    DeleteFileW(file.c_str());
    DeleteFileW(small.c_str());
}

}  // namespace

int main() {
    const bench::SelectionPageBench bench(L"tessera_set_bench");
    const std::wstring tree = CreateTree();
    {
        const auto window = bench.Open();
        if (!window) return 1;
        app::TApp_TOOLWallpaperSet& page = *window->SetPage();
        BenchList(page, tree);
        BenchClick(page);
        DestroyWindow(window->Handle());
        Pump();
    }
    std::error_code ignored;
    std::filesystem::remove_all(tree, ignored);
    return 0;
}
