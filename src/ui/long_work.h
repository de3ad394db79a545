#pragma once
// The long work of the window's thread and what has to wait for it.
//
// One operation at a time holds the busy state: a file operation or a sort, each on a
// thread of its own, or a merge into the list that goes a slice at a time. While it does,
// the commands that would conflict with it are off and the pages take no input; a second
// start is refused.
//
// Whatever must not happen under a handler that waits in a message loop — a close, a merge
// into the list, the question after a display change — is deferred with WhenIdle until the
// thread is idle: no handler of the program on the stack and no operation busy.
#include <windows.h>

#include <deque>
#include <functional>
#include <optional>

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

    // The window is closing or the session ending: no other operation begins and the work
    // deferred so far is dropped.
    void Shutdown();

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
    std::deque<std::function<void()>> idleActions_;
    bool idleRunPosted_ = false;
    MessageOnlyWindow idleWindow_;
    std::function<void()> previousHook_;
};

}  // namespace tessera::ui
