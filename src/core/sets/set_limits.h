#pragma once
// How many remembered sets the folder keeps: at most a number of sets and of bytes, the
// sets shown least recently dropped first. The set just written always stays.
#include <cstdint>
#include <string>
#include <vector>

namespace tessera {

inline constexpr std::size_t kMaxRememberedSets = 32;
inline constexpr std::uint64_t kMaxRememberedBytes = 512ull << 20;

struct StoredSetSize {
    std::wstring name;  // the configuration's name
    std::int64_t used = 0;
    std::uint64_t bytes = 0;  // the set file and its parts
};

// The names of the sets to drop so that the rest keep within the limits; `keep` stays.
std::vector<std::wstring> SetsToDrop(std::vector<StoredSetSize> sets, const std::wstring& keep,
                                     std::size_t maxSets = kMaxRememberedSets,
                                     std::uint64_t maxBytes = kMaxRememberedBytes);

}  // namespace tessera
