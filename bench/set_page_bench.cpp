// Times the selection page's work on a list of 100,000 entries: adding a folder tree of
// 50,000 files, a sort command, removing 10,000 highlighted rows and redrawing the visible
// rows; and the time from a click on a row of a 3840 x 2160 bitmap to the preview shown.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/main_window.h"
#include "app/set_page.h"
#include "stopwatch.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/image_files.h"
#include "win/system/prompts.h"
#include "win/text/natural_compare.h"
#include "win/text/text_file.h"

namespace {

using namespace tessera;

constexpr int kEntries = 100000;
constexpr int kFolders = 500;
constexpr int kFilesPerFolder = 100;
constexpr int kRemoved = 10000;

using bench::Stopwatch;

// Every question is answered yes.
class YesPrompter final : public win::Prompter {
public:
    int Show(const win::PromptRequest&) override { return IDYES; }
};

std::wstring TempPath(const std::wstring& name) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + name;
}

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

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
    while (page.Sorting().Running()) {
        Pump();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    std::printf("sort command on %d entries:                   %8.1f ms (processor %.1f ms)\n",
                page.ImageEntries().Count(), sort.Milliseconds(), sort.CpuMilliseconds());

    TMyWStrings folder;
    folder.Add(tree + L"\\");
    Stopwatch add;
    page.AddFiles(folder);  // walks the folders on a thread of its own
    while (!page.Gathering().Done()) {
        Pump();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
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
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    win::InstallTextServices();
    win::UseSystemSortKeys();
    YesPrompter yes;
    const win::ScopedPrompter prompter(yes);
    const std::wstring list = TempPath(L"tessera_set_bench.list");
    DeleteFileW(list.c_str());
    const std::wstring tree = CreateTree();
    {
        app::TApp_TOOLWallpaper window;
        window.postQuitOnDestroy = false;
        window.SetSettingsFileName(TempPath(L"tessera_set_bench.ini"));
        window.SetListFileName(list);
        if (!window.Create()) return 1;
        window.Show();
        window.SelectPage(1);
        Pump();
        app::TApp_TOOLWallpaperSet& page = *window.SetPage();
        BenchList(page, tree);
        BenchClick(page);
        DestroyWindow(window.Handle());
        Pump();
    }
    std::error_code ignored;
    std::filesystem::remove_all(tree, ignored);
    DeleteFileW(list.c_str());
    return 0;
}
