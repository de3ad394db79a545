// Monitor identities read through a recorded device source: the output of each monitor
// handle, the monitor devices on it and the EDID value their registry keys hold.
#include "win/desktop/monitor_identity.h"

#include <gtest/gtest.h>

#include <map>

#include "support/recorded_edids.h"

namespace tessera {
namespace {

using win::MonitorDevice;

constexpr wchar_t kDellInterface[] =
    L"\\\\?\\DISPLAY#DELA0BE#5&2e2fc8d9&0&UID4353#{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7}";
constexpr wchar_t kDellKey[] =
    L"SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\DELA0BE\\5&2e2fc8d9&0&UID4353\\Device Parameters";
constexpr wchar_t kAsusInterface[] =
    L"\\\\?\\DISPLAY#ACI24F2#5&2e2fc8d9&0&UID4354#{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7}";
constexpr wchar_t kAsusKey[] =
    L"SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\ACI24F2\\5&2e2fc8d9&0&UID4354\\Device Parameters";

// Devices and registry values as a Windows machine recorded them.
class RecordedDevices final : public win::MonitorDeviceSource {
public:
    std::wstring OutputOf(MonitorHandle monitor) override {
        const auto found = outputs.find(monitor);
        return found == outputs.end() ? std::wstring() : found->second;
    }
    std::vector<MonitorDevice> MonitorsOn(const std::wstring& output) override {
        return devices[output];
    }
    std::optional<std::vector<std::uint8_t>> ReadEdid(const std::wstring& key) override {
        keysRead.push_back(key);
        const auto found = edids.find(key);
        if (found == edids.end()) return std::nullopt;
        return found->second;
    }

    std::map<MonitorHandle, std::wstring> outputs;
    std::map<std::wstring, std::vector<MonitorDevice>> devices;
    std::map<std::wstring, std::vector<std::uint8_t>> edids;
    std::vector<std::wstring> keysRead;
};

std::vector<std::uint8_t> Bytes(const testing::EdidBlock& block) {
    return {block.begin(), block.end()};
}

TEST(ReadMonitorIdentities, TakeTheEdidOfTheActiveDeviceOnEachOutput) {
    RecordedDevices recorded;
    recorded.outputs = {{1, L"\\\\.\\DISPLAY1"}, {2, L"\\\\.\\DISPLAY2"}, {3, L"\\\\.\\DISPLAY3"}};
    recorded.devices[L"\\\\.\\DISPLAY1"] = {{L"\\\\?\\DISPLAY#OLD0001#1&1#{x}", false},
                                            {kDellInterface, true}};
    recorded.devices[L"\\\\.\\DISPLAY2"] = {{kAsusInterface, false}};  // none active: the first
    recorded.edids[kDellKey] = Bytes(testing::kDellP2415Q);
    std::vector<std::uint8_t> corrupt = Bytes(testing::kAsusVw246);
    corrupt[127] ^= 0xFF;
    recorded.edids[kAsusKey] = corrupt;
    const win::ScopedMonitorDevices scope(recorded);

    const TMyScreen screen(
        std::vector<Rect>{{0, 0, 3840, 2160}, {-1920, 0, 0, 1080}, {3840, 0, 5120, 1024}});
    const std::vector<MonitorIdentity> identities = win::ReadMonitorIdentities(screen);
    ASSERT_EQ(identities.size(), 3u);
    EXPECT_EQ(identities[0].key, L"EDID-DEL-A0BE-G3D7F68O0LLB");
    EXPECT_EQ(identities[0].deviceName, L"\\\\.\\DISPLAY1");
    EXPECT_EQ(identities[0].interfaceName, kDellInterface);
    EXPECT_EQ(identities[0].bounds, (Rect{0, 0, 3840, 2160}));
    ASSERT_TRUE(identities[0].edid && identities[0].edid->screenSize);
    EXPECT_EQ(*identities[0].edid->screenSize, (MmSize{527, 296}));
    // A corrupt EDID is as good as none: the interface names the monitor.
    EXPECT_FALSE(identities[1].edid);
    EXPECT_EQ(identities[1].key, L"PNP-ACI24F2-5&2e2fc8d9&0&UID4354");
    // No device on the output (as under Wine without EDID): the output names it.
    EXPECT_EQ(identities[2].key, L"OUTPUT-DISPLAY3");
    EXPECT_EQ(recorded.keysRead, (std::vector<std::wstring>{kDellKey, kAsusKey}));
}

}  // namespace
}  // namespace tessera
