/*
 * Gives memory back to the system while the resident waits, and reads the process's commit charge
 * and processor time for measuring it.
 */
#include "win/resident/idle_memory.h"

#include <windows.h>

#include <psapi.h>

#include <malloc.h>

#include <algorithm>

namespace tessera::win {
namespace {

std::uint64_t Milliseconds(const FILETIME& time) {
    // FILETIME counts 100-nanosecond units, so 25,000,000 of them are 2,500 ms.
    return ((std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime) / 10'000;
}

}  // namespace

void ReleaseIdleMemory() {
    HeapCompact(GetProcessHeap(), 0);
    _heapmin();
    // Both sizes at -1 empty the working set; its pages come back as they are touched.
    SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
}

// Windows gives the commit charge twice (PrivateUsage, PagefileUsage); Wine only the second.
ProcessFigures CurrentProcessFigures() {
    ProcessFigures figures;
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(GetCurrentProcess(),
                             reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory))
        figures.privateBytes = std::max<std::uint64_t>(memory.PrivateUsage, memory.PagefileUsage);
    FILETIME created, exited, kernel, user;
    if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        figures.processorMs = Milliseconds(kernel) + Milliseconds(user);
    return figures;
}

}  // namespace tessera::win
