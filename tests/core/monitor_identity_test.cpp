// Identity keys: from the EDID where there is one, else from the device interface, else
// from the adapter output; unique within one list, and fit for a settings section name.
#include "core/desk/monitor_identity.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/recorded_edids.h"

namespace tessera {
namespace {

constexpr wchar_t kDellInterface[] =
    L"\\\\?\\DISPLAY#DELA0BE#5&2e2fc8d9&0&UID4353#{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7}";

MonitorIdentity WithEdid(const testing::EdidBlock& block, std::wstring interfaceName,
                         std::wstring output) {
    MonitorIdentity identity;
    identity.edid = ParseEdid(block);
    identity.interfaceName = std::move(interfaceName);
    identity.deviceName = std::move(output);
    return identity;
}

TEST(DeviceParametersKey, FollowsTheInterfaceNameAndRefusesOtherShapes) {
    EXPECT_EQ(DeviceParametersKey(kDellInterface),
              L"SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\DELA0BE\\5&2e2fc8d9&0&UID4353\\Device "
              L"Parameters");
    for (const wchar_t* name :
         {L"", L"\\\\.\\DISPLAY1", L"\\\\?\\DISPLAY#DELA0BE#{guid}", L"\\\\?\\DISPLAY#..#x#{guid}",
          L"\\\\?\\DISPLAY#A\\B#x#{guid}", L"DISPLAY#A#B#{guid}"}) {
        EXPECT_FALSE(DeviceParametersKey(name)) << name;
    }
}

TEST(BaseIdentityKey, PrefersTheEdidThenTheInterfaceThenTheOutput) {
    MonitorIdentity identity = WithEdid(testing::kDellP2415Q, kDellInterface, L"\\\\.\\DISPLAY1");
    EXPECT_EQ(BaseIdentityKey(identity), L"EDID-DEL-A0BE-G3D7F68O0LLB");
    identity.edid = ParseEdid(testing::kKoganKaled24);  // neither serial: maker and model only
    EXPECT_EQ(BaseIdentityKey(identity), L"EDID-KGN-2400");
    identity.edid.reset();
    EXPECT_EQ(BaseIdentityKey(identity), L"PNP-DELA0BE-5&2e2fc8d9&0&UID4353");
    identity.interfaceName.clear();
    EXPECT_EQ(BaseIdentityKey(identity), L"OUTPUT-DISPLAY1");
    identity.deviceName.clear();
    EXPECT_EQ(BaseIdentityKey(identity), L"");

    // A serial number without serial text, and text that would not fit a section name.
    EdidInfo edid{.manufacturer = L"ABC", .productCode = 0x12, .serialNumber = 0xBEEF};
    identity.edid = edid;
    EXPECT_EQ(BaseIdentityKey(identity), L"EDID-ABC-0012-0000BEEF");
    identity.edid->serialText = L"A]B=C D";
    EXPECT_EQ(BaseIdentityKey(identity), L"EDID-ABC-0012-A_B_C_D");
}

TEST(AssignIdentityKeys, TellsTwinsApartByTheirConnectorAndNumbersWhatIsLeft) {
    std::vector<MonitorIdentity> monitors = {
        WithEdid(testing::kKoganKaled24, L"\\\\?\\DISPLAY#KGN2400#4&1&0&UID1#{g}",
                 L"\\\\.\\DISPLAY1"),
        WithEdid(testing::kKoganKaled24, L"\\\\?\\DISPLAY#KGN2400#4&1&0&UID2#{g}",
                 L"\\\\.\\DISPLAY2"),
        WithEdid(testing::kDellP2415Q, kDellInterface, L"\\\\.\\DISPLAY3"),
        MonitorIdentity{},
        MonitorIdentity{},
    };
    AssignIdentityKeys(monitors);
    EXPECT_EQ(monitors[0].key, L"EDID-KGN-2400@4&1&0&UID1");
    EXPECT_EQ(monitors[1].key, L"EDID-KGN-2400@4&1&0&UID2");
    EXPECT_EQ(monitors[2].key, L"EDID-DEL-A0BE-G3D7F68O0LLB");
    EXPECT_EQ(monitors[3].key, L"MONITOR#4");
    EXPECT_EQ(monitors[4].key, L"MONITOR#5");

    // Twins on connectors that cannot be told apart are numbered.
    std::vector<MonitorIdentity> twins = {WithEdid(testing::kKoganKaled24, L"", L""),
                                          WithEdid(testing::kKoganKaled24, L"", L"")};
    AssignIdentityKeys(twins);
    EXPECT_EQ(twins[0].key, L"EDID-KGN-2400#1");
    EXPECT_EQ(twins[1].key, L"EDID-KGN-2400#2");
}

}  // namespace
}  // namespace tessera
