#include "core/image_list.h"

#include "core/image_list_merge.h"

namespace tessera {

ImageList::ImageList(TMyWStrings& entries) : entries_(entries) {}

bool ImageList::Merge(const TMyWStrings& gathered, bool open) {
    if (gathered.Count() == 0) return false;
    ImageListMerge merge(*this, gathered);
    merge.Finish();
    if (open) OpenFocusRow();
    return true;
}

void ImageList::OpenFocusRow() const {
    if (onOpen_) onOpen_();
}

}  // namespace tessera
