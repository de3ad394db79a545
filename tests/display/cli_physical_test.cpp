// tessera-cli compose --physical on the `left` and `three` layouts: a grid picture laid over
// a desk stated on the command line shows, at every cell centre of every monitor, the cell
// that lies behind that pixel on the desk, and the pixels are the engine's own. Without any
// description (Wine reports no EDID) the result is the plain whole-desktop style's.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/compose.h"
#include "core/desk/millimetres.h"
#include "support/desk_grid.h"
#include "support/layouts.h"
#include "support/program_runs.h"
#include "win/desktop/monitor_identity.h"
#include "win/desktop/monitors.h"
#include "win/desktop/wallpaper_compose.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/image_files.h"

namespace tessera::testing {
namespace {

// Each grid cell is 40 pixels square, so the 1600 by 1000 picture holds 40 columns and 25 rows.
// The same size goes to ForEachVisibleCellCentre, so its column and row numbers match
// GridCellColor's.
constexpr int kCell = 40;
constexpr Size kPicture{1600, 1000};

ProgramRun RunCli(const std::wstring& arguments) {
    return RunProgram(BuiltProgram(L"src\\cli\\tessera-cli.exe"), arguments);
}

// Pixel (x, y) takes the colour of cell (x / 40, y / 40); for example, pixel (85, 41) gets cell
// (2, 1). The bytes are written blue, green, red.
win::Bitmap GridPicture() {
    win::Bitmap picture(kPicture.width, kPicture.height);
    const Bgr24View pixels = picture.Pixels();
    for (int y = 0; y < kPicture.height; ++y) {
        for (int x = 0; x < kPicture.width; ++x) {
            const Color c = GridCellColor(x / kCell, y / kCell);
            std::uint8_t* p = pixels.At(x, y);
            p[0] = BlueOf(c), p[1] = GreenOf(c), p[2] = RedOf(c);
        }
    }
    return picture;
}

// Reads the bytes in the same blue, green, red order GridPicture wrote them in, so an untouched
// pixel compares equal to GridCellColor of its cell.
Color ColorAt(const win::Bitmap& image, int x, int y) {
    const std::uint8_t* p = image.Pixels().At(x, y);
    return MakeRgb(p[2], p[1], p[0]);
}

// "--screen-mm N=W,H --bezel-mm N=L,T,R,B --desk-mm N=X,Y" for every monitor.
std::wstring DeskOptions(const PhysicalDesk& desk) {
    std::wstring options;
    for (std::size_t i = 0; i < desk.size(); ++i) {
        const PhysicalMonitor& m = desk[i];
        // Monitors are numbered from 1 on the command line, so desk entry 0 is written as "1=".
        const std::wstring n = std::to_wstring(i + 1) + L"=";
        options +=
            L" --screen-mm " + n + FormatMm(m.screen.width) + L"," + FormatMm(m.screen.height);
        options += L" --bezel-mm " + n + FormatMm(m.bezel.left) + L"," + FormatMm(m.bezel.top) +
                   L"," + FormatMm(m.bezel.right) + L"," + FormatMm(m.bezel.bottom);
        options += L" --desk-mm " + n + FormatMm(m.desk.x) + L"," + FormatMm(m.desk.y);
    }
    return options;
}

class CliPhysicalTest : public ::testing::Test {
protected:
    // Takes the unequal desk whose name matches the running layout. On any other layout desk_
    // stays null and every test is skipped before the picture is saved.
    void SetUp() override {
        for (const TestDesk& desk : UnequalDesks()) {
            if (desk.name == CurrentLayout().name) desk_ = &desk;
        }
        if (!desk_) GTEST_SKIP() << "runs on the left and three layouts";
        picture_ = folder_.File(L"grid.bmp");
        ASSERT_TRUE(win::SaveImageFile(GridPicture(), picture_));
    }

    // Composes the grid in the whole-desktop style with the options; the output read back.
    win::Bitmap Compose(const std::wstring& options) {
        const std::wstring output = folder_.File(L"out.bmp");
        // Removing the previous output means a run that writes nothing fails at LoadImageFile
        // instead of comparing an older composition.
        DeleteFileW(output.c_str());
        const ProgramRun run = RunCli(L"compose --style span" + options + L" \"" + picture_ +
                                      L"\" --output \"" + output + L"\"");
        // EXPECT rather than ASSERT, so the output is still loaded and returned. After a failed
        // run the bitmap may be empty.
        EXPECT_EQ(run.exitCode, 0u) << Utf8(run.error);
        win::Bitmap composed;
        EXPECT_TRUE(win::LoadImageFile(composed, output));
        return composed;
    }

