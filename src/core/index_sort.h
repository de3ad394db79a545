#pragma once
// The stable sort of a list of indices that the string lists and the image list's sort
// commands share: a top-down merge sort in which the second half's index goes first only
// when `greater` answers true, so equal lines keep their order. It asks nothing more of
// the comparison than an answer, so a comparison that is not a strict weak order (natural
// orders can be close to one) gives some order instead of undefined behaviour.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace tessera {

namespace detail {

template <typename Greater>
void MergeSortIndices(std::vector<int>& idx, std::vector<int>& scratch, std::size_t lo,
                      std::size_t n, Greater& greater) {
    if (n < 2) return;
    const std::size_t half = n / 2;
    MergeSortIndices(idx, scratch, lo, half, greater);
    MergeSortIndices(idx, scratch, lo + half, n - half, greater);
    std::size_t a = lo, b = lo + half, out = lo;
    const std::size_t aEnd = lo + half, bEnd = lo + n;
    while (a < aEnd && b < bEnd) scratch[out++] = greater(idx[a], idx[b]) ? idx[b++] : idx[a++];
    while (a < aEnd) scratch[out++] = idx[a++];
    while (b < bEnd) scratch[out++] = idx[b++];
    std::copy(scratch.begin() + static_cast<std::ptrdiff_t>(lo),
              scratch.begin() + static_cast<std::ptrdiff_t>(lo + n),
              idx.begin() + static_cast<std::ptrdiff_t>(lo));
}

}  // namespace detail

// Sorts the indices by greater(a, b): whether the line at a belongs after the one at b.
template <typename Greater>
void StableSortIndices(std::vector<int>& idx, Greater greater) {
    std::vector<int> scratch(idx.size());
    detail::MergeSortIndices(idx, scratch, 0, idx.size(), greater);
}

}  // namespace tessera
