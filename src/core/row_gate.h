#pragma once
// Rows of a picture that one thread decodes while another already draws from it: the
// decoder opens the rows in order and ends; the reader waits for the rows it needs.
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace tessera {

class RowGate {
public:
    // Rows 0 .. rows - 1 are there (0: the picture is allocated, no row yet).
    void Open(std::int32_t rows);
    // No more rows will come, whether the picture is complete or not.
    void End();
    // Blocks until the first `rows` rows are there: true, or false when the decoder ended
    // before it opened them.
    bool Await(std::int32_t rows);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::int32_t open_ = -1;  // -1: nothing allocated yet
    std::int32_t wanted_ = -1;
    bool ended_ = false;
};

}  // namespace tessera
