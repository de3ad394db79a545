#include "core/row_gate.h"

namespace tessera {

// The reader is woken only when what it waits for is there: the decoder opens every row.
void RowGate::Open(std::int32_t rows) {
    const std::lock_guard lock(mutex_);
    open_ = rows;
    if (wanted_ >= 0 && open_ >= wanted_) changed_.notify_all();
}

void RowGate::End() {
    const std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
}

bool RowGate::Await(std::int32_t rows) {
    std::unique_lock lock(mutex_);
    wanted_ = rows;
    changed_.wait(lock, [&] { return open_ >= rows || ended_; });
    wanted_ = -1;
    return open_ >= rows;
}

}  // namespace tessera
