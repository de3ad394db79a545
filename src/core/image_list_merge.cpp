#include "core/image_list_merge.h"

#include "core/text_compare.h"

namespace tessera {
namespace {

// The clock is read once every so many steps: reading it costs more than a step.
constexpr int kStepsBetweenLooks = 256;

}  // namespace

std::vector<std::wstring> MergeKeys(const TMyWStrings& files) {
    std::vector<std::wstring> keys;
    keys.reserve(static_cast<std::size_t>(files.Count()));
    for (int i = 0; i < files.Count(); ++i) keys.push_back(LocaleUpperCase(files.At(i)));
    return keys;
}

ImageListMerge::ImageListMerge(ImageList& list, const TMyWStrings& files,
                               const std::vector<std::wstring>* keys)
    : list_(list),
      entries_(list.Entries()),
      files_(files),
      givenKeys_(keys && keys->size() == static_cast<std::size_t>(files.Count()) ? keys : nullptr),
      existing_(list.Entries().Count()) {
    madeKeys_.reserve(static_cast<std::size_t>(existing_ + (givenKeys_ ? 0 : files.Count())));
    rows_.reserve(static_cast<std::size_t>(existing_ + files.Count()));
}

bool ImageListMerge::Continue(Clock::time_point deadline) {
    if (done_) return true;
    if (files_.Count() == 0) return done_ = true;
    int steps = 0;
    const auto late = [&] { return ++steps % kStepsBetweenLooks == 0 && Clock::now() >= deadline; };
    for (; keyed_ < existing_; ++keyed_) {
        madeKeys_.push_back(LocaleUpperCase(entries_.At(keyed_)));
        rows_.emplace(madeKeys_.back(), keyed_);
        if (late()) return false;
    }
    if (!update_) update_.emplace(entries_);
    while (added_ < files_.Count()) {
        AddFile(added_++);
        if (late()) return false;
    }
    Complete();
    return true;
}

std::wstring_view ImageListMerge::KeyOfFile(int file) {
    if (givenKeys_) return (*givenKeys_)[static_cast<std::size_t>(file)];
    madeKeys_.push_back(LocaleUpperCase(files_.At(file)));
    return madeKeys_.back();
}

void ImageListMerge::AddFile(int file) {
    const std::wstring_view key = KeyOfFile(file);
    if (rows_.count(key) != 0) return;
    const std::wstring& path = files_.At(file);
    outcome_ = FirstFailure(outcome_, entries_.Insert(entries_.Count(), path));
    const int row = entries_.Count() - 1;
    if (row >= 0 && entries_.At(row) == path) rows_.emplace(key, row);
}

void ImageListMerge::Complete() {
    update_.reset();
    const std::wstring& current = files_.At(0);
    list_.SetCurrentImage(current);
    const auto found = rows_.find(LocaleUpperCase(current));
    list_.SetFocusRow(found == rows_.end() ? -1 : found->second);
    done_ = true;
}

}  // namespace tessera
