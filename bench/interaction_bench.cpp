// Every interaction of the two pages with a 24-megapixel photo, as a user has it: the time
// from the gesture to the first paint of the preview it changes, the time to the final
// result (the exact pixels painted and no work left), and the longest time the window's
// thread goes without handling a message meanwhile (another thread posts one every 2 ms).
// On three desktops: the monitors of the display it runs on, two 3840 x 2160 monitors side
// by side, and three monitors making 9600 x 2160. Each figure is the median of several
// runs; the load average is printed at the start and the end.
// Usage: TESSERA_BENCH_LAYOUT=three scripts/bench.sh interaction_bench
//        interaction_bench [PHOTO.jpg]  (made once with our own encoder when missing)
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/program.h"
#include "creation_page_bench.h"
#include "message_probes.h"
#include "win/desktop/monitors.h"
#include "win/imaging/image_files.h"
#include "win/system/prompts.h"
#include "win/text/text_file.h"

namespace {

using namespace tessera;
using app::CreateCommand;
using app::PageCommand;
using app::TApp_TOOLWallpaperCreate;
using app::TApp_TOOLWallpaperSet;
using bench::Seconds;
using bench::Timing;

constexpr int kRuns = 6;
constexpr double kGiveUpSeconds = 10;

// What one gesture showed: when the first of its previews was painted, when all was done.
struct Outcome {
    double firstPaint = -1;
    double done = -1;
    double longestGap = 0;
};

struct Figures {
    Timing first, final, gap;
    void Add(const Outcome& outcome) {
        first.Add(outcome.firstPaint);
        final.Add(outcome.done);
        gap.Add(outcome.longestGap / 1e3);
    }
};

using Targets = std::function<std::vector<HWND>()>;

// A box would wait for a person: each is answered yes (or OK) and its text printed, since a
// figure taken with a box in it means little.
class AnsweringPrompter final : public win::Prompter {
public:
    int Show(const win::PromptRequest& request) override {
        std::printf("  (a box was answered: %ls)\n", request.text.c_str());
        return (request.style & 0xF) == MB_OK ? IDOK : IDYES;
    }
};

// When one of the targets was first painted after a start: paints dispatched from the loop,
// and those a handler asks for at once (UpdateWindow sends WM_PAINT), seen by a hook.
class PaintWatch {
public:
    PaintWatch(const Targets& targets, double start) : targets_(targets), start_(start) {
        current_ = this;
        hook_ =
            SetWindowsHookExW(WH_CALLWNDPROCRET, &PaintWatch::Hook, nullptr, GetCurrentThreadId());
    }
    ~PaintWatch() {
        UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    void Painted(HWND window) {
        if (firstPaint_ >= 0 || !targets_) return;
        const std::vector<HWND> watched = targets_();
        if (std::find(watched.begin(), watched.end(), window) != watched.end())
            firstPaint_ = Seconds() - start_;
    }
    double FirstPaint() const { return firstPaint_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (code == HC_ACTION && current_ && sent->message == WM_PAINT)
            current_->Painted(sent->hwnd);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline PaintWatch* current_ = nullptr;
    const Targets& targets_;
    double start_;
    double firstPaint_ = -1;
    HHOOK hook_ = nullptr;
};

class InteractionBench {
public:
    explicit InteractionBench(app::TApp_TOOLWallpaper& window)
        : window_(window), create_(*window.CreatePage()), select_(*window.SetPage()) {}

    // Runs the gesture, then the window's own loop until no work is left, every target that
    // needed a paint has had it and `finished` (when given) says the gesture's work is done.
    Outcome Measure(const std::function<void()>& gesture, const Targets& targets,
                    const std::function<bool()>& finished = {}) {
        bench::PaintNow(window_.Handle());
        probes_.Start();
        const double start = Seconds();
        PaintWatch paints(targets, start);
        gesture();
        for (;;) {
            const std::vector<HWND> watched = targets ? targets() : std::vector<HWND>{};
            if (Settled(watched, paints.FirstPaint() >= 0) && (!finished || finished())) break;
            if (Seconds() - start > kGiveUpSeconds) {
                std::printf("  (gave up waiting)\n");
                break;
            }
            MSG message;
            if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
            if (message.message == WM_PAINT) paints.Painted(message.hwnd);
        }
        Outcome outcome;
        outcome.done = Seconds() - start;
        outcome.firstPaint = paints.FirstPaint() >= 0 ? paints.FirstPaint() : outcome.done;
        probes_.Stop();
        outcome.longestGap = probes_.LongestGap();
        return outcome;
    }

    app::TApp_TOOLWallpaper& Window() { return window_; }
    TApp_TOOLWallpaperCreate& Create() { return create_; }
    TApp_TOOLWallpaperSet& Select() { return select_; }

private:
    bool Settled(const std::vector<HWND>& watched, bool painted) const {
        if (!create_.Settled()) return false;
        for (HWND grid : watched)
            if (GetUpdateRect(grid, nullptr, FALSE)) return false;
        return watched.empty() || painted;
    }

    app::TApp_TOOLWallpaper& window_;
    TApp_TOOLWallpaperCreate& create_;
    TApp_TOOLWallpaperSet& select_;
    bench::MessageProbes probes_;
};

void PrintRow(const char* what, Figures& figures) {
    std::printf("  %-30s %8.1f %8.1f %8.1f\n", what, figures.first.Median(), figures.final.Median(),
                figures.gap.Median());
}

Targets MonitorGrid(TApp_TOOLWallpaperCreate& page) {
    return [&page] {
        app::TApp_TOOLWallpaperChild* child = page.ActiveImagePage();
        return child ? std::vector<HWND>{child->MonitorGrid().Handle()} : std::vector<HWND>{};
    };
}

// Both halves of the active tab: a new tab shows first whichever comes first.
Targets TabGrids(TApp_TOOLWallpaperCreate& page) {
    return [&page] {
        app::TApp_TOOLWallpaperChild* child = page.ActiveImagePage();
        if (!child) return std::vector<HWND>{};
        return std::vector<HWND>{child->SourceGrid().Handle(), child->MonitorGrid().Handle()};
    };
}

Targets Grid(const ui::PreviewGrid& grid) {
    return [&grid] { return std::vector<HWND>{grid.Handle()}; };
}

// A list's entry chosen as the user chooses it: the control's own notification follows.
void Choose(ui::ComboBox& list, int index) {
    list.SetSelectedIndex(index);
    if (list.onSelect) list.onSelect();
}

// Gestures that alternate between two states, so that every run changes what is shown.
void MeasureLayoutChanges(InteractionBench& bench) {
    TApp_TOOLWallpaperCreate& page = bench.Create();
    app::LayoutControls& controls = page.Layout().Controls();
    const Targets monitor = MonitorGrid(page);
    const auto alternate = [&](const char* what, ui::ComboBox& list, int a, int b,
                               const Targets& targets) {
        Figures figures;
        for (int run = 0; run < kRuns; ++run)
            figures.Add(bench.Measure([&] { Choose(list, run % 2 ? a : b); }, targets));
        PrintRow(what, figures);
    };
    Figures styles;
    constexpr int kStyles[] = {4, 3, 2, 5, 1, 0};
    for (int run = 0; run < kRuns; ++run) {
        const int style = kStyles[run % std::size(kStyles)];
        styles.Add(bench.Measure([&] { Choose(controls.StyleList(), style); }, monitor));
    }
    PrintRow("style (each of six)", styles);
    Choose(controls.StyleList(), static_cast<int>(DisplayStyle::Contain));
    alternate("position", controls.PositionList(), 0, 4, monitor);
    Figures colours;
    for (int run = 0; run < kRuns; ++run) {
        colours.Add(bench.Measure(
            [&] {
                controls.ColorList().SetSelectedIndex(run % 2 ? 2 : 3);
                controls.ColorList().onSelect();
            },
            monitor));
    }
    PrintRow("background colour", colours);
    Choose(controls.StyleList(), static_cast<int>(DisplayStyle::Tile));
    alternate("base (tile origin)", controls.OriginList(), 0, controls.OriginList().Count() - 1,
              monitor);
    Choose(controls.StyleList(), static_cast<int>(DisplayStyle::Cover));
    alternate("apply list", controls.ApplyList(), 0, controls.ApplyList().Count() - 1,
              Grid(page.WallpaperPane().Grid()));
}

void MeasureZoom(InteractionBench& bench, ui::PreviewGrid& grid, const char* what) {
    TApp_TOOLWallpaperCreate& page = bench.Create();
    Figures figures;
    for (int run = 0; run < kRuns; ++run) {
        SetFocus(grid.Handle());
        page.ActionFor(PageCommand::ZoomAlwaysFit).Execute();
        figures.Add(
            bench.Measure([&] { page.ActionFor(PageCommand::ZoomUp).Execute(); }, Grid(grid)));
    }
    page.ActionFor(PageCommand::ZoomAlwaysFit).Execute();
    PrintRow(what, figures);
}

void MeasureTurns(InteractionBench& bench) {
    TApp_TOOLWallpaperCreate& page = bench.Create();
    const auto measure = [&](const char* what, CreateCommand there, CreateCommand back) {
        Figures figures;
        for (int run = 0; run < kRuns; ++run) {
            figures.Add(bench.Measure([&] { page.ActionFor(run % 2 ? back : there).Execute(); },
                                      TabGrids(page)));
        }
        PrintRow(what, figures);
    };
    measure("flip", CreateCommand::BmpFlipH, CreateCommand::BmpFlipH);
    measure("rotate", CreateCommand::BmpRotate90, CreateCommand::BmpRotate270);
}

// Each run's tab goes again, unmeasured.
void MeasureNewTabs(InteractionBench& bench, const std::wstring& photo) {
    TApp_TOOLWallpaperCreate& page = bench.Create();
    const auto measure = [&](const char* what, CreateCommand command) {
        Figures figures;
        for (int run = 0; run < kRuns; ++run) {
            figures.Add(bench.Measure([&] { page.ActionFor(command).Execute(); }, TabGrids(page)));
            page.Tabs().Remove(page.Tabs().ActiveIndex());
            page.UpdateTabActions();
        }
        PrintRow(what, figures);
    };
    measure("a new tab (blank image)", CreateCommand::FileNewBackground);
    bench::FixedDialogAnswers answers(L"", photo);
    const win::ScopedDialogRunner runner(answers);
    measure("opening the photo", CreateCommand::FileOpenBmp);
}

// The file stays until the end: the selection page lists it.
void MeasureSetWallpaper(InteractionBench& bench, const std::wstring& file) {
    TApp_TOOLWallpaperCreate& page = bench.Create();
    bench::FixedDialogAnswers answers(file);
    const win::ScopedDialogRunner runner(answers);
    const bench::DesktopSettingsKeeper keeper;
    // The wallpaper is published on a worker: done once its outcome is back.
    app::MonitorFollow& publisher = bench.Window().Follow();
    const auto published = publisher.onPublished;
    bool done = false;
    publisher.onPublished = [&](const win::PublishResult& result) {
        if (published) published(result);
        done = true;
    };
    Figures figures;
    for (int run = 0; run < kRuns; ++run) {
        done = false;
        figures.Add(
            bench.Measure([&] { page.ActionFor(CreateCommand::FileSetWallpaper).Execute(); }, {},
                          [&] { return done; }));
    }
    publisher.onPublished = published;
    PrintRow("\"壁紙に設定\" (published)", figures);
}

// A click on the photo's row after a click on a small picture's.
void MeasureSelectionClick(InteractionBench& bench, const std::wstring& photo) {
    TApp_TOOLWallpaperSet& page = bench.Select();
    page.ImageEntries().Clear();
    const std::wstring small = bench::TempFolder() + L"tessera_bench_small.bmp";
    win::SaveBitmapAsBmp(win::Bitmap(64, 48), small);
    page.ImageEntries().Insert(0, photo);
    page.ImageEntries().Insert(1, small);
    bench.Window().SelectPage(1);
    Figures figures;
    for (int run = 0; run < kRuns; ++run) {
        page.ListBox_BmpList().SetCaret(1);
        page.ListBox_BmpListClick();
        bench::PaintNow(bench.Window().Handle());
        figures.Add(bench.Measure(
            [&] {
                page.ListBox_BmpList().SetCaret(0);
                page.ListBox_BmpListClick();
            },
            Grid(page.Preview().Grid())));
    }
    PrintRow("selection page: click on the photo", figures);
    page.ImageEntries().Clear();
    bench.Window().SelectPage(0);
    DeleteFileW(small.c_str());
}

void MeasureDesktop(InteractionBench& bench, const std::wstring& photo, const TMyScreen& screen,
                    const char* what) {
    TApp_TOOLWallpaperCreate& page = bench.Create();
    page.Screen() = screen;
    page.Action_FileReloadMonitorInfoExecute();
    std::printf("%s, desktop %d x %d:\n", what, page.Screen().DesktopWidth(),
                page.Screen().DesktopHeight());
    std::printf("  %-30s %8s %8s %8s   (ms, medians of %d)\n", "", "first", "final", "silence",
                kRuns);
    MeasureNewTabs(bench, photo);
    if (!bench::OpenPhoto(page, photo)) std::exit(1);
    page.ApplyMonitorImage(-1);
    bench::WaitUntilSettled(page);
    MeasureLayoutChanges(bench);
    MeasureZoom(bench, page.ActiveImagePage()->MonitorGrid(), "zoom step, monitor image");
    MeasureZoom(bench, page.WallpaperPane().Grid(), "zoom step, wallpaper image");
    MeasureTurns(bench);
    MeasureSetWallpaper(bench, bench::TempFolder() + L"tessera_bench_wallpaper.bmp");
    page.Tabs().Remove(page.Tabs().ActiveIndex());
    page.UpdateTabActions();
    MeasureSelectionClick(bench, photo);
}

}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // the figures as they come
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const std::wstring temp = bench::TempFolder();
    const std::wstring photo = bench::BenchPhoto(argc, argv);
    LocalFree(argv);
    bench::PrintLoadAverage();

    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    win::InstallTextServices();
    // Put back after the window has gone: a follow at its start may register a set too.
    const bench::DesktopSettingsKeeper keeper;
    app::TApp_TOOLWallpaper window;
    window.postQuitOnDestroy = false;
    window.SetSettingsFileName(temp + L"tessera_bench.ini");
    window.SetListFileName(temp + L"tessera_bench.list");
    if (!window.Create()) return 1;
    MoveWindow(window.Handle(), 0, 0, 1280, 960, TRUE);
    window.Show();
    AnsweringPrompter prompter;
    const win::ScopedPrompter answering(prompter);
    InteractionBench bench(window);
    MeasureDesktop(bench, photo, TMyScreen(win::EnumerateMonitors), "the display's monitors");
    MeasureDesktop(bench, photo, TMyScreen({{0, 0, 3840, 2160}, {3840, 0, 7680, 2160}}),
                   "two 3840 x 2160 monitors");
    MeasureDesktop(bench, photo,
                   TMyScreen({{0, 0, 3840, 2160}, {3840, 0, 7680, 2160}, {-1920, 0, 0, 1080}}),
                   "three monitors");
    DestroyWindow(window.Handle());
    DeleteFileW((temp + L"tessera_bench.ini").c_str());
    DeleteFileW((temp + L"tessera_bench.list").c_str());
    DeleteFileW((temp + L"tessera_bench_wallpaper.bmp").c_str());
    std::error_code ignored;
    std::filesystem::remove_all(temp + L"tessera_bench.sets", ignored);  // the remembered sets
    bench::PrintLoadAverage();
    CoUninitialize();
    return 0;
}
