#include "core/slideshow/picture_draw.h"

#include <algorithm>

#include "core/natural_order.h"

namespace tessera {

// The sequence goes on after the picture drawn last, at the first picture of the pool that
// sorts after it, so that pictures added or removed meanwhile neither shift nor stop it.
PictureDraw::PictureDraw(PictureOrder order, const std::vector<std::wstring>& pool,
                         SlideshowState& state, RandomSource& random, const ShowableTest& showable)
    : order_(order),
      pool_(pool),
      state_(state),
      random_(random),
      showable_(showable),
      inPool_(pool.begin(), pool.end()) {
    if (order_ != PictureOrder::Sequential || state_.sequenceLast.empty()) return;
    const auto last = std::find(pool_.begin(), pool_.end(), state_.sequenceLast);
    const auto next = last != pool_.end()
                          ? last + 1
                          : std::find_if(pool_.begin(), pool_.end(), [&](const std::wstring& path) {
                                return CompareNumeralPaths(path, state_.sequenceLast) > 0;
                            });
    position_ = next == pool_.end() ? 0 : static_cast<std::size_t>(next - pool_.begin());
}

std::optional<std::wstring> PictureDraw::Draw(const std::unordered_set<std::wstring>& avoid,
                                              bool mayRepeat) {
    if (pool_.empty()) return std::nullopt;
    if (order_ == PictureOrder::Sequential) return DrawInSequence(avoid);
    if (auto picture = DrawFromBag(avoid)) return picture;
    return mayRepeat ? DrawRepeat(avoid) : std::nullopt;
}

bool PictureDraw::Showable(const std::wstring& path) {
    if (path.empty()) return false;
    const auto [entry, added] = known_.try_emplace(path, false);
    if (added) {
        entry->second = showable_(path);
        if (!entry->second) skipped_.push_back(path);
    }
    return entry->second;
}

bool PictureDraw::KnownBad(const std::wstring& path) const {
    const auto found = known_.find(path);
    return found != known_.end() && !found->second;
}

std::optional<std::wstring> PictureDraw::DrawInSequence(
    const std::unordered_set<std::wstring>& avoid) {
    for (std::size_t k = 0; k < pool_.size(); ++k) {
        const std::size_t index = (position_ + k) % pool_.size();
        const std::wstring& path = pool_[index];
        if (avoid.contains(path) || !Showable(path)) continue;
        position_ = (index + 1) % pool_.size();
        state_.sequenceLast = path;
        return path;
    }
    return std::nullopt;
}

// Pictures avoided now stay in the bag for a later draw; a new bag is shuffled only once the
// old one is used up, so that every picture comes once before any comes again.
std::optional<std::wstring> PictureDraw::DrawFromBag(
    const std::unordered_set<std::wstring>& avoid) {
    std::vector<std::wstring>& bag = state_.bag;
    for (bool refilled = false;; refilled = true) {
        for (auto it = bag.begin(); it != bag.end();) {
            if (!inPool_.contains(*it) || KnownBad(*it)) {
                it = bag.erase(it);
            } else if (avoid.contains(*it)) {
                ++it;
            } else if (!Showable(*it)) {
                it = bag.erase(it);
            } else {
                std::wstring path = std::move(*it);
                bag.erase(it);
                return path;
            }
        }
        if (!bag.empty() || refilled) return std::nullopt;
        Refill();
    }
}

// Only the pictures of this round that are not in the bag any more: one of them, at random.
std::optional<std::wstring> PictureDraw::DrawRepeat(const std::unordered_set<std::wstring>& avoid) {
    const std::unordered_set<std::wstring> inBag(state_.bag.begin(), state_.bag.end());
    std::vector<const std::wstring*> candidates;
    for (const std::wstring& path : pool_) {
        if (!inBag.contains(path) && !avoid.contains(path) && !KnownBad(path))
            candidates.push_back(&path);
    }
    while (!candidates.empty()) {
        const std::size_t index = UniformBelow(random_, candidates.size());
        if (Showable(*candidates[index])) return *candidates[index];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return std::nullopt;
}

void PictureDraw::Refill() {
    std::vector<std::wstring>& bag = state_.bag;
    bag.clear();
    std::unordered_set<std::wstring> seen;
    for (const std::wstring& path : pool_) {
        if (!KnownBad(path) && seen.insert(path).second) bag.push_back(path);
    }
    Shuffle(bag, random_);
}

}  // namespace tessera
