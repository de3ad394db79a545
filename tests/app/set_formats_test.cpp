// The selection page with pictures of every readable format: gathering, preview, applying
// through a converted BMP, and entries that cannot be read.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/create_helpers.h"
#include "app/set_page_fixture.h"
#include "core/image_fixtures.h"
#include "support/desktop_settings_guard.h"
#include "support/windows_helpers.h"
#include "win/imaging/image_files.h"

namespace tessera::testing {
namespace {

using Texts = std::vector<std::wstring>;

class SetFormatsTest : public SetPageTest {
protected:
    // A fixture picture copied into the test's folder under another name.
    std::wstring Copy(const char* fixture, const std::wstring& name) {
        const ImageBytes bytes = ReadImageFixture(fixture);
        WriteFileBytes(PathOf(name), std::string(bytes.begin(), bytes.end()));
        return PathOf(name);
    }
    void Open(int row) {
        Page().ListBox_BmpList().SetCaret(row);
        Page().ListBox_BmpListClick();
    }
};

// Every readable format is gathered, whatever the case of its extension; other files are
// not.
TEST_F(SetFormatsTest, AFolderGivesEveryReadablePicture) {
    Copy("rgb8.png", L"a.PNG");
    Copy("lossless.webp", L"b.webp");
    Copy("rgb8.tif", L"c.tif");
    Copy("png-named.jpg", L"d.jpg");
    Bmp(L"e.bmp");
    WriteFileBytes(PathOf(L"notes.txt"), "text");
    WriteFileBytes(PathOf(L"picture"), "no extension");
    app::TApp_TOOLWallpaperSet& page = StartPage();
    page.AddPath(work_ + L"\\");
    WaitUntilDone();  // folders are walked on a thread of their own
    EXPECT_EQ(Entries(), (Texts{PathOf(L"a.PNG"), PathOf(L"b.webp"), PathOf(L"c.tif"),
                                PathOf(L"d.jpg"), PathOf(L"e.bmp")}));
    EXPECT_EQ(page.CurrentImage(), PathOf(L"a.PNG"));
    EXPECT_EQ(page.Preview().Loaded().Width(), 5);
    for (int row = 1; row < 4; ++row) {
        Open(row);
        EXPECT_EQ(page.CurrentImage(), Entries()[row]);
    }
    EXPECT_TRUE(NewPrompts().empty());
}

// The system is given a 24-bit BMP beside the list file, made with the chosen colour
// under the picture's transparency; a BMP is registered as it is.
TEST_F(SetFormatsTest, APictureOfAnotherFormatIsAppliedAsAConvertedBmp) {
    const DesktopSettingsGuard guard;
    const std::wstring png = Copy("rgba8.png", L"shot.png");
    const std::wstring bmp = Bmp(L"plain.bmp");
    WriteListFile({png, bmp});
    app::TApp_TOOLWallpaperSet& page = StartPage();
    page.Panel_Control().ColorBox_SelColor().SetSelectedIndex(2);  // black
    Open(0);
    const PublishWatch published(window_->Follow());
    ASSERT_TRUE(Run(app::SetCommand::WallpaperSet));
    ASSERT_TRUE(published.WaitFor(1));
    const std::wstring converted = folder_.File(L"tessera.wallpaper.bmp");
    EXPECT_EQ(ReadRawText(kDesktopKeyPath, L"Wallpaper"), converted);
    win::Bitmap written;
    ASSERT_TRUE(win::LoadImageFile(written, converted));
    ASSERT_EQ(written.Width(), 5);
    const auto p = Pattern(4, 2);
    EXPECT_EQ(
        PixelAt(written.Pixels(), 4, 2),
        MakeRgb(Over(p.red, p.alpha, 0), Over(p.green, p.alpha, 0), Over(p.blue, p.alpha, 0)));
    EXPECT_EQ(win::FormatOfFile(converted), codecs::ImageFormat::Bmp);

    Open(1);
    ASSERT_TRUE(Run(app::SetCommand::WallpaperSet));
    ASSERT_TRUE(published.WaitFor(2));
    EXPECT_EQ(ReadRawText(kDesktopKeyPath, L"Wallpaper"), bmp);
    EXPECT_TRUE(NewPrompts().empty());
}

// A file that exists but is no readable picture is reported with the reason, which stays
// in the status bar, and the wallpaper is not touched.
TEST_F(SetFormatsTest, AnUndecodableEntryIsReportedWithItsReason) {
    const std::wstring fake = PathOf(L"fake.png");
    WriteFileBytes(fake, "\x89PNG\r\n\x1A\n and nothing else");
    const std::wstring good = Bmp(L"good.bmp");
    WriteListFile({good, fake});
    app::TApp_TOOLWallpaperSet& page = StartPage();
    Open(0);
    NewPrompts();
    Open(1);
    const std::wstring reason = L"PNG の画像が壊れているか、途中で切れています";
    EXPECT_EQ(NewPrompts(), Texts{fake + L"\rは開けません\r" + reason});
    EXPECT_EQ(page.Status()->Hint(), fake + L": " + reason);
    EXPECT_EQ(page.CurrentImage(), good);
}

}  // namespace
}  // namespace tessera::testing
