#pragma once
// Merging gathered files into the image list a part at a time, so that the window's thread
// can handle its messages between two parts: the entries are keyed first, then the files
// not listed yet are appended inside one update of the list, then what the merge held is
// let go. Nothing else may change the entries until the merge is done (its owner holds
// the list meanwhile).
//
// Two entries are the same file when their upper-cased forms are equal (LocaleUpperCase:
// the system's full Unicode upper-casing, one code unit for one, which is also how the
// file system matches names regardless of case). A hash table of those forms, giving the
// first row that holds each, compares every gathered file with every entry without the
// quadratic cost on lists of 100,000 entries; it is one block of memory, so that letting
// it go costs nothing.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/image_list.h"
#include "core/my_wstrings.h"

namespace tessera {

// The upper-cased forms of the files, one per file: made where they were gathered, so
// that merging them costs the window's thread less.
std::vector<std::wstring> MergeKeys(const std::vector<std::wstring>& files);

class ImageListMerge {
public:
    using Clock = std::chrono::steady_clock;

    // The keys are the files' MergeKeys, or none (made here).
    ImageListMerge(ImageList& list, std::vector<std::wstring> files,
                   std::vector<std::wstring> keys = {});
    ImageListMerge(const ImageListMerge&) = delete;
    ImageListMerge& operator=(const ImageListMerge&) = delete;

    // Works until the deadline (at least one step) and answers whether the merge is done.
    // Once it is, the first file is the list's current image and the focus is on its row;
    // nothing changes when nothing was gathered.
    bool Continue(Clock::time_point deadline);
    void Finish() { Continue(Clock::time_point::max()); }
    // Whether any file was gathered.
    bool Gathered() const { return gathered_; }
    // The first file the entries could not take, else Inserted.
    Insertion Outcome() const { return outcome_; }

private:
    void KeyEntry(int row);
    void AddFile(std::size_t file);
    std::wstring_view KeyOfFile(std::size_t file);
    int Find(std::wstring_view key) const;
    void Remember(std::wstring_view key, int row);
    void Complete();
    bool Release(Clock::time_point deadline);

    ImageList& list_;
    TMyWStrings& entries_;
    std::vector<std::wstring> files_;
    std::vector<std::wstring> keys_;          // one per file, or none
    std::vector<std::wstring> madeKeys_;      // reserved once: the views into them stay valid
    std::vector<std::wstring_view> rowKeys_;  // the key of every row, by row
    std::vector<int> slots_;                  // open addressing: a row, or -1
    const int existing_;
    const bool gathered_;
    int keyed_ = 0;
    std::size_t added_ = 0;
    std::optional<TMyWStringsUpdate> update_;
    Insertion outcome_ = Insertion::Inserted;
    bool completed_ = false;
    bool done_ = false;
};

}  // namespace tessera
