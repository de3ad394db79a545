// Tasks on threads of their own: each run's result and error reach its own completion,
// completions count as handlers, questions to the window's thread are answered or
// cancelled, and the serial queue orders, cancels and finishes its tasks.
#include "ui/task_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/scripted_prompter.h"
#include "support/windows_helpers.h"
#include "ui/handler_depth.h"
#include "ui/long_work.h"
#include "ui/serial_task_queue.h"
#include "win/system/handles.h"

namespace tessera::ui {
namespace {

using testing::PumpUntil;

std::string ErrorOf(const TaskResult<void>& result) {
    try {
        result.Get();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "none";
}

class TaskRunnerTest : public ::testing::Test {
protected:
    testing::ScriptedPrompter prompter_;  // failures reported like a command's
    win::ScopedPrompter scoped_{prompter_};
};

TEST_F(TaskRunnerTest, ATaskHandsItsValueToItsCompletionWithItsCount) {
    TaskRunner runner;
    std::int64_t count = -1;
    runner.onProgress = [&](std::int64_t reported) { count = reported; };
    std::optional<int> value;
    runner.Start(
        [](TaskContext& task) {
            task.Report(7);
            return 42;
        },
        [&](TaskResult<int> result) { value = result.Get(); });
    EXPECT_TRUE(runner.Running());
    EXPECT_THROW(runner.Start([](TaskContext&) {}, [](TaskResult<void>) {}), std::logic_error);
    ASSERT_TRUE(PumpUntil([&] { return value.has_value(); }));
    EXPECT_EQ(*value, 42);
    EXPECT_EQ(count, 7);
    EXPECT_FALSE(runner.Running());
}

// The fault this guards against: a completion that starts the next task must not lose the
// error of its own run, nor see the next run's.
TEST_F(TaskRunnerTest, ACompletionThatStartsTheNextTaskKeepsItsOwnError) {
    TaskRunner runner;
    const win::UniqueKernelHandle secondEnded(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::vector<std::string> errors;
    const auto second = [&](TaskResult<void> result) { errors.push_back(ErrorOf(result)); };
    runner.Start([](TaskContext&) { throw std::runtime_error("first"); },
                 [&](TaskResult<void> result) {
                     runner.Start(
                         [event = secondEnded.get()](TaskContext&) {
                             SetEvent(event);
                             throw std::runtime_error("second");
                         },
                         second);
                     // The second run has failed by now: its error is its own.
                     WaitForSingleObject(secondEnded.get(), INFINITE);
                     errors.push_back(ErrorOf(result));
                 });
    ASSERT_TRUE(PumpUntil([&] { return errors.size() == 2; }));
    EXPECT_EQ(errors, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(prompter_.Shown().empty());  // handled by the completions, not reported
}

// A completion runs inside the handler count: what waits for the thread to be idle (a
// close, a merge) waits until it has returned.
TEST_F(TaskRunnerTest, ACompletionCountsAsAHandlerOnTheStack) {
    LongWork work;
    TaskRunner runner;
    std::vector<std::string> order;
    int depth = -1;
    runner.Start([](TaskContext&) {},
                 [&](TaskResult<void>) {
                     depth = HandlerDepth();
                     work.WhenIdle([&] { order.push_back("deferred"); });
                     order.push_back("completion");
                 });
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"completion", "deferred"}));
}

// Questions run on the window's thread in order with what was posted; a cancel answers a
// waiting question with nothing, and the question then never runs. Stop waits for the
// thread and still runs the changes the task posted, without the completion.
TEST_F(TaskRunnerTest, QuestionsAreAnsweredOrCancelledAndPostedChangesAreNeverLost) {
    const DWORD windowThread = GetCurrentThreadId();
    TaskRunner runner;
    const win::UniqueKernelHandle asking(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::vector<std::string> ran;
    std::optional<std::optional<DWORD>> answered;
    std::optional<std::optional<int>> cancelled;
    runner.Start(
        [&, event = asking.get()](TaskContext& task) {
            task.Post([&] { ran.push_back("posted"); });
            answered = task.Ask([&] {
                ran.push_back("asked");
                return GetCurrentThreadId();
            });
            SetEvent(event);
            cancelled = task.Ask([&] {
                ran.push_back("never");
                return 1;
            });
        },
        [&](TaskResult<void>) { ran.push_back("completion"); });
    ASSERT_TRUE(PumpUntil([&] { return WaitForSingleObject(asking.get(), 0) == WAIT_OBJECT_0; }));
    runner.Cancel();
    ASSERT_TRUE(PumpUntil([&] { return !runner.Running(); }));
    EXPECT_EQ(ran, (std::vector<std::string>{"posted", "asked", "completion"}));
    EXPECT_EQ(*answered, windowThread);
    EXPECT_EQ(*cancelled, std::nullopt);

    ran.clear();
    std::atomic<bool> sawCancel = false;
    runner.Start(
        [&](TaskContext& task) {
            while (!task.Cancelled()) Sleep(1);
            sawCancel = true;
            task.Post([&] { ran.push_back("posted after the cancel"); });
        },
        [&](TaskResult<void>) { ran.push_back("completion"); });
    runner.Stop();
    EXPECT_TRUE(sawCancel);
    EXPECT_EQ(ran, std::vector<std::string>{"posted after the cancel"});
    testing::PumpMessages();
    EXPECT_EQ(ran.size(), 1u);
}

class SerialTaskQueueTest : public TaskRunnerTest {
protected:
    // A task that runs until it is cancelled (never, for one that must finish, unless the
    // test lets it go).
    auto Waiting(const std::string& name) {
        return [this, name](TaskContext& task) {
            while (!task.Cancelled() && !release_) Sleep(1);
            const std::lock_guard lock(mutex_);
            ran_.push_back(name);
        };
    }
    auto Completion(const std::string& name) {
        return [this, name](TaskResult<void> result) {
            completed_.push_back(name + ":" + ErrorOf(result));
        };
    }
    std::vector<std::string> Ran() {
        const std::lock_guard lock(mutex_);
        return ran_;
    }

    std::atomic<bool> release_ = false;
    std::mutex mutex_;
    std::vector<std::string> ran_;
    std::vector<std::string> completed_;
};

// A cancel stops the running task and drops the waiting ones that need not finish; a task
// that must finish runs on and is completed.
TEST_F(SerialTaskQueueTest, ACancelSparesTheTasksThatMustFinish) {
    SerialTaskQueue queue;
    queue.Queue(Waiting("follow"), Completion("follow"), false);
    queue.Queue(Waiting("remember"), Completion("remember"), true);
    queue.Queue(Waiting("dropped"), Completion("dropped"), false);
    queue.Cancel();
    ASSERT_TRUE(PumpUntil([&] { return completed_.size() == 1; }));
    EXPECT_EQ(completed_, std::vector<std::string>{"follow:none"});
    release_ = true;  // the task that must finish did not see the cancel
    ASSERT_TRUE(PumpUntil([&] { return queue.Idle(); }));
    EXPECT_EQ(Ran(), (std::vector<std::string>{"follow", "remember"}));
    EXPECT_EQ(completed_, (std::vector<std::string>{"follow:none", "remember:none"}));
}

// A failed task's error goes to its own completion; a completion that throws is reported
// and the next task still runs.
TEST_F(SerialTaskQueueTest, AFailureStaysWithItsTaskAndAThrowingCompletionStallsNothing) {
    SerialTaskQueue queue;
    queue.Queue([](TaskContext&) { throw std::runtime_error("disk gone"); }, Completion("failed"),
                false);
    queue.Queue([](TaskContext&) {},
                [&](TaskResult<void>) {
                    completed_.push_back("throws");
                    throw std::runtime_error("completion failed");
                },
                false);
    queue.Queue([](TaskContext&) {}, Completion("next"), false);
    ASSERT_TRUE(PumpUntil([&] { return queue.Idle(); }));
    EXPECT_EQ(completed_, (std::vector<std::string>{"failed:disk gone", "throws", "next:none"}));
    ASSERT_EQ(prompter_.Shown().size(), 1u);
    EXPECT_NE(prompter_.Shown()[0].text.find(L"completion failed"), std::wstring::npos);
}

// Stopping (the window closes) cancels the running task and still does every waiting task
// that must finish; no completion is called then.
TEST_F(SerialTaskQueueTest, StoppingDoesWhatMustBeDone) {
    SerialTaskQueue queue;
    queue.Queue(Waiting("follow"), Completion("follow"), false);
    queue.Queue(
        [this](TaskContext&) {
            const std::lock_guard lock(mutex_);
            ran_.push_back("remember");
        },
        Completion("remember"), true);
    queue.Queue(Waiting("dropped"), Completion("dropped"), false);
    queue.Stop();
    EXPECT_TRUE(queue.Idle());
    EXPECT_EQ(Ran(), (std::vector<std::string>{"follow", "remember"}));
    testing::PumpMessages();
    EXPECT_TRUE(completed_.empty());
}

}  // namespace
}  // namespace tessera::ui