    const TestDesk* desk_ = nullptr;
    TempFolder folder_;
    std::wstring picture_;
};

TEST_F(CliPhysicalTest, LaysTheGridOverTheDeskStatedOnTheCommandLine) {
    const TMyScreen screen(win::EnumerateMonitors);
    // The desk options describe monitors by number, so their count must equal the number of
    // monitors the system enumerates.
    ASSERT_EQ(screen.MonitorCount(), static_cast<int>(desk_->physical.size()));
    const win::Bitmap composed = Compose(L" --physical" + DeskOptions(desk_->physical));
    ASSERT_EQ(composed.Width(), screen.DesktopWidth());
    std::vector<int> checked(desk_->physical.size(), 0);
    // The callback receives, for each monitor, the cell whose centre is visible and the desktop
    // pixel that should show it.
    ForEachVisibleCellCentre(desk_->monitors, desk_->physical, kPicture, kCell,
                             [&](std::size_t monitor, int column, int row, Point pixel) {
                                 // Desktop coordinates become image coordinates by subtracting the
                                 // desktop's left and top. For example, with the desktop's left at
                                 // -1920, desktop x -1900 is image column 20.
                                 ASSERT_EQ(ColorAt(composed, pixel.x - screen.DesktopLeft(),
                                                   pixel.y - screen.DesktopTop()),
                                           GridCellColor(column, row))
                                     << "monitor " << monitor + 1 << " cell " << column << ","
                                     << row;
                                 ++checked[monitor];
                             });
    // More than 20 checked centres per monitor ensures every monitor actually received part of the
    // grid.
    for (int count : checked) EXPECT_GT(count, 20);

    win::Bitmap source;
    ASSERT_TRUE(win::LoadImageFile(source, picture_));
    win::Bitmap expected;
    // The engine composes the same picture with the same style, background and physical desk
    // in-process. The CLI's file must match it byte for byte.
    win::ComposeWallpaper(expected, source,
                          {.Style = DisplayStyle::Span,
                           .BackgroundColor = kDesktopBackgroundRef,
                           .OutsideColor = kWhite,
                           .Physical = desk_->physical},
                          screen);
    const Bgr24View a = composed.Pixels(), b = expected.Pixels();
    ASSERT_EQ(a.height, b.height);
    // Only width times three bytes of each row are compared, which are the pixel bytes at three
    // per pixel.
    for (int y = 0; y < a.height; ++y)
        ASSERT_EQ(std::memcmp(a.Row(y), b.Row(y), static_cast<std::size_t>(a.width) * 3), 0) << y;
}

TEST_F(CliPhysicalTest, WithoutDescriptionsEqualDensitiesGiveThePlainStyle) {
    for (const MonitorIdentity& identity :
         win::ReadMonitorIdentities(TMyScreen(win::EnumerateMonitors))) {
        // A monitor that reports its screen size in its EDID gives --physical real sizes to work
        // with, so equality with the plain style is only expected when none does.
        if (identity.edid && identity.edid->screenSize) GTEST_SKIP() << "the monitors report sizes";
    }
    const win::Bitmap physical = Compose(L" --physical");
    // No options at all gives the plain whole-desktop style to compare against.
    const win::Bitmap plain = Compose(L"");
    const Bgr24View a = physical.Pixels(), b = plain.Pixels();
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    for (int y = 0; y < a.height; ++y)
        ASSERT_EQ(std::memcmp(a.Row(y), b.Row(y), static_cast<std::size_t>(a.width) * 3), 0) << y;
}

TEST_F(CliPhysicalTest, RefusesDesksItCannotUse) {
    const std::wstring tail =
        L" \"" + picture_ + L"\" --output \"" + folder_.File(L"x.bmp") + L"\"";
    // One more than the number of monitors on the desk, so it names a monitor that does not exist.
    const std::wstring count = std::to_wstring(desk_->physical.size() + 1);
    struct Case {
        std::wstring arguments;
        std::wstring message;
    } const cases[] = {
        {L"--screen-mm 1=500,300", L"--physical と一緒に"},
        {L"--physical --screen-mm 1=5,300", L"--screen-mm の値が正しくありません"},
        {L"--physical --screen-mm 1=500", L"--screen-mm の値が正しくありません"},
        {L"--physical --bezel-mm 1=1,2,3,-4", L"--bezel-mm の値が正しくありません"},
        {L"--physical --desk-mm 0=1,2", L"--desk-mm の値が正しくありません"},
        {L"--physical --screen-mm " + count + L"=500,300", L"モニター " + count + L" はありません"},
        {L"--physical --desk-mm 1=0,0", L"すべてのモニターに指定してください"},
        {L"--physical=yes", L"値は要りません"},
    };
    for (const Case& c : cases) {
        // Each case reuses the same picture and output tail, so only the desk options differ
        // between runs.
        const ProgramRun run = RunCli(L"compose --style span " + c.arguments + tail);
        // Every rejected desk must end with exit code 2, and its message must appear somewhere in
        // the error output.
        EXPECT_EQ(run.exitCode, 2u) << Utf8(c.arguments);
        EXPECT_NE(run.error.find(c.message), std::wstring::npos)
            << Utf8(c.arguments) << ": " << Utf8(run.error);
    }
}

}  // namespace
}  // namespace tessera::testing
