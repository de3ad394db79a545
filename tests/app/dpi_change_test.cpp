// The main window moved to a monitor of another scale. The platform under test has one DPI
// for every monitor, so the windows are told the new DPI through the DPI seam and get the
// messages the platform sends on such a move.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "support/text_fit.h"
#include "win/desktop/dpi.h"
#include "win/imaging/artwork.h"

namespace tessera::testing {
namespace {

class FixedDpi final : public win::DpiSource {
public:
    explicit FixedDpi(UINT dpi) : dpi_(dpi) {}
    UINT DpiOf(HWND) const override { return dpi_; }

private:
    UINT dpi_;
};

class DpiChangeTest : public MainWindowTest {
protected:
    void ExpectTextsFit(const char* where) {
        for (const TextMisfit& misfit : MisfitTexts(window_->Handle()))
            ADD_FAILURE() << where << ": " << misfit;
    }
};

TEST_F(DpiChangeTest, AMoveToTwiceTheScaleSwapsTheArtworkAndScalesTheLayout) {
    app::TApp_TOOLWallpaper& window = Start();
    app::TApp_TOOLWallpaperCreate& page = *window.CreatePage();
    RunCommand(page, app::CreateCommand::FileNewBackground);
    const UINT before = win::DpiOfWindow(window.Handle());
    const UINT after = 2 * before;
    MoveWindow(window.Handle(), 0, 0, 800, 500, TRUE);  // twice that fits on the screen
    const Rect bounds = WindowRect(window.Handle());
    const int tabArea = page.Tabs().Area().ClientSize().height;
    const int panel = page.Layout().Controls().Panel().ClientSize().width;

    const FixedDpi moved(after);
    const win::ScopedDpiSource scope(moved);
    SendDpiChange(window.Handle(), before, after);
    PumpMessages();

    EXPECT_EQ(WindowRect(window.Handle()).Width(), 2 * bounds.Width());
    for (ui::Form* each : {static_cast<ui::Form*>(&page), static_cast<ui::Form*>(window.SetPage())})
        EXPECT_EQ(each->Tools()->ImageSize(), win::ArtworkSize(after));
    EXPECT_EQ(page.Tabs().GlyphSize(), win::ArtworkSize(after));
    EXPECT_NEAR(page.Tabs().Area().ClientSize().height, 2 * tabArea, 2);
    // The texts need about twice the width (not exactly: fonts are hinted at each size).
    EXPECT_GT(page.Layout().Controls().Panel().ClientSize().width, panel * 3 / 2);
    ExpectTextsFit("creation page");
    window.SelectPage(1);
    PumpMessages();
    ExpectTextsFit("selection page");
}

// Stored bounds that lie on a monitor of another scale stay as stored: the window is
// placed by the program, not resized by the platform's suggestion.
TEST_F(DpiChangeTest, APlacementOfTheProgramKeepsItsBoundsAcrossScales) {
    app::TApp_TOOLWallpaper& window = Start();
    const UINT before = win::DpiOfWindow(window.Handle());
    const Rect bounds = WindowRect(window.Handle());
    const FixedDpi moved(before * 3 / 2);
    const win::ScopedDpiSource scope(moved);
    {
        const ui::Form::KeepBounds asPlaced(window);
        SendDpiChange(window.Handle(), before, before * 3 / 2);
    }
    PumpMessages();
    EXPECT_EQ(WindowRect(window.Handle()), bounds);
    EXPECT_EQ(window.CreatePage()->Tools()->ImageSize(), win::ArtworkSize(before * 3 / 2));
}

}  // namespace
}  // namespace tessera::testing
