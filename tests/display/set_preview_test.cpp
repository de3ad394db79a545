// The selection page's preview on the three-monitor desktop: the composed image is the
// engine's composition of the current image in each style, pixel for pixel.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "app/set_page_fixture.h"
#include "support/layouts.h"
#include "win/desktop/monitors.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/imaging/image_files.h"

namespace tessera::testing {
namespace {

// Compares Width * 3 bytes per row, so any bytes after a row's last pixel don't count; different
// sizes are unequal without reading any pixels.
bool SamePixels(const win::Bitmap& a, const win::Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    const Bgr24View pa = a.Pixels(), pb = b.Pixels();
    for (int y = 0; y < a.Height(); ++y) {
        if (std::memcmp(pa.Row(y), pb.Row(y), static_cast<std::size_t>(a.Width()) * 3) != 0)
            return false;
    }
    return true;
}

TEST_F(SetPageTest, ThePreviewIsTheCompositionOfTheCurrentImageInEachStyle) {
    if (CurrentLayout().name != "three") GTEST_SKIP() << "runs on the three-monitor layout";
    // A picture with a pattern, so that a shifted tile or a wrong scale shows.
    win::Bitmap source(301, 203);
    for (int y = 0; y < source.Height(); ++y) {
        std::uint8_t* row = source.Pixels().Row(y);
        for (int x = 0; x < source.Width(); ++x) {
            row[3 * x] = static_cast<std::uint8_t>(x * 7);
            row[3 * x + 1] = static_cast<std::uint8_t>(y * 5);
            row[3 * x + 2] = static_cast<std::uint8_t>(x ^ y);
        }
    }
    const std::wstring file = PathOf(L"pattern.bmp");
    ASSERT_TRUE(win::SaveBitmapAsBmp(source, file));
    WriteListFile({file});
    app::TApp_TOOLWallpaperSet& page = StartPage();
    page.ListBox_BmpList().SetCaret(0);
    page.ListBox_BmpListClick();
    // Clicking row 0 makes the pattern file the page's current image.
    ASSERT_EQ(page.CurrentImage(), file);
    ASSERT_EQ(page.Screen().MonitorList().size(), 3u);

    ui::TMyColorBox& colors = page.Panel_Control().ColorBox_SelColor();
    colors.SetSelectedIndex(11);  // red
    for (int style = 0; style < 3; ++style) {
        page.Panel_Control().ComboBox_SelStyle().SetSelectedIndex(style);
        // The handler is called after the index is set, as when a user chooses the style.
        page.Panel_Control().ComboBox_SelStyle().onSelect();
        WallpaperParams params;
        // The expected composition uses the selected colour both inside and outside, with the
        // monitor holding the origin as its origin.
        params.Style = app::SelectionPageStyle(style);
        params.BackgroundColor = colors.SelectedColor();
        params.OutsideColor = colors.SelectedColor();
        params.Origin = win::MonitorIndexFromPoint({0, 0});
        win::Bitmap expected;
        win::ComposeWallpaper(expected, source, params, page.Screen());
        EXPECT_TRUE(SamePixels(page.Preview().Composed(), expected)) << "style " << style;
    }
}

}  // namespace
}  // namespace tessera::testing
