// The identities of the monitors of the current virtual layout, read through the system's
// own device source: whatever Wine reports (it usually has no EDID), every monitor gets an
// identity, and the first reading's keys come back on a second.
#include <gtest/gtest.h>

#include "win/desktop/monitor_identity.h"
#include "win/desktop/monitors.h"

namespace tessera {
namespace {

TEST(ReadMonitorIdentities, OfTheRealMonitorsAreStableAndUnique) {
    const TMyScreen screen(win::EnumerateMonitors);
    const std::vector<MonitorIdentity> first = win::ReadMonitorIdentities(screen);
    const std::vector<MonitorIdentity> second = win::ReadMonitorIdentities(screen);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(screen.MonitorCount()));
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_FALSE(first[i].key.empty());
        EXPECT_FALSE(first[i].deviceName.empty());
        EXPECT_EQ(first[i].key, second[i].key);
        for (std::size_t k = 0; k < i; ++k) EXPECT_NE(first[i].key, first[k].key);
    }
}

}  // namespace
}  // namespace tessera
