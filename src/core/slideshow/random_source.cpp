#include "core/slideshow/random_source.h"

#include <utility>

namespace tessera {

std::uint64_t SplitMix64::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Draws that fall into the last, incomplete run of `bound` values are drawn again.
std::uint64_t UniformBelow(RandomSource& random, std::uint64_t bound) {
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    for (;;) {
        const std::uint64_t value = random.Next();
        if (value < limit) return value % bound;
    }
}

void Shuffle(std::vector<std::wstring>& items, RandomSource& random) {
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[UniformBelow(random, i)]);
}

}  // namespace tessera
