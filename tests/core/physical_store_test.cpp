// Physical descriptions in the settings file, the millimetre texts they are written in, and
// the desk they make with what the monitors report.
#include "core/desk/physical_store.h"

#include <gtest/gtest.h>

#include "core/desk/millimetres.h"
#include "support/recorded_edids.h"

namespace tessera {
namespace {

// FormatMm rounds to two decimals by default, or to the count given. It drops trailing zeros and
// writes no negative zero, so -0.004 gives 0. ParseMm accepts only an optional sign, digits and
// one full stop, with surrounding spaces. It rejects exponents, commas, units, full-width digits,
// a lone sign and the words inf and nan.
TEST(Millimetres, AreWrittenWithAFullStopAndReadOnlyAsPlainDecimals) {
    EXPECT_EQ(FormatMm(597.7), L"597.7");
    EXPECT_EQ(FormatMm(12), L"12");
    EXPECT_EQ(FormatMm(-0.004), L"0");
    EXPECT_EQ(FormatMm(1.005 + 1e-9), L"1.01");
    EXPECT_EQ(FormatMm(120, 0), L"120");
    EXPECT_EQ(FormatMm(-338.666666, 4), L"-338.6667");
    const std::pair<const wchar_t*, std::optional<double>> cases[] = {
        {L"597.7", 597.7}, {L" 12 ", 12.0}, {L"-3.5", -3.5}, {L"+4", 4.0},   {L".5", 0.5},
        {L"", {}},         {L"1e3", {}},    {L"12,5", {}},   {L"inf", {}},   {L"+-4", {}},
        {L"4mm", {}},      {L"１２", {}},   {L"nan", {}},    {L"1.2.3", {}}, {L"-", {}},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseMm(text), value) << text;
    // ParseMmList needs exactly the given count of comma-separated values; a wrong count or an
    // empty item fails the whole list.
    EXPECT_EQ(ParseMmList(L"597.7, 336", 2), (std::vector<double>{597.7, 336}));
    EXPECT_FALSE(ParseMmList(L"597.7,336", 4));
    EXPECT_FALSE(ParseMmList(L"597.7,,336", 2));
}

TEST(PhysicalStore, KeepsDescriptionsPerIdentityAndSkipsValuesThatAreNoLengths) {
    TMyIniFile file(L"", teAuto);  // no file system: the lines stay in memory
    PhysicalStore saved;
    const PhysicalMonitor dell{{527, 296}, {9.5, 10, 9.5, 21}, {-540.25, 12}};
    saved.Set(L"EDID-DEL-A0BE-G3D7F68O0LLB", dell);
    saved.Save(file);
    // Each description is written to a section named PHYSICAL_ followed by the identity.
    EXPECT_EQ(file.ReadString(L"PHYSICAL_EDID-DEL-A0BE-G3D7F68O0LLB", L"DeskX", L""), L"-540.25");
    // A lower-case prefix is still read as a description. Each value is checked on its own, so a
    // bad width, a negative frame or an x without a y drops only that part.
    file.WriteString(L"physical_OUTPUT-DISPLAY2", L"ScreenWidth", L"abc");
    file.WriteString(L"physical_OUTPUT-DISPLAY2", L"ScreenHeight", L"300");
    file.WriteString(L"physical_OUTPUT-DISPLAY2", L"BezelLeft", L"-4");
    file.WriteString(L"physical_OUTPUT-DISPLAY2", L"BezelTop", L"7");
    file.WriteString(L"physical_OUTPUT-DISPLAY2", L"DeskX", L"10");
    // A section with another prefix must not be read as a description, as the last check below
    // shows.
    file.WriteString(L"WALLPAPERCREATE_Option", L"TileAnchor", L"primary");

    PhysicalStore loaded;
    loaded.Load(file);
    ASSERT_TRUE(loaded.Find(L"EDID-DEL-A0BE-G3D7F68O0LLB"));
    EXPECT_EQ(*loaded.Find(L"EDID-DEL-A0BE-G3D7F68O0LLB"),
              (StoredPhysical{dell.screen, dell.bezel, dell.desk}));
    const StoredPhysical* other = loaded.Find(L"OUTPUT-DISPLAY2");
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->screen);                   // the width is no length
    EXPECT_EQ(other->bezel, (Bezel{0, 7, 0, 0}));  // nor is a negative frame
    EXPECT_FALSE(other->desk);                     // half a position is none
    EXPECT_FALSE(loaded.Find(L"Option"));
}

// Leaves edid empty when no recorded block is passed.
MonitorIdentity Identity(std::wstring key, Rect bounds, const testing::EdidBlock* edid) {
    MonitorIdentity identity;
    identity.key = std::move(key);
    identity.bounds = bounds;
    if (edid) identity.edid = ParseEdid(*edid);
    return identity;
}

TEST(AssembleDesk, TakesStoredSizesThenTheEdidsThenNominalAndPlacesOnlyAWholeDesk) {
    // B's pixels stand upright, so its size from the EDID is turned to match them; C's EDID gives
    // no size, so it falls back to the nominal size of its pixels.
    const std::vector<MonitorIdentity> monitors = {
        Identity(L"A", {0, 0, 1920, 1080}, &testing::kAsusVw246),
        Identity(L"B", {-2160, 0, 0, 3840}, &testing::kDellP2415Q),      // turned on its side
        Identity(L"C", {1920, 0, 3200, 1024}, &testing::kSharpLc70Vga),  // no size known
    };
    PhysicalStore store;
    PhysicalDesk desk = AssembleDesk(monitors, store);
    EXPECT_EQ(desk[0].screen, (MmSize{531, 299}));
    EXPECT_EQ(desk[1].screen, (MmSize{296, 527}));
    EXPECT_EQ(desk[2].screen, NominalScreenSize({1280, 1024}));
    EXPECT_EQ(desk[0].desk, (MmPoint{0, 0}));
    EXPECT_EQ(desk[1].desk.x, -296);  // the Windows arrangement
    EXPECT_EQ(desk[2].desk.x, 531);

    // Stored sizes and frames now win over the EDIDs, but stored places are used only once every
    // monitor has one.
    store.Set(L"A", {{600, 340}, {10, 10, 10, 10}, {5, 6}});
    store.Set(L"B", {{300, 530}, {}, {-800, -100}});
    desk = AssembleDesk(monitors, store);
    EXPECT_EQ(desk[0].screen, (MmSize{600, 340}));
    EXPECT_EQ(desk[0].desk, (MmPoint{0, 0}));  // C has no place: arranged again
    EXPECT_EQ(desk[1].desk.x, -10 - 300);      // with A's frame
    store.Set(L"C", {NominalScreenSize({1280, 1024}), {}, {700, 0}});
    desk = AssembleDesk(monitors, store);
    EXPECT_EQ(desk[0].desk, (MmPoint{5, 6}));
    EXPECT_EQ(desk[1].desk, (MmPoint{-800, -100}));
    EXPECT_EQ(desk[2].desk, (MmPoint{700, 0}));
}

}  // namespace
}  // namespace tessera
