#pragma once
// How many of the program's message handlers and commands are running on the window's
// thread. A handler that waits in a message loop (a message box, a dialog, a pop-up menu,
// a long operation letting the window paint) is still on the stack while the loop hands
// out further messages: those find the depth above their own, and whatever would destroy
// or change what the waiting handler holds must wait until the depth is back at zero.
#include <functional>

namespace tessera::ui {

class HandlerScope {
public:
    HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
    ~HandlerScope();
};

// The handlers on this thread's stack.
int HandlerDepth();

// Called on this thread each time its last handler returns; one per thread (the owner of
// the deferred work installs it). Returns the previous one.
std::function<void()> SetOutermostReturnHook(std::function<void()> hook);

}  // namespace tessera::ui
