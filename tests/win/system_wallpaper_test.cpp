// The desktop settings against the real registry of the test prefix; every test puts
// the user's values back afterwards.
#include "win/desktop/system_wallpaper.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/desktop_settings_guard.h"
#include "win/desktop/registry.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/image_files.h"
#include "win/system/handles.h"

namespace tessera::win {
namespace {

using testing::kColorsKeyPath;
using testing::kDesktopKeyPath;
using testing::RawRegValue;
using testing::ReadRaw;
using testing::ReadRawText;

constexpr const wchar_t* kDesktop = kDesktopKeyPath;
constexpr const wchar_t* kColors = kColorsKeyPath;

// Raw access for arranging and inspecting, independent of the code under test.
void SetText(const wchar_t* key, const wchar_t* name, const std::wstring& text) {
    // The byte count includes the terminating null, so "15" is stored as 6 bytes; the return value
    // is not checked, since arranging is assumed to succeed.
    RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_SZ, text.c_str(),
                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}
void SetDword(const wchar_t* name, DWORD value) {
    // Always writes under the desktop key, as a 4-byte REG_DWORD, which the readers must accept
    // alongside text.
    RegSetKeyValueW(HKEY_CURRENT_USER, kDesktop, name, REG_DWORD, &value, sizeof value);
}
void SetBinary(const wchar_t* name) {
    // Three arbitrary bytes give a value of a type the code under test does not accept, which is
    // how the tests provoke RegistryError.
    const BYTE bytes[3] = {1, 2, 3};
    RegSetKeyValueW(HKEY_CURRENT_USER, kDesktop, name, REG_BINARY, bytes, sizeof bytes);
}
void Delete(const wchar_t* name) {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktop, name);
}

std::optional<std::wstring> Text(const wchar_t* key, const wchar_t* name) {
    return ReadRawText(key, name);
}
// Any type other than REG_DWORD yields nullopt, so a text "0" never equals 0u; this is what tells
// a rewritten origin from one left as text.
std::optional<DWORD> Dword(const wchar_t* name) {
    const RawRegValue value = ReadRaw(kDesktop, name);
    if (value.type != REG_DWORD) return std::nullopt;
    return *reinterpret_cast<const DWORD*>(value.data.data());
}
bool Missing(const wchar_t* name) {
    // A type of zero counts as absent.
    return !ReadRaw(kDesktop, name).type;
}

// guard_ is a member, so it is constructed before SetUp and destroyed after TearDown, and the
// settings are restored even when an assertion ends the test early.
class DesktopSettings : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t folder[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        // The temporary path returned by GetTempPathW ends in a backslash, so the file name is
        // appended directly.
        picture_ = std::wstring(folder) + L"tessera_wallpaper_test.bmp";
        Bitmap bitmap(4, 3);
        // An ASSERT in SetUp stops the test body from running if the picture could not be written.
        ASSERT_TRUE(SaveBitmapAsBmp(bitmap, picture_));
    }
    // Only the picture is deleted here; the registry values are put back by guard_.
    void TearDown() override { DeleteFileW(picture_.c_str()); }

    testing::DesktopSettingsGuard guard_;
    std::wstring picture_;
};

TEST_F(DesktopSettings, ApplyWritesTheStyleValuesAndRegistersTheFile) {
    struct Case {
        int style;
        const wchar_t* tile;
        const wchar_t* wallpaperStyle;
        DisplayStyle readBack;
    } const cases[] = {
        {0, L"0", L"0", DisplayStyle::Center},  {1, L"1", L"1", DisplayStyle::Tile},
        {2, L"0", L"2", DisplayStyle::Stretch}, {3, L"1", L"1", DisplayStyle::Tile},
        {4, L"1", L"1", DisplayStyle::Tile},    {5, L"1", L"1", DisplayStyle::Tile},
        {9, L"0", L"0", DisplayStyle::Center},
    };
    for (const Case& c : cases) {
        SetText(kDesktop, L"TileWallpaper", L"x");
        SetText(kDesktop, L"WallpaperStyle", L"x");
        EXPECT_TRUE(ApplyWallpaper(picture_, static_cast<DisplayStyle>(c.style),
                                   kDesktopBackgroundRef, 0, 0));
        EXPECT_EQ(Text(kDesktop, L"TileWallpaper"), c.tile) << "style " << c.style;
        EXPECT_EQ(Text(kDesktop, L"WallpaperStyle"), c.wallpaperStyle) << "style " << c.style;
        EXPECT_EQ(GetWallpaperStyle(), c.readBack) << "style " << c.style;
    }
    // Checked once after the loop: the last ApplyWallpaper call registered the picture's full
    // path.
    EXPECT_EQ(GetWallpaperFileName(), picture_);
}

