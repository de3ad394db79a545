#include "app/set/list_sort.h"

#include <string>
#include <utility>
#include <vector>

#include "core/sort_state.h"

namespace tessera::app {

// The sort takes a copy of the lines and returns their order; a sort cancelled on its
// thread returns an incomplete one, which changes nothing.
bool ListSort::Start(TMyWStrings& list, int state, std::function<void()> sorted) {
    auto operation = work_.Begin();
    if (!operation) return false;
    std::vector<std::wstring> lines;
    lines.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list.At(i));
    const std::size_t count = lines.size();
    runner_.Start(
        [lines = std::move(lines), state, hook = onSortStart](ui::TaskContext& sort) {
            if (hook) hook(sort);
            return SortOrder(lines, state, [&sort] { return sort.Cancelled(); });
        },
        [this, &list, count, sorted = std::move(sorted)](ui::TaskResult<std::vector<int>> result) {
            const auto held = std::exchange(operation_, std::nullopt);  // until applied
            const std::vector<int>& order = result.Get();
            if (order.size() != count) return;
            if (count > 0) {
                const TMyWStringsUpdate update(list);
                list.Reorder(order);
            }
            if (sorted) sorted();
        });
    operation_ = std::move(operation);
    return true;
}

void ListSort::Stop() {
    runner_.Stop();
    operation_.reset();
}

}  // namespace tessera::app
