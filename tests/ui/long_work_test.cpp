// The toolkit's long work: what waits for the thread to be idle, the busy state, and work
// on a thread of its own.
#include "ui/long_work.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/scripted_prompter.h"
#include "support/windows_helpers.h"
#include "ui/background_job.h"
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

    // A cancel request holds until the next operation begins; shutting down refuses one.
    work.RequestCancel();
    EXPECT_FALSE(work.Step());
    EXPECT_TRUE(work.Begin().has_value());
    EXPECT_FALSE(work.CancelRequested());
    work.Shutdown();
    EXPECT_FALSE(work.Begin().has_value());
}

// The job reports its count and its end as messages; a stopped job says nothing more, and
// a job that throws is reported like a failing command after its end.
TEST(BackgroundJobTest, ReportsItsEndStopsWhenAskedAndPassesOnItsFailure) {
    testing::ScriptedPrompter prompter;
    const win::ScopedPrompter scoped(prompter);
    BackgroundJob job;
    std::int64_t lastCount = -1;
    int ends = 0;
    job.onProgress = [&](std::int64_t count) { lastCount = count; };

    job.Start([](BackgroundJob::Context& work) { work.Report(7); }, [&] { ++ends; });
    EXPECT_THROW(job.Start([](BackgroundJob::Context&) {}, [] {}), std::logic_error);
    while (ends == 0) {
        PumpMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    EXPECT_FALSE(job.Running());
    EXPECT_EQ(lastCount, 7);

    bool sawCancel = false;
    job.Start(
        [&](BackgroundJob::Context& work) {
            while (!work.Cancelled()) Sleep(1);
            sawCancel = true;
        },
        [&] { ++ends; });
    job.Stop();
    EXPECT_TRUE(sawCancel);
    PumpMessages();  // the thread has ended: whatever it posted is in the queue
    EXPECT_EQ(ends, 1);

    job.Start([](BackgroundJob::Context&) { throw std::runtime_error("disk gone"); },
              [&] { ++ends; });
    while (ends == 1) {
        PumpMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    ASSERT_EQ(prompter.Shown().size(), 1u);
    EXPECT_NE(prompter.Shown()[0].text.find(L"disk gone"), std::wstring::npos);
}

}  // namespace
}  // namespace tessera::ui