// The table fixes how the two values combine: TileWallpaper "1", or any non-"0" text such as
// "yes", or a missing one, gives Tile; "0" with style "2" gives Stretch, with "1" Tile, and with
// "6" or a missing style Center.
TEST_F(DesktopSettings, ReadsTheStyleTheSystemShows) {
    struct Case {
        const wchar_t* tile;  // nullptr: missing
        const wchar_t* style;
        DisplayStyle expected;
    } const cases[] = {
        {L"0", L"2", DisplayStyle::Stretch},   {L"1", L"2", DisplayStyle::Tile},
        {L"1", L"0", DisplayStyle::Tile},      {L"0", L"1", DisplayStyle::Tile},
        {L"0", L"6", DisplayStyle::Center},    {nullptr, L"2", DisplayStyle::Tile},
        {L"0", nullptr, DisplayStyle::Center}, {L"yes", L"0", DisplayStyle::Tile},
    };
    for (const Case& c : cases) {
        c.tile ? SetText(kDesktop, L"TileWallpaper", c.tile) : Delete(L"TileWallpaper");
        c.style ? SetText(kDesktop, L"WallpaperStyle", c.style) : Delete(L"WallpaperStyle");
        EXPECT_EQ(GetWallpaperStyle(), c.expected)
            << (c.tile ? c.tile : L"(missing)") << " " << (c.style ? c.style : L"(missing)");
    }
    // The same value as a DWORD instead of text makes the read throw rather than being
    // interpreted.
    SetDword(L"TileWallpaper", 1);
    EXPECT_THROW(GetWallpaperStyle(), RegistryError);
}

TEST_F(DesktopSettings, ReadsTheOriginAsIntegerOrText) {
    // The cast stores -40 as 4294967256; reading it back as -40 shows the DWORD is taken as
    // signed.
    SetDword(L"WallpaperOriginX", static_cast<DWORD>(-40));
    SetText(kDesktop, L"WallpaperOriginY", L"15");
    EXPECT_EQ(GetWallpaperOrigin(), (Point{-40, 15}));
    SetText(kDesktop, L"WallpaperOriginX", L"abc");
    Delete(L"WallpaperOriginY");
    // Non-numeric text and a missing value both count as 0.
    EXPECT_EQ(GetWallpaperOrigin(), (Point{0, 0}));
    SetBinary(L"WallpaperOriginY");
    EXPECT_THROW(GetWallpaperOrigin(), RegistryError);
}

// Step one: X missing and Y "0" as text stay as they are. Step two: X "15" is overwritten with a
// DWORD 0 while Y keeps its text. Step three: a non-zero origin is written as DWORDs, -7 as
// 4294967289.
TEST_F(DesktopSettings, ZeroOriginIsWrittenOnlyOverANonZeroOne) {
    Delete(L"WallpaperOriginX");
    SetText(kDesktop, L"WallpaperOriginY", L"0");
    ASSERT_TRUE(ApplyWallpaper(picture_, DisplayStyle::Tile, kDesktopBackgroundRef, 0, 0));
    EXPECT_TRUE(Missing(L"WallpaperOriginX"));
    EXPECT_EQ(Text(kDesktop, L"WallpaperOriginY"), L"0");  // untouched: still text

    SetText(kDesktop, L"WallpaperOriginX", L"15");
    ASSERT_TRUE(ApplyWallpaper(picture_, DisplayStyle::Tile, kDesktopBackgroundRef, 0, 0));
    EXPECT_EQ(Dword(L"WallpaperOriginX"), 0u);
    EXPECT_EQ(Text(kDesktop, L"WallpaperOriginY"), L"0");

    ASSERT_TRUE(ApplyWallpaper(picture_, DisplayStyle::Center, kDesktopBackgroundRef, 5, -7));
    EXPECT_EQ(Dword(L"WallpaperOriginX"), 5u);
    EXPECT_EQ(Dword(L"WallpaperOriginY"), static_cast<DWORD>(-7));
    EXPECT_EQ(GetWallpaperOrigin(), (Point{5, -7}));
}

