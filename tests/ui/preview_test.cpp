/*
 * Tests the preview grid inside its host, and the pane that names and lays out the preview's
 * parts. Through the fixture, each test gets a grid area of 400 x 300, with the cursor parked off
 * the preview and the shift key scripted. The tests trace fit mode, zoom steps and their text,
 * dragging, painting of an averaged copy and of a bitmap passed to ShowStandIn, the wheel's notch
 * count, and zoom actions that follow focus. Zoom text is the smaller of the two area/bitmap
 * ratios: for 4000 x 2000 in 400 x 300, min(0.1, 0.15) gives 10%.
 */
#include "ui/preview.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/scripted_key_state.h"
#include "support/windows_helpers.h"
#include "ui/form.h"
#include "ui/preview_pane.h"
#include "win/imaging/bitmap.h"

namespace tessera::testing {
namespace {

// A top-level panel holding one preview whose grid is 400 x 300.
class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = CreateTestFrame({600, 500, 1006, 806});
        ASSERT_TRUE(frame_);
        ASSERT_TRUE(host_.Create(frame_.get()));
        // A host of 406 x 306 leaves a grid area of 400 x 300, which the first test asserts; a
        // host of 306 x 206 likewise gives 300 x 200.
        Resize(406, 306);
        SetCursorPos(5, 5);  // away from the preview
        PumpMessages();
    }
    void Resize(int width, int height) { MoveWindow(host_.Handle(), 0, 0, width, height, TRUE); }
    ui::PreviewGrid& Grid() { return host_.Grid(); }

    ScriptedKeyState keys_;
    win::ScopedKeyState scopedKeys_{keys_};
    win::UniqueWindow frame_;
    ui::PreviewHost host_{L"Panel_Wallpaper", nullptr, L"Grid_Wallpaper"};
};

TEST_F(PreviewTest, FitModeFollowsTheAreaAndZoomingLeavesIt) {
    win::Bitmap bitmap(4000, 2000);
    Grid().SetBitmap(&bitmap);
    ASSERT_EQ(Grid().Area(), (Size{400, 300}));
    EXPECT_TRUE(Grid().FitMode());
    EXPECT_EQ(Grid().Image(), (ImageBounds{0, 0, 400, 300}));
    EXPECT_EQ(Grid().ZoomText(), L"10%");

    Grid().SetFitMode(false);
    // 20% of 4000 x 2000 gives the 800 x 400 checked below.
    Grid().ZoomStep(+1);  // the cursor is off the preview: the new size is centred
    EXPECT_EQ(Grid().Image(), (ImageBounds{0, 0, 800, 400}));
    EXPECT_EQ(Grid().ZoomText(), L"20%");
    keys_.Press(VK_SHIFT);
    // With shift held, the step grows the width by only one pixel, from 800 to 801.
    Grid().ZoomStep(+1);
    EXPECT_EQ(Grid().Image().width, 801);
    keys_.Release(VK_SHIFT);

    // Resizing keeps free bounds; back in fit mode the image follows the area.
    Resize(306, 206);
    // Outside fit mode a resize leaves the bounds as they were; only SetFitMode(true) refits them
    // to the new 300 x 200 area.
    EXPECT_EQ(Grid().Image().width, 801);
    Grid().SetFitMode(true);
    EXPECT_EQ(Grid().Image(), (ImageBounds{0, 0, 300, 200}));
}

TEST_F(PreviewTest, ActualSizeCentresASmallBitmap) {
    win::Bitmap bitmap(100, 50);
    Grid().SetBitmap(&bitmap);
    // 400% is min(400/100, 300/50) = min(4, 6).
    EXPECT_EQ(Grid().ZoomText(), L"400%");
    Grid().ActualSize();
    EXPECT_FALSE(Grid().FitMode());
    // At 100%, centring gives left (400 - 100) / 2 = 150 and top (300 - 50) / 2 = 125.
    EXPECT_EQ(Grid().Image(), (ImageBounds{150, 125, 100, 50}));
    EXPECT_EQ(Grid().ZoomText(), L"100%");
}

