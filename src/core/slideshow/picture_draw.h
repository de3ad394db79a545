#pragma once
// Drawing the next pictures of one plan from the pool: in the pool's order, or from the
// shuffled bag that every monitor shares (each picture once a round; a new bag only when the
// old one is empty). A picture that cannot be shown is passed over and noted.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/slideshow/random_source.h"
#include "core/slideshow/slideshow_state.h"

namespace tessera {

// Whether a picture can be shown now: it exists and can be read. Asked at most once per
// picture in a plan.
using ShowableTest = std::function<bool(const std::wstring& path)>;

class PictureDraw {
public:
    // The state's bag and sequence position move on as pictures are drawn.
    PictureDraw(PictureOrder order, const std::vector<std::wstring>& pool, SlideshowState& state,
                RandomSource& random, const ShowableTest& showable);
    PictureDraw(const PictureDraw&) = delete;
    PictureDraw& operator=(const PictureDraw&) = delete;

    // The next showable picture that is not in `avoid`; nothing when there is none. With
    // `mayRepeat`, a shuffle whose bag has nothing left that fits takes a picture already
    // shown in this round.
    std::optional<std::wstring> Draw(const std::unordered_set<std::wstring>& avoid, bool mayRepeat);
    // Cached; a picture found unshowable is noted once.
    bool Showable(const std::wstring& path);
    // Whether the pool has no pictures at all.
    bool PoolEmpty() const { return pool_.empty(); }
    const std::vector<std::wstring>& Skipped() const { return skipped_; }

private:
    std::optional<std::wstring> DrawFromBag(const std::unordered_set<std::wstring>& avoid);
    std::optional<std::wstring> DrawRepeat(const std::unordered_set<std::wstring>& avoid);
    std::optional<std::wstring> DrawInSequence(const std::unordered_set<std::wstring>& avoid);
    bool KnownBad(const std::wstring& path) const;
    void Refill();

    PictureOrder order_;
    const std::vector<std::wstring>& pool_;
    SlideshowState& state_;
    RandomSource& random_;
    const ShowableTest& showable_;
    std::unordered_set<std::wstring> inPool_;
    std::unordered_map<std::wstring, bool> known_;
    std::vector<std::wstring> skipped_;
    std::size_t position_ = 0;  // sequential: the index tried first
};

}  // namespace tessera
