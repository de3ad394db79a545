#include "ui/long_work.h"

#include <utility>

#include "ui/handler_depth.h"
#include "ui/window.h"

namespace tessera::ui {
namespace {

constexpr UINT kRunIdleActions = WM_APP + 1;

}  // namespace

LongWork::Operation::Operation(Operation&& other) noexcept : work_(other.work_) {
    other.work_ = nullptr;
}

LongWork::Operation& LongWork::Operation::operator=(Operation&& other) noexcept {
    if (this != &other) {
        if (work_) work_->End();
        work_ = std::exchange(other.work_, nullptr);
    }
    return *this;
}

LongWork::Operation::~Operation() {
    if (work_) work_->End();
}

LongWork::LongWork()
    : idleWindow_([this](UINT message, WPARAM, LPARAM) {
          if (message == kRunIdleActions) RunIdleActions();
      }) {
    previousHook_ = SetOutermostReturnHook([this] {
        if (!idleActions_.empty() && !busy_) ScheduleIdleRun();
    });
}

LongWork::~LongWork() {
    SetOutermostReturnHook(std::move(previousHook_));
}

std::optional<LongWork::Operation> LongWork::Begin() {
    if (busy_ || shuttingDown_) return std::nullopt;
    busy_ = true;
    if (onBusyChanged) onBusyChanged();
    return Operation(*this);
}

void LongWork::End() {
    busy_ = false;
    if (onBusyChanged) onBusyChanged();
    if (!idleActions_.empty()) ScheduleIdleRun();
}

// What was deferred before has nobody left to do it for; the close that follows may still
// have to wait.
void LongWork::Shutdown() {
    shuttingDown_ = true;
    idleActions_.clear();
}

bool LongWork::Idle() const {
    return HandlerDepth() == 0 && !busy_;
}

void LongWork::WhenIdle(std::function<void()> action) {
    if (idleActions_.empty() && Idle()) {
        const HandlerScope scope;
        action();
        return;
    }
    idleActions_.push_back(std::move(action));
    if (Idle()) ScheduleIdleRun();
}

void LongWork::ScheduleIdleRun() {
    if (idleRunPosted_) return;
    idleRunPosted_ = idleWindow_.Post(kRunIdleActions);
}

// The idle window's procedure is the one handler on the stack here. An action that makes
// the thread busy again (a sort, say) leaves the others waiting until it ends. A failing
// action is reported like a failing command; the rest still run.
void LongWork::RunIdleActions() {
    idleRunPosted_ = false;
    while (!idleActions_.empty() && HandlerDepth() == 1 && !busy_) {
        std::function<void()> action = std::move(idleActions_.front());
        idleActions_.pop_front();
        try {
            action();
        } catch (const std::exception& error) {
            ReportException(&error);
        } catch (...) {
            ReportException(nullptr);
        }
    }
}

}  // namespace tessera::ui
