#pragma once
// The sort commands of the image list, run on a thread of their own: the order is made
// from a copy of the entries while the window's long work holds the list (nothing can
// change it meanwhile), then applied on the window's thread in one update. A sort that is
// cancelled, or stopped because the window closes, leaves the list as it was.
#include <functional>
#include <optional>

#include "core/my_wstrings.h"
#include "ui/long_work.h"
#include "ui/task_runner.h"

namespace tessera::app {

class ListSort {
public:
    explicit ListSort(ui::LongWork& work) : work_(work) {}

    // Sorts the list into the given state; `sorted` follows once its order is applied.
    // False, changing nothing, while other long work holds the window.
    bool Start(TMyWStrings& list, int state, std::function<void()> sorted);
    bool Running() const { return runner_.Running(); }
    // The user's cancel: the thread stops at its next look, and the list keeps its order.
    void Cancel() { runner_.Cancel(); }
    // Cancels and waits for the thread; the list keeps its order.
    void Stop();

    // Runs on the sort's thread before the order is made (tests act meanwhile).
    std::function<void(const ui::TaskContext& sort)> onSortStart;

private:
    ui::LongWork& work_;
    std::optional<ui::LongWork::Operation> operation_;
    ui::TaskRunner runner_;
};

}  // namespace tessera::app