TEST_F(PreviewTest, DraggingWithTheMouseMovesAndReleaseSettles) {
    win::Bitmap bitmap(4000, 2000);
    Grid().SetBitmap(&bitmap);
    Grid().SetFitMode(false);
    Grid().SetImageBounds({-100, -50, 800, 400});
    const HWND grid = Grid().Handle();
    SendMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_EQ(GetFocus(), grid);
    // The anchor is the press point minus the image origin: (10 + 100, 10 + 50) = (110, 60).
    EXPECT_EQ(ui::ProgramDragAnchor().anchor, (Point{110, 60}));
    SendMessageW(grid, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(160, 20));
    // The new origin is the cursor minus the anchor: (160 - 110, 20 - 60) = (50, -40).
    EXPECT_EQ(Grid().Image(), (ImageBounds{50, -40, 800, 400}));  // a gap on the left
    SendMessageW(grid, WM_LBUTTONUP, 0, MAKELPARAM(160, 20));
    // Release closes the left gap by moving x to 0. Top -40 stays, because the 400-tall image
    // still covers the 300 rows from -40 to 360.
    EXPECT_EQ(Grid().Image(), (ImageBounds{0, -40, 800, 400}));
    EXPECT_FALSE(ui::ProgramDragAnchor().Active());
}

// The picture as the grid paints it, read back from the window.
COLORREF PaintedPixel(HWND grid, int x, int y) {
    // Paints synchronously before the read, so GetPixel sees the current state rather than a stale
    // frame.
    RedrawWindow(grid, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const HDC dc = GetDC(grid);
    const COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(grid, dc);
    return pixel;
}

// A reduced picture comes from its averaged copy, which follows the pixels after Refresh.
TEST_F(PreviewTest, AReducedPictureIsAveragedAndRefreshedWhenItsPixelsChange) {
    win::Bitmap bitmap(800, 600);  // shown at half size in 400 x 300
    const Bgr24View pixels = bitmap.Pixels();
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            // Alternates black and white pixels: each 2 x 2 block halved to one pixel holds two of
            // each, so it averages near 128.
            const std::uint8_t value = (x + y) % 2 ? 255 : 0;
            std::uint8_t* p = pixels.At(x, y);
            p[0] = p[1] = p[2] = value;
        }
    }
    Grid().SetBitmap(&bitmap);
    const COLORREF averaged = PaintedPixel(Grid().Handle(), 200, 150);
    EXPECT_NEAR(GetRValue(averaged), 128, 2);

    const RECT all{0, 0, 800, 600};
    FillRect(bitmap.Dc(), &all, GetSysColorBrush(COLOR_WINDOWTEXT));
    // GDI may batch drawing; flushing makes the new pixels present before the grid reads them.
    GdiFlush();
    Grid().Refresh();
    // Refresh rebuilds the averaged copy, so the pixel now shows the fill and not the earlier
    // gray.
    EXPECT_EQ(PaintedPixel(Grid().Handle(), 200, 150), GetSysColor(COLOR_WINDOWTEXT));
}

// A bitmap of one colour; the brush is released by UniqueBrush when the function returns.
win::Bitmap Filled(int width, int height, COLORREF colour) {
    win::Bitmap bitmap(width, height);
    const RECT all{0, 0, width, height};
    const win::UniqueBrush brush(CreateSolidBrush(colour));
    FillRect(bitmap.Dc(), &all, brush.get());
    GdiFlush();
    return bitmap;
}

// A stand-in takes the bitmap's place, laid out and zoomed as the size it stands in for,
// until the bitmap's new pixels are there; then the bitmap shows again.
TEST_F(PreviewTest, AStandInShowsAtTheSizeItStandsInForUntilTheRefresh) {
    const COLORREF kOld = RGB(0, 0, 255), kStandIn = RGB(255, 0, 0), kNew = RGB(0, 160, 0);
    win::Bitmap bitmap = Filled(800, 600, kOld);
    Grid().SetBitmap(&bitmap);
    EXPECT_EQ(PaintedPixel(Grid().Handle(), 200, 150), kOld);

    // A 100 x 25 bitmap given the size 8000 x 2000. Zoom is min(400/8000, 300/2000) = 5%, so it is
    // drawn 400 x 100, centred on rows 100 to 200. Row 150 falls inside it and row 20 above it.
    Grid().ShowStandIn(Filled(100, 25, kStandIn), {8000, 2000});  // shown 400 x 100
    EXPECT_TRUE(Grid().ShowsStandIn());
    EXPECT_EQ(Grid().BitmapSize(), (Size{8000, 2000}));
    EXPECT_EQ(Grid().ZoomText(), L"5%");
    EXPECT_EQ(PaintedPixel(Grid().Handle(), 200, 150), kStandIn);
    EXPECT_EQ(PaintedPixel(Grid().Handle(), 200, 20), GetSysColor(COLOR_WINDOW));  // above it

    // Assigned in place, so the object passed to SetBitmap now holds the new pixels. Refresh then
    // drops the bitmap passed to ShowStandIn.
    bitmap = Filled(8000, 2000, kNew);
    Grid().Refresh();
    EXPECT_FALSE(Grid().ShowsStandIn());
    EXPECT_EQ(Grid().BitmapSize(), (Size{8000, 2000}));
    EXPECT_EQ(PaintedPixel(Grid().Handle(), 200, 150), kNew);
}

