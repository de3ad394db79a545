#include "app/set/list_sort.h"

#include "core/sort_state.h"

namespace tessera::app {

bool ListSort::Start(TMyWStrings& list, int state, std::function<void()> sorted) {
    auto operation = work_.Begin();
    if (!operation) return false;
    operation_ = std::move(operation);
    lines_.clear();
    lines_.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) lines_.push_back(list.At(i));
    order_.clear();
    job_.Start(
        [this, state](const ui::BackgroundJob::Context& sort) {
            if (onSortStart) onSortStart(sort);
            order_ = SortOrder(lines_, state, [&sort] { return sort.Cancelled(); });
        },
        [this, &list, sorted = std::move(sorted)] { Finish(list, sorted); });
    return true;
}

// A sort cancelled on its thread made no order.
void ListSort::Finish(TMyWStrings& list, const std::function<void()>& sorted) {
    const bool complete = order_.size() == lines_.size();
    if (complete && !lines_.empty()) {
        const TMyWStringsUpdate update(list);
        list.Reorder(order_);
    }
    lines_.clear();
    order_.clear();
    operation_.reset();
    if (complete && sorted) sorted();
}

void ListSort::Stop() {
    job_.Stop();
    lines_.clear();
    order_.clear();
    operation_.reset();
}

}  // namespace tessera::app
