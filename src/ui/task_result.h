#pragma once
// What a task handed back: the value it returned or the exception it ended with, each run's
// own. Get() gives the value or throws the exception again, on the thread that asks for it
// (the window's, in the task's completion).
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace tessera::ui {

template <class R>
class TaskResult {
public:
    static TaskResult Of(R value) {
        TaskResult result;
        result.value_.emplace(std::move(value));
        return result;
    }
    static TaskResult Failure(std::exception_ptr error) {
        TaskResult result;
        result.error_ = std::move(error);
        return result;
    }

    bool Failed() const { return error_ != nullptr; }
    std::exception_ptr Error() const { return error_; }
    R& Get() & {
        if (error_) std::rethrow_exception(error_);
        return *value_;
    }
    R Get() && {
        if (error_) std::rethrow_exception(error_);
        return std::move(*value_);
    }

private:
    std::optional<R> value_;
    std::exception_ptr error_;
};

template <>
class TaskResult<void> {
public:
    static TaskResult Of() { return {}; }
    static TaskResult Failure(std::exception_ptr error) {
        TaskResult result;
        result.error_ = std::move(error);
        return result;
    }

    bool Failed() const { return error_ != nullptr; }
    std::exception_ptr Error() const { return error_; }
    void Get() const {
        if (error_) std::rethrow_exception(error_);
    }

private:
    std::exception_ptr error_;
};

// Calls the function and keeps what it returned or threw.
template <class Function, class... Args>
auto CaptureResult(Function& function, Args&&... args)
    -> TaskResult<std::invoke_result_t<Function&, Args...>> {
    using R = std::invoke_result_t<Function&, Args...>;
    try {
        if constexpr (std::is_void_v<R>) {
            function(std::forward<Args>(args)...);
            return TaskResult<void>::Of();
        } else {
            return TaskResult<R>::Of(function(std::forward<Args>(args)...));
        }
    } catch (...) {
        return TaskResult<R>::Failure(std::current_exception());
    }
}

}  // namespace tessera::ui
