/*
 * Merges gathered files in one call by running an ImageListMerge to its end, then opens the
 * focused entry when asked.
 */
#include "core/image_list.h"

#include "core/image_list_merge.h"

#include <string>
#include <utility>
#include <vector>

namespace tessera {

ImageList::ImageList(TMyWStrings& entries) : entries_(entries) {}

bool ImageList::Merge(const TMyWStrings& gathered, bool open) {
    // Returning here leaves the entries, current image and focus as they were.
    if (gathered.Count() == 0) return false;
    std::vector<std::wstring> files;
    files.reserve(static_cast<std::size_t>(gathered.Count()));
    for (int i = 0; i < gathered.Count(); ++i) files.push_back(gathered.At(i));
    ImageListMerge merge(*this, std::move(files));
    merge.Finish();
    if (open) OpenFocusRow();
    return true;
}

void ImageList::OpenFocusRow() const {
    if (onOpen_) onOpen_();
}

}  // namespace tessera
