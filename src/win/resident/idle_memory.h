#pragma once
// What the resident gives back between changes, and the figures it is measured by.
#include <cstdint>

namespace tessera::win {

// The pictures of a change are gone; what the heaps kept of them goes back to the system
// and the working set is emptied while the resident waits.
void ReleaseIdleMemory();

struct ProcessFigures {
    std::uint64_t privateBytes = 0;  // committed memory of this process alone
    std::uint64_t processorMs = 0;   // user and kernel time of all its threads
};
ProcessFigures CurrentProcessFigures();

}  // namespace tessera::win
