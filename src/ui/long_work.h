#pragma once
// The long work of the window's thread and what has to wait for it.
//
// One operation at a time holds the busy state: a file operation that runs on the window's
// thread between its questions, or a sort on a worker thread. While it does, the commands
// that would conflict with it are off and the pages take no input; a second start is
// refused. Between two steps the operation lets the window paint and answer (Step), and a
// cancel request (the user's, a close's, the end of the session's) stops it there.
//
// Whatever must not happen under a handler that waits in a message loop — a close, a merge
// into the list, the question after a display change — is deferred with WhenIdle until the
// thread is idle: no handler of the program on the stack and no operation busy.
#include <windows.h>

#include <atomic>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "ui/message_only_window.h"

namespace tessera::ui {

class LongWork {
public:
    class Operation {
    public:
        Operation(Operation&& other) noexcept;
        Operation& operator=(Operation&& other) noexcept;
        Operation(const Operation&) = delete;
        ~Operation();

    private:
        friend class LongWork;
        explicit Operation(LongWork& work) : work_(&work) {}
        LongWork* work_;
    };

    LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;
    ~LongWork();

    // The busy state for one operation; nothing while another one holds it.
    [[nodiscard]] std::optional<Operation> Begin();
    bool Busy() const { return busy_; }

    // Asks the running operation to stop at its next safe point; cleared when the next one
    // begins.
    void RequestCancel() { cancel_ = true; }
    bool CancelRequested() const { return cancel_; }
    // The window is closing or the session ending: the running operation is cancelled, no
    // other one begins and the work deferred so far is dropped.
    void Shutdown();

    // Between two steps of an operation on the window's thread: handles the pending
    // messages (shortcuts first), then answers whether the operation goes on.
    bool Step();
    // Translates a keyboard shortcut of the window before dispatch; true when it was one.
    std::function<bool(MSG&)> translateShortcut;
    // Called at the start of every step (tests inject their actions here).
    std::function<void()> onStep;

    // Runs the action at once when the thread is idle, otherwise as soon as it is, in the
    // order asked.
    void WhenIdle(std::function<void()> action);
    bool Idle() const;
    // The busy state changed (the owner brings commands and input in step).
    std::function<void()> onBusyChanged;

private:
    void End();
    void ScheduleIdleRun();
    void RunIdleActions();

    bool busy_ = false;
    bool shuttingDown_ = false;
    std::atomic<bool> cancel_ = false;
    std::deque<std::function<void()>> idleActions_;
    bool idleRunPosted_ = false;
    MessageOnlyWindow idleWindow_;
    std::function<void()> previousHook_;
};

}  // namespace tessera::ui
