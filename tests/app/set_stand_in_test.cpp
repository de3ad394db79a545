// The selection page's preview of a large JPEG: a stand-in from a reduced decode is painted
// first, then the exact composition takes its place.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/set_page_fixture.h"
#include "core/codecs/jpeg_codec.h"
#include "win/desktop/monitors.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/files/atomic_file.h"
#include "win/imaging/image_files.h"

namespace tessera::testing {
namespace {

// Whether the grid showed a stand-in, each time it was painted.
class PaintLog {
public:
    explicit PaintLog(ui::PreviewGrid& grid) : grid_(grid) {
        SetWindowSubclass(grid_.Handle(), &PaintLog::Proc, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    ~PaintLog() { RemoveWindowSubclass(grid_.Handle(), &PaintLog::Proc, 1); }
    PaintLog(const PaintLog&) = delete;
    PaintLog& operator=(const PaintLog&) = delete;

    std::vector<bool> standIns;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR self) {
        auto* log = reinterpret_cast<PaintLog*>(self);
        if (message == WM_PAINT) log->standIns.push_back(log->grid_.ShowsStandIn());
        return DefSubclassProc(window, message, wParam, lParam);
    }

    ui::PreviewGrid& grid_;
};

std::wstring WriteJpeg(const std::wstring& path, int width, int height) {
    PixelImage picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = picture.View().At(x, y);
            p[0] = static_cast<std::uint8_t>(x / 7), p[1] = static_cast<std::uint8_t>(y / 5);
            p[2] = static_cast<std::uint8_t>((x / 64 + y / 64) % 2 ? 210 : 40);
        }
    }
    const auto jpeg = codecs::EncodeJpeg(picture.View(), 90);
    EXPECT_TRUE(jpeg && win::WriteFileAtomically(path, jpeg->data(), jpeg->size()));
    return path;
}

bool SamePixels(const win::Bitmap& a, const win::Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y) {
        if (std::memcmp(a.Pixels().Row(y), b.Pixels().Row(y),
                        static_cast<std::size_t>(a.Width()) * 3))
            return false;
    }
    return true;
}

TEST_F(SetPageTest, AClickOnAJpegPaintsAStandInFirstAndThenTheExactPreview) {
    const std::wstring small = Bmp(L"small.bmp");
    const std::wstring photo = WriteJpeg(PathOf(L"photo.jpg"), 1600, 1200);
    WriteListFile({small, photo});
    app::TApp_TOOLWallpaperSet& page = StartPage();
    page.ListBox_BmpList().SetCaret(0);
    page.ListBox_BmpListClick();
    PumpMessages();
    ui::PreviewGrid& grid = page.Preview().Grid();
    PaintLog log(grid);

    page.ListBox_BmpList().SetCaret(1);
    page.ListBox_BmpListClick();
    PumpMessages();
    ASSERT_EQ(page.CurrentImage(), photo);
    ASSERT_FALSE(log.standIns.empty());
    EXPECT_TRUE(log.standIns.front());
    EXPECT_FALSE(log.standIns.back());
    EXPECT_FALSE(grid.ShowsStandIn());

    WallpaperParams params;
    params.Style =
        app::SelectionPageStyle(page.Panel_Control().ComboBox_SelStyle().SelectedIndex());
    params.BackgroundColor = page.Panel_Control().ColorBox_SelColor().SelectedColor();
    params.OutsideColor = params.BackgroundColor;
    params.Origin = win::MonitorIndexFromPoint({0, 0});
    win::Bitmap picture, expected;
    ASSERT_TRUE(win::LoadImageFile(picture, photo));
    win::ComposeWallpaper(expected, picture, params, page.Screen());
    EXPECT_TRUE(SamePixels(page.Preview().Composed(), expected));
}

// Only a JPEG has a reduced decode quick enough: any other picture waits for its exact
// preview, and so does one that cannot be read.
TEST_F(SetPageTest, OnlyAReadableJpegHasAStandIn) {
    const std::wstring small = Bmp(L"small.bmp");
    const std::wstring photo = WriteJpeg(PathOf(L"photo.jpg"), 64, 48);
    const std::wstring broken = PathOf(L"broken.jpg");
    WriteFileBytes(broken, "\xFF\xD8\xFF\xE0 not a picture");
    WriteListFile({small});
    app::TApp_TOOLWallpaperSet& page = StartPage();
    app::WallpaperPreview& preview = page.Preview();
    EXPECT_FALSE(preview.ShowStandIn(small, DisplayStyle::Tile, MakeRgb(0, 0, 0)));
    EXPECT_FALSE(preview.ShowStandIn(broken, DisplayStyle::Tile, MakeRgb(0, 0, 0)));
    EXPECT_FALSE(preview.Grid().ShowsStandIn());
    ASSERT_TRUE(preview.ShowStandIn(photo, DisplayStyle::Stretch, MakeRgb(0, 0, 0)));
    EXPECT_TRUE(preview.Grid().ShowsStandIn());
    EXPECT_EQ(preview.Grid().BitmapSize(),
              (Size{page.Screen().DesktopWidth(), page.Screen().DesktopHeight()}));
}

}  // namespace
}  // namespace tessera::testing
