#include "ui/handler_depth.h"

#include <utility>

namespace tessera::ui {
namespace {

thread_local int depth = 0;
thread_local std::function<void()> outermostReturn;

}  // namespace

HandlerScope::HandlerScope() {
    ++depth;
}

// The hook must not throw: it runs from destructors, also while an exception unwinds.
HandlerScope::~HandlerScope() {
    if (--depth == 0 && outermostReturn) outermostReturn();
}

int HandlerDepth() {
    return depth;
}

std::function<void()> SetOutermostReturnHook(std::function<void()> hook) {
    return std::exchange(outermostReturn, std::move(hook));
}

}  // namespace tessera::ui
