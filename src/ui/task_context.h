#pragma once
// What a task sees of the world while it runs on its thread: whether it should stop, a
// count for the window, and the window's thread for whatever only that thread may do. A
// task never touches a window, a prompt or anything the window owns itself: it asks the
// window's thread (and waits for the answer) or posts to it (and goes on).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace tessera::ui {

namespace detail {
class TaskRun;
}

class TaskContext {
public:
    explicit TaskContext(detail::TaskRun& run) : run_(run) {}
    TaskContext(const TaskContext&) = delete;
    TaskContext& operator=(const TaskContext&) = delete;

    // The owner asked the task to stop at its next safe point (never for a task that must
    // finish).
    bool Cancelled() const;
    // The same, for code below the toolkit that checks a flag between its steps.
    const std::atomic<bool>& CancelFlag() const;
    // The count so far; the window hears of it at most every few tens of milliseconds.
    void Report(std::int64_t count);

    // Runs the question on the window's thread, in order with what was posted before, and
    // hands back its answer; nothing, at once, when the task is cancelled or its owner
    // stops (a question shown by then answers nobody). An exception of the question is
    // thrown here. A question without an answer tells whether it ran.
    template <class Question>
    auto Ask(Question question) {
        using Answer = std::invoke_result_t<Question&>;
        if constexpr (std::is_void_v<Answer>) {
            return Call(std::move(question));
        } else {
            auto answer = std::make_shared<std::optional<Answer>>();
            const bool answered = Call([answer, question = std::move(question)]() mutable {
                answer->emplace(question());
            });
            return answered ? std::move(*answer) : std::optional<Answer>();
        }
    }
    // Runs the change on the window's thread without waiting for it. It is never lost:
    // what has not run when the owner stops runs once the task has ended, so that the
    // window's state follows everything the task did.
    void Post(std::function<void()> change);

private:
    bool Call(std::function<void()> question);

    detail::TaskRun& run_;
};

}  // namespace tessera::ui
