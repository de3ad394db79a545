/*
 * Runs the merge as a resumable sequence: Continue keys the existing rows into an open-addressing
 * table, appends unseen files inside one list update, then sets the current image and focus and
 * lets the held texts go. The counters keyed_ and added_ and the flags completed_ and done_ let
 * each call resume where the last deadline stopped it.
 */
#include "core/image_list_merge.h"

#include <functional>
#include <utility>

#include "core/text_compare.h"

namespace tessera {
namespace {

// The clock is read once every so many steps: reading it costs more than a step.
constexpr int kStepsBetweenLooks = 256;

// A power of two, from 16, at least twice the rows: 100 rows give 256, so the table stays at most
// half full and Find's mask works.
std::size_t TableSize(std::size_t keys) {
    std::size_t size = 16;
    while (size < 2 * keys) size *= 2;
    return size;
}

}  // namespace

std::vector<std::wstring> MergeKeys(const std::vector<std::wstring>& files) {
    std::vector<std::wstring> keys;
    keys.reserve(files.size());
    for (const std::wstring& file : files) keys.push_back(LocaleUpperCase(file));
    return keys;
}

ImageListMerge::ImageListMerge(ImageList& list, std::vector<std::wstring> files,
                               std::vector<std::wstring> keys)
    : list_(list),
      entries_(list.Entries()),
      files_(std::move(files)),
      keys_(std::move(keys)),
      existing_(list.Entries().Count()),
      gathered_(!files_.empty()) {
    // Keys that do not match the files one for one are dropped and made here instead.
    if (keys_.size() != files_.size()) keys_.clear();
    const std::size_t rows = static_cast<std::size_t>(existing_) + files_.size();
    // rowKeys_ holds views into madeKeys_, so it must never reallocate: room for one key per
    // existing row, plus one per file when none were given.
    madeKeys_.reserve(static_cast<std::size_t>(existing_) + (keys_.empty() ? files_.size() : 0));
    rowKeys_.reserve(rows);
    slots_.assign(TableSize(rows), -1);
}

bool ImageListMerge::Continue(Clock::time_point deadline) {
    if (done_) return true;
    if (files_.empty()) return done_ = true;
    int steps = 0;
    // Every loop steps before it looks, so each call makes progress even past the deadline.
    const auto late = [&] { return ++steps % kStepsBetweenLooks == 0 && Clock::now() >= deadline; };
    for (; keyed_ < existing_; ++keyed_) {
        KeyEntry(keyed_);
        if (late()) return false;
    }
    if (!update_ && !completed_) update_.emplace(entries_);
    while (added_ < files_.size()) {
        AddFile(added_++);
        if (late()) return false;
    }
    if (!completed_) Complete();
    return done_ = Release(deadline);
}

void ImageListMerge::KeyEntry(int row) {
    madeKeys_.push_back(LocaleUpperCase(entries_.At(row)));
    const std::wstring_view key = madeKeys_.back();
    rowKeys_.push_back(key);
    // Only a key's first row enters the table, so Find returns the earliest duplicate.
    if (Find(key) < 0) Remember(key, row);
}

std::wstring_view ImageListMerge::KeyOfFile(std::size_t file) {
    if (!keys_.empty()) return keys_[file];
    madeKeys_.push_back(LocaleUpperCase(files_[file]));
    return madeKeys_.back();
}

// The file's text goes once it is in the list: letting it go costs its share of each slice,
// not one long pause at the end.
void ImageListMerge::AddFile(std::size_t file) {
    const std::wstring_view key = KeyOfFile(file);
    if (Find(key) >= 0) return;
    const Insertion inserted = entries_.Insert(entries_.Count(), files_[file]);
    outcome_ = FirstFailure(outcome_, inserted);
    if (inserted != Insertion::Inserted) return;
    const int row = entries_.Count() - 1;
    if (static_cast<std::size_t>(row) != rowKeys_.size()) return;  // not appended (sorted)
    rowKeys_.push_back(key);
    Remember(key, row);
    // The first file stays, since Complete reads it as the current image.
    if (file != 0) files_[file] = std::wstring();
}

int ImageListMerge::Find(std::wstring_view key) const {
    const std::size_t mask = slots_.size() - 1;
    // Linear probing; it always meets an empty slot, the table being at least twice the rows.
    for (std::size_t slot = std::hash<std::wstring_view>{}(key)&mask;; slot = (slot + 1) & mask) {
        const int row = slots_[slot];
        if (row < 0) return -1;
        if (rowKeys_[static_cast<std::size_t>(row)] == key) return row;
    }
}

void ImageListMerge::Remember(std::wstring_view key, int row) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = std::hash<std::wstring_view>{}(key)&mask;
    while (slots_[slot] >= 0) slot = (slot + 1) & mask;
    slots_[slot] = row;
}

void ImageListMerge::Complete() {
    update_.reset();
    const std::wstring& current = files_.front();
    list_.SetCurrentImage(current);
    // The row of the first file's key, or -1 when it never reached the table.
    list_.SetFocusRow(Find(LocaleUpperCase(current)));
    completed_ = true;
}

// The texts the merge made or was given, from the last one on.
bool ImageListMerge::Release(Clock::time_point deadline) {
    int steps = 0;
    for (std::vector<std::wstring>* texts : {&madeKeys_, &keys_, &files_}) {
        while (!texts->empty()) {
            texts->pop_back();
            if (++steps % kStepsBetweenLooks == 0 && Clock::now() >= deadline) return false;
        }
    }
    return true;
}

}  // namespace tessera
