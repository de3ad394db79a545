/*
 * Checks the monitor enumeration and placement helpers against the virtual layout the tests run
 * under. CurrentLayout() gives the expected monitor rectangles, and each test compares TMyScreen
 * (built from win::EnumerateMonitors) and the free functions in win against them or against the
 * system's own metrics. The far-rectangle test uses only the kFarProbes entries whose layout name
 * matches the current one. The centring tests create a real popup window and read its position
 * back. The cursor test skips when the display will not move the cursor.
 */
#include "win/desktop/monitors.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/layouts.h"

namespace tessera {
namespace {

using testing::CurrentLayout;

// Keeps enumeration order, so the comparison with the layout's list also checks that the monitors
// come in the layout's order.
std::vector<Rect> BoundsOf(const TMyScreen& screen) {
    std::vector<Rect> rects;
    for (const TMyMonitor& monitor : screen.MonitorList()) rects.push_back(monitor.BoundsRect());
    return rects;
}

// Reference answer for MonitorIndexFromPoint: the first layout monitor whose rectangle contains
// the point, or -1 when the point lies on no monitor, such as in a gap beside a smaller monitor.
int ExpectedIndexAt(Point point) {
    const std::vector<Rect>& monitors = CurrentLayout().monitors;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        if (monitors[i].Contains(point)) return static_cast<int>(i);
    }
    return -1;
}

TEST(MyScreen, ReportsTheLayoutsMonitorsAndDesktop) {
    const TMyScreen screen(win::EnumerateMonitors);
    EXPECT_EQ(BoundsOf(screen), CurrentLayout().monitors);
    // The union grows monitor by monitor; monitors {0,0,1920,1080} and {-1280,0,0,1024} give
    // {-1280,0,1920,1080}.
    Rect desktop;
    for (const Rect& r : CurrentLayout().monitors) {
        desktop = {std::min(desktop.left, r.left), std::min(desktop.top, r.top),
                   std::max(desktop.right, r.right), std::max(desktop.bottom, r.bottom)};
    }
    EXPECT_EQ(screen.DesktopRect(), desktop);
    // Every layout puts a monitor at the origin, so the union is the virtual screen.
    EXPECT_EQ(screen.DesktopLeft(), GetSystemMetrics(SM_XVIRTUALSCREEN));
    EXPECT_EQ(screen.DesktopTop(), GetSystemMetrics(SM_YVIRTUALSCREEN));
    EXPECT_EQ(screen.DesktopWidth(), GetSystemMetrics(SM_CXVIRTUALSCREEN));
    EXPECT_EQ(screen.DesktopHeight(), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

TEST(MyScreen, RefreshEnumeratesTheSameMonitorsOnAnUnchangedDesktop) {
    TMyScreen screen(win::EnumerateMonitors);
    // A copy taken before Refresh, so the comparison is against a snapshot rather than the list
    // Refresh rebuilds.
    const std::vector<TMyMonitor> before = screen.MonitorList();
    screen.Refresh();
    EXPECT_EQ(screen.MonitorList(), before);
    for (const TMyMonitor& monitor : screen.MonitorList()) {
        EXPECT_NE(monitor.Handle(), 0u);
        const Rect work = win::MonitorWorkArea(win::ToMonitorHandle(monitor));
        const Rect bounds = monitor.BoundsRect();
        EXPECT_TRUE(work.Width() > 0 && work.Height() > 0);
        // The work area may be smaller than the monitor, but it must be non-empty and lie inside
        // the monitor's bounds.
        EXPECT_TRUE(work.left >= bounds.left && work.top >= bounds.top &&
                    work.right <= bounds.right && work.bottom <= bounds.bottom);
    }
    // A null monitor handle gives an empty Rect from both helpers.
    EXPECT_EQ(win::MonitorWorkArea(nullptr), Rect{});
    EXPECT_EQ(win::MonitorFromHandle(nullptr).BoundsRect(), Rect{});
}

TEST(MonitorIndexFromPoint, FindsThePrimaryAndRespectsExclusiveEdges) {
    // The primary monitor is the one that holds the origin, and its index must match TMyScreen's
    // PrimaryIndex.
    const int primary = win::MonitorIndexFromPoint({0, 0});
    ASSERT_GE(primary, 0);
    EXPECT_EQ(CurrentLayout().monitors[primary].TopLeft(), (Point{0, 0}));
    EXPECT_EQ(primary, TMyScreen(win::EnumerateMonitors).PrimaryIndex());
    // Probes at and just outside every monitor's corners, including the edges that end
    // at x = 0 or y = 0 and the gaps between monitors of different sizes.
    for (const Rect& r : CurrentLayout().monitors) {
        // The first two points are the inner corners and must hit this monitor; the right and
        // bottom points lie one past the edge and the left-1 and top-1 points step off it, so they
        // must land on a neighbour or on no monitor.
        for (const Point p :
             {Point{r.left, r.top}, Point{r.right - 1, r.bottom - 1}, Point{r.right, r.top},
              Point{r.left, r.bottom}, Point{r.left - 1, r.top}, Point{r.left, r.top - 1},
              Point{r.right, r.bottom}}) {
            EXPECT_EQ(win::MonitorIndexFromPoint(p), ExpectedIndexAt(p))
                << "point " << p.x << "," << p.y;
        }
    }
    // A point far from every monitor gives -1, not the nearest monitor.
    EXPECT_EQ(win::MonitorIndexFromPoint({-100000, -100000}), -1);
}

// A small rectangle far off the desktop on one layout, with the index of the monitor that should
// be taken as nearest.
struct FarProbe {
    std::string layout;
    Rect rect;
    int nearest;  // index in the layout
};

// Every layout here is probed from at least two directions; on "left", a rectangle far to the left
// must go to monitor 1, the one left of the primary.
const FarProbe kFarProbes[] = {
    {"single", {100000, 500, 100010, 510}, 0},
    {"single", {-100000, -100000, -99990, -99990}, 0},
    {"left", {100000, 500, 100010, 510}, 0},
    {"left", {-100000, 500, -99990, 510}, 1},
    {"above", {500, 100000, 510, 100010}, 0},
    {"above", {500, -100000, 510, -99990}, 1},
    {"above-shifted", {500, 100000, 510, 100010}, 0},
    {"above-shifted", {500, -100000, 510, -99990}, 1},
    {"three", {100000, 500, 100010, 510}, 0},
    {"three", {-100000, 500, -99990, 510}, 1},
    {"three", {500, -100000, 510, -99990}, 2},
};

TEST(WorkAreaFromRect, AFarAwayRectangleGetsTheNearestMonitorsWorkArea) {
    const TMyScreen screen(win::EnumerateMonitors);
    int probes = 0;
    for (const FarProbe& probe : kFarProbes) {
        if (probe.layout != CurrentLayout().name) continue;
        ++probes;
        const TMyMonitor& nearest = screen.Monitors(probe.nearest);
        EXPECT_EQ(win::WorkAreaFromRect(probe.rect),
                  win::MonitorWorkArea(win::ToMonitorHandle(nearest)))
            << "probe " << probe.rect.left << "," << probe.rect.top;
    }
    // Fails when no probe matched the current layout, so a layout missing from the table does not
    // pass with nothing checked.
    EXPECT_GE(probes, 2);
    // A rectangle on a monitor gets that monitor's own work area.
    for (const TMyMonitor& monitor : screen.MonitorList()) {
        const Rect inside = monitor.BoundsRect();
        EXPECT_EQ(win::WorkAreaFromRect(
                      {inside.left + 10, inside.top + 10, inside.left + 20, inside.top + 20}),
                  win::MonitorWorkArea(win::ToMonitorHandle(monitor)));
    }
}

// Owns a borderless popup tool window of the given size at the origin and destroys it when the
// object goes out of scope.
class TestWindow {
public:
    TestWindow(int width, int height) {
        window_ = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"centre", WS_POPUP, 0, 0, width,
                                  height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~TestWindow() { DestroyWindow(window_); }
    HWND get() const { return window_; }
    Rect Bounds() const {
        RECT r;
        GetWindowRect(window_, &r);
        return win::FromWinRect(r);
    }

private:
    HWND window_;
};

TEST(CenterOnMonitorAt, CentresTheWindowOnEachMonitorsWorkArea) {
    // With a work area 1920 wide, the left edge is work.left + (1920 - 301) / 2 = work.left + 809,
    // the half pixel dropped.
    TestWindow window(301, 201);  // odd sizes: the centring truncates
    ASSERT_NE(window.get(), nullptr);
    const TMyScreen screen(win::EnumerateMonitors);
    for (const TMyMonitor& monitor : screen.MonitorList()) {
        const Rect bounds = monitor.BoundsRect();
        const Rect work = win::MonitorWorkArea(win::ToMonitorHandle(monitor));
        // Aims at the monitor's last pixel, bottom-right, so the window must be centred on the
        // monitor that holds that point.
        win::CenterOnMonitorAt(window.get(), {bounds.right - 1, bounds.bottom - 1});
        const Rect placed = window.Bounds();
        EXPECT_EQ(placed,
                  (Rect{work.left + (work.Width() - 301) / 2, work.top + (work.Height() - 201) / 2,
                        work.left + (work.Width() - 301) / 2 + 301,
                        work.top + (work.Height() - 201) / 2 + 201}));
    }
}

TEST(CenterOnCursorMonitor, CentresOnTheMonitorUnderTheCursor) {
    TestWindow window(400, 300);
    ASSERT_NE(window.get(), nullptr);
    const TMyScreen screen(win::EnumerateMonitors);
    for (const TMyMonitor& monitor : screen.MonitorList()) {
        const Rect bounds = monitor.BoundsRect();
        if (!SetCursorPos(bounds.left + 5, bounds.top + 5)) GTEST_SKIP() << "cursor not movable";
        POINT cursor;
        GetCursorPos(&cursor);
        if (cursor.x != bounds.left + 5 || cursor.y != bounds.top + 5)
            GTEST_SKIP() << "the display did not move the cursor";
        win::CenterOnCursorMonitor(window.get());
        const Rect work = win::MonitorWorkArea(win::ToMonitorHandle(monitor));
        // Only the top-left corner is checked; the expected value truncates the halves as the
        // centring does.
        EXPECT_EQ(window.Bounds().TopLeft(), (Point{work.left + (work.Width() - 400) / 2,
                                                    work.top + (work.Height() - 300) / 2}));
    }
}

}  // namespace
}  // namespace tessera
