// Times the image list's bulk work under the system collation: natural sorting, merging
// gathered files into a long list, and scanning a folder tree.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/image_list.h"
#include "core/sort_state.h"
#include "stopwatch.h"
#include "win/files/my_file_strings.h"
#include "win/text/natural_compare.h"
#include "win/text/path_compare.h"

namespace {

using namespace tessera;

// The same count sizes the list that is sorted and each side of the merge.
constexpr int kEntries = 100000;
constexpr int kFolders = 500;
constexpr int kFilesPerFolder = 100;

using bench::Stopwatch;

// Names as people's picture folders hold them: camera names, Japanese titles with kanji,
// full-width and circled numbers, and plain words.
std::wstring RealisticPath(std::mt19937& random, int serial) {
    static const wchar_t* const kRoots[] = {L"C:\\Users\\yamada\\Pictures\\旅行",
                                            L"C:\\Users\\yamada\\Pictures\\壁紙", L"D:\\写真\\家族",
                                            L"D:\\Photos\\Summer", L"E:\\画像\\第二集"};
    static const wchar_t* const kStems[] = {L"IMG_",  L"DSC",        L"写真",  L"第",
                                            L"壁紙①", L"Wallpaper ", L"京都 ", L"ｓｃａｎ"};
    static const wchar_t* const kKanji[] = {L"一", L"二", L"十", L"百", L"三十五", L"千二百"};
    // Draws a uniform index from 0 to the table's last index, so any fixed array of names can be
    // picked from.
    const auto pick = [&random](auto& table) {
        return table[std::uniform_int_distribution<std::size_t>(0, std::size(table) - 1)(random)];
    };
    std::wstring path = pick(kRoots);
    path += std::to_wstring(std::uniform_int_distribution<int>(1, 40)(random)) + L"\\";
    path += pick(kStems);
    // One path in three ends in a kanji numeral followed by 章 instead of digits. The others take
    // the serial modulo 9973, so serial 10000 becomes 27 and names repeat across the list.
    if (random() % 3 == 0)
        path += std::wstring(pick(kKanji)) + L"章";
    else
        path += std::to_wstring(serial % 9973);
    // A quarter of the extensions are upper case, so comparisons must treat .BMP and .bmp alike.
    path += random() % 4 == 0 ? L".BMP" : L".bmp";
    return path;
}

void BenchSort() {
    // The fixed seed makes every run sort the same 100000 paths in the same starting order.
    std::mt19937 random(42);
    TMyWStrings list;
    for (int i = 0; i < kEntries; ++i) list.Add(RealisticPath(random, i));
    const Stopwatch watch;
    SortFileNames(list, 0, kSortByFileName);
    std::printf("natural sort of %d paths:            %.3f s (processor %.3f s)\n", kEntries,
                watch.Seconds(), watch.CpuSeconds());
    const Stopwatch byName;
    // This second sort starts from the list as the first sort left it, not from the random order.
    SortFileNames(list, 0, kSortByName);
    std::printf("natural sort by name of %d paths:    %.3f s (processor %.3f s)\n", kEntries,
                byName.Seconds(), byName.CpuSeconds());
}

void BenchMerge() {
    TMyWStrings entries, gathered;
    for (int i = 0; i < kEntries; ++i)
        entries.Add(L"C:\\Users\\yamada\\Pictures\\既存\\写真" + std::to_wstring(i) + L".bmp");
    // Every tenth gathered file is already listed (in another case).
    for (int i = 0; i < kEntries; ++i) {
        // Entries 0, 10, 20 and so on differ from existing entries only in letter case. That gives
        // 10000 of the 100000 gathered files for the merge to recognise.
        gathered.Add(i % 10 == 0
                         ? L"c:\\users\\YAMADA\\pictures\\既存\\写真" + std::to_wstring(i) + L".BMP"
                         : L"D:\\新規\\IMG_" + std::to_wstring(i) + L".bmp");
    }
    ImageList list(entries);
    const Stopwatch watch;
    list.Merge(gathered);
    std::printf("merge %d gathered into %d entries:  %.3f s (processor %.3f s, %d entries)\n",
                kEntries, kEntries, watch.Seconds(), watch.CpuSeconds(), entries.Count());
}

std::wstring TreeRoot() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + L"tessera_list_bench";
}

void CreateTree(const std::wstring& root) {
    const Stopwatch watch;
    for (int f = 0; f < kFolders; ++f) {
        // Dividing by 50 groups the 500 folders into ten albums, so folder 123 lands in
        // アルバム2\写真123.
        const std::wstring folder =
            root + L"\\アルバム" + std::to_wstring(f / 50) + L"\\写真" + std::to_wstring(f);
        std::filesystem::create_directories(folder);
        for (int i = 0; i < kFilesPerFolder; ++i) {
            // Files 9, 19, 29 and so on are .txt memos. That leaves 90 .bmp files per folder,
            // 45000 of the 50000 created.
            const std::wstring name = folder + (i % 10 == 9 ? L"\\memo" : L"\\IMG_") +
                                      std::to_wstring(i) + (i % 10 == 9 ? L".txt" : L".bmp");
            // CREATE_ALWAYS leaves an empty file, and the handle is closed at once since only the
            // name matters to the scan.
            CloseHandle(
                CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        }
    }
    std::printf("(created %d files in %.1f s)\n", kFolders * kFilesPerFolder, watch.Seconds());
}

void BenchScan() {
    const std::wstring root = TreeRoot();
    CreateTree(root);
    // Scans the same tree twice, each time with a fresh file list, so the two timings can be
    // compared.
    for (int run = 0; run < 2; ++run) {
        win::TMyFileStrings files;
        files.AddExtension(L".bmp");
        const Stopwatch watch;
        files.ScanPath(root);
        std::printf("scan of %d files in %d folders:     %.3f s (processor %.3f s, %d bitmaps)\n",
                    kFolders * kFilesPerFolder, kFolders, watch.Seconds(), watch.CpuSeconds(),
                    files.Count());
    }
    // The error_code overload reports a failed removal there instead of throwing.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

}  // namespace

int main() {
    // This comes before every bench, so all the sorting and merging below uses the system
    // collation.
    win::UseSystemSortKeys();
    BenchSort();
    BenchMerge();
    BenchScan();
    return 0;
}