// A high-resolution wheel reports parts of a notch; a whole notch makes one step.
TEST_F(PreviewTest, TheWheelStepsOncePerWholeNotch) {
    std::vector<int> steps;
    Grid().onWheel = [&](int step) { steps.push_back(step); };
    const HWND grid = Grid().Handle();
    // Five parts of 40 make 200. One notch of 120 is passed after the third message, giving one
    // step, and 80 is left over.
    for (int i = 0; i < 5; ++i) SendMessageW(grid, WM_MOUSEWHEEL, MAKEWPARAM(0, 40), 0);
    EXPECT_EQ(steps, (std::vector<int>{+1}));
    // -240 makes exactly two steps only if the leftover 80 was dropped; kept, it would leave -160
    // and a single step.
    SendMessageW(grid, WM_MOUSEWHEEL, MAKEWPARAM(0, -240), 0);  // reversing starts afresh
    EXPECT_EQ(steps, (std::vector<int>{+1, -1, -1}));
}

TEST_F(PreviewTest, ZoomActionsFollowTheFocusedPreview) {
    enum class Zoom : UINT { Up = 500, Down, Actual, Fit };
    const ui::ActionSpec specs[] = {{.command = Zoom::Up},
                                    {.command = Zoom::Down},
                                    {.command = Zoom::Actual},
                                    {.command = Zoom::Fit, .flags = ui::kActionCheckable}};
    ui::ActionList actions(L"ActionList1", nullptr);
    actions.Add(specs);
    const ui::ZoomActions zoom{actions[Zoom::Up], actions[Zoom::Down], actions[Zoom::Actual],
                               actions[Zoom::Fit]};
    // With no grid given, all four actions are disabled, whatever their kind.
    ui::SetZoomActionsEnabled(zoom, false, nullptr);
    for (const auto& action : actions.Actions()) EXPECT_FALSE(action->Enabled()) << action->Id();

    Grid().onFocusChanged = [&](bool focused) {
        ui::SetZoomActionsEnabled(zoom, focused, &Grid());
    };
    SetFocus(Grid().Handle());
    for (const auto& action : actions.Actions()) EXPECT_TRUE(action->Enabled()) << action->Id();
    // Fit is checked once focus reaches the grid, which is in fit mode here.
    EXPECT_TRUE(actions[Zoom::Fit].Checked());
    SetFocus(frame_.get());
    EXPECT_FALSE(actions[Zoom::Up].Enabled());
}

// The pane's parts carry the names of one role and share its area: the preview above, the
// caption line (icon at its left) below.
TEST(PreviewPane, NamesItsPartsAfterItsRoleAndLaysThemOut) {
    HWND frame = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                 300, 240, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ui::Component owner(L"Form_Test", nullptr);
    ui::PreviewPane pane(L"Wallpaper", &owner);
    // The last argument is checked only as room kept below the icon: icon.bottom ≤ 240 - 7 = 233.
    ASSERT_TRUE(pane.Create(frame, L"ICON_WALLPAPER", L"[ 壁紙画像 ]", 7));
    MoveWindow(pane.Handle(), 0, 0, 300, 240, TRUE);
    for (const wchar_t* name : {L"Panel_WallpaperBase", L"Panel_Wallpaper", L"Grid_Wallpaper",
                                L"Label_Wallpaper", L"Image_WallpaperIcon"}) {
        EXPECT_NE(owner.FindInTree(name), nullptr) << name;
    }
    const Rect host = pane.Host().Bounds();
    const Rect icon = pane.Icon().Bounds();
    const Rect caption = pane.Caption().Bounds();
    EXPECT_EQ(host.TopLeft(), (Point{0, 0}));
    EXPECT_EQ(host.Width(), 300);
    EXPECT_EQ(icon.left, 0);
    EXPECT_EQ(icon.Width(), 16);
    EXPECT_GE(icon.top, host.bottom);
    EXPECT_LE(icon.bottom, 240 - 7);
    // The caption starts where the 16-wide icon at the left edge ends, and runs to the pane's
    // right edge.
    EXPECT_EQ(caption.left, 16);
    EXPECT_EQ(caption.right, 300);
    EXPECT_EQ(pane.Caption().Text(), L"[ 壁紙画像 ]");
    DestroyWindow(frame);
}

}  // namespace
}  // namespace tessera::testing