// A value of an unexpected type ends the operation: nothing after it is written or set.
TEST_F(DesktopSettings, AValueOfAnotherTypeStopsApply) {
    // Clearing the wallpaper first gives a known empty name, so the empty name read at the end
    // shows the throwing call registered nothing.
    ASSERT_TRUE(ApplyWallpaper(L"", DisplayStyle::Center, kDesktopBackgroundRef, 0, 0));
    SetBinary(L"WallpaperOriginX");
    // "7" is a marker: had the style been written before the throw, it would be gone.
    SetText(kDesktop, L"TileWallpaper", L"7");
    EXPECT_THROW(ApplyWallpaper(picture_, DisplayStyle::Tile, MakeRgb(1, 2, 3), 0, 0),
                 RegistryError);
    EXPECT_EQ(Text(kDesktop, L"TileWallpaper"), L"7");
    EXPECT_NE(GetBackgroundColor(), MakeRgb(1, 2, 3));
    EXPECT_EQ(GetWallpaperFileName(), L"");
}

TEST_F(DesktopSettings, BackgroundColourChangesOnlyWhenItDiffers) {
    const COLORREF current = GetSysColor(COLOR_BACKGROUND);
    // The new colour must differ from the current one: if the system already shows (10, 20, 30),
    // (11, 20, 30) is used instead.
    const Color other = current == MakeRgb(10, 20, 30) ? MakeRgb(11, 20, 30) : MakeRgb(10, 20, 30);
    // The same colour, as RGB or as the reference: the colours key is not touched.
    SetText(kColors, L"Background", L"marker");
    // Both calls pass the colour already shown, once as RGB and once as the reference, and neither
    // may rewrite the marker.
    ASSERT_TRUE(ApplyWallpaper(picture_, DisplayStyle::Tile, current, 0, 0));
    ASSERT_TRUE(ApplyWallpaper(picture_, DisplayStyle::Tile, kDesktopBackgroundRef, 0, 0));
    EXPECT_EQ(Text(kColors, L"Background"), L"marker");

    ASSERT_TRUE(ApplyWallpaper(picture_, DisplayStyle::Tile, other, 0, 0));
    // The colours key gets the decimal channels separated by spaces, for example (10, 20, 30) as
    // "10 20 30".
    EXPECT_EQ(Text(kColors, L"Background"), std::to_wstring(RedOf(other)) + L" " +
                                                std::to_wstring(GreenOf(other)) + L" " +
                                                std::to_wstring(BlueOf(other)));
    EXPECT_EQ(GetBackgroundColor(), other);

    SetText(kColors, L"Background", L"marker");
    // With false as the second argument the shown colour changes but the colours key keeps its
    // marker.
    SetBackgroundColor(MakeRgb(200, 0, 7), false);
    EXPECT_EQ(GetBackgroundColor(), MakeRgb(200, 0, 7));
    EXPECT_EQ(Text(kColors, L"Background"), L"marker");
}

// Table of styles 3, 4 and 5 shows them written and read back exactly like Tile, and the
// out-of-range 9 like Center. Each case sets both values to "x" first, so a match proves this call
// wrote them. For example, style 2 must leave TileWallpaper "0" and WallpaperStyle "2" and read
// back as Stretch.
TEST_F(DesktopSettings, NoWallpaperGivesAnEmptyName) {
    ASSERT_TRUE(ApplyWallpaper(picture_, DisplayStyle::Tile, kDesktopBackgroundRef, 0, 0));
    EXPECT_EQ(GetWallpaperFileName(), picture_);
    // An empty path removes the wallpaper, and the name then reads back empty.
    ASSERT_TRUE(ApplyWallpaper(L"", DisplayStyle::Tile, kDesktopBackgroundRef, 0, 0));
    EXPECT_EQ(GetWallpaperFileName(), L"");
}

}  // namespace
}  // namespace tessera::win
