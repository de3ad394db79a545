/*
 * Chooses the sets to drop by sorting them oldest `used` first. Every set but `keep` then goes in
 * turn until both the count and the summed bytes are within the limits.
 */
#include "core/sets/set_limits.h"

#include <algorithm>

namespace tessera {

std::vector<std::wstring> SetsToDrop(std::vector<StoredSetSize> sets, const std::wstring& keep,
                                     std::size_t maxSets, std::uint64_t maxBytes) {
    std::stable_sort(sets.begin(), sets.end(), [](const StoredSetSize& a, const StoredSetSize& b) {
        return a.used < b.used;
    });
    std::uint64_t bytes = 0;
    for (const StoredSetSize& set : sets) bytes += set.bytes;
    std::size_t count = sets.size();
    std::vector<std::wstring> dropped;
    for (const StoredSetSize& set : sets) {
        // Tested before each set, so sets that already fit lose none. If `keep` alone is over the
        // limits, every other set is dropped.
        if (count <= maxSets && bytes <= maxBytes) break;
        if (set.name == keep) continue;
        dropped.push_back(set.name);
        bytes -= set.bytes;
        --count;
    }
    return dropped;
}

}  // namespace tessera
