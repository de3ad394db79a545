#pragma once
// The slideshow's pool gathered from its sources as they are now: folders with their
// sub-folders, list files in tessera.list's format, or the selection page's own list. The
// pool is gathered anew for every step, so that pictures added or removed count at once.
#include <atomic>
#include <string>
#include <vector>

namespace tessera::win {

struct GatheredPool {
    std::vector<std::wstring> pictures;  // each once, in the slideshow's order
    std::vector<std::wstring> missing;   // sources that are neither a folder nor a file
    bool cancelled = false;
};

// Without sources, the page's list `listFile`. A source is a folder or a list by what it
// is now.
GatheredPool GatherSlideshowPool(const std::vector<std::wstring>& sources,
                                 const std::wstring& listFile, const std::atomic<bool>& cancel);

}  // namespace tessera::win
