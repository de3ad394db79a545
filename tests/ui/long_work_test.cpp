// The toolkit's long work: what waits for the thread to be idle, and the busy state.
#include "ui/long_work.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/windows_helpers.h"
#include "ui/handler_depth.h"

namespace tessera::ui {
namespace {

using testing::PumpMessages;

// Deferred work runs in the order asked, only once no handler is on the stack and no
// operation holds the thread; a second operation is refused meanwhile.
TEST(LongWorkTest, DeferredWorkWaitsForTheHandlersAndTheOperation) {
    LongWork work;
    std::vector<std::string> ran;
    work.WhenIdle([&] { ran.push_back("now"); });
    EXPECT_EQ(ran, std::vector<std::string>{"now"});

    {
        const HandlerScope handler;
        work.WhenIdle([&] { ran.push_back("after the handler"); });
        PumpMessages();
        EXPECT_EQ(ran.size(), 1u);
    }
    auto operation = work.Begin();
    ASSERT_TRUE(operation.has_value());
    EXPECT_TRUE(work.Busy());
    EXPECT_FALSE(work.Begin().has_value());
    work.WhenIdle([&] { ran.push_back("after the operation"); });
    PumpMessages();
    EXPECT_EQ(ran.size(), 1u);  // the handler has returned, but the operation holds on

    operation.reset();
    EXPECT_FALSE(work.Busy());
    PumpMessages();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "after the handler", "after the operation"}));

    // Shutting down refuses the next operation.
    work.Shutdown();
    EXPECT_FALSE(work.Begin().has_value());
}

}  // namespace
}  // namespace tessera::ui
