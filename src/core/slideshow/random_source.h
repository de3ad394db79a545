#pragma once
// Where the shuffle's chance comes from: the resident draws from the system, tests from a
// sequence they choose. The shuffle itself is ours, so that a seed gives the same bag on
// every build.
#include <cstdint>
#include <string>
#include <vector>

namespace tessera {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint64_t Next() = 0;
};

// SplitMix64: small, fast and good enough to order pictures.
class SplitMix64 : public RandomSource {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() override;

private:
    std::uint64_t state_;
};

// A number in 0 .. bound - 1 without the bias of a plain remainder; bound >= 1.
std::uint64_t UniformBelow(RandomSource& random, std::uint64_t bound);

// Fisher-Yates.
void Shuffle(std::vector<std::wstring>& items, RandomSource& random);

}  // namespace tessera
