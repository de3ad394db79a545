#pragma once
// Merging gathered files into the image list a part at a time, so that the window's thread
// can handle its messages between two parts: the entries are keyed first, then the files
// not listed yet are appended, inside one update of the list. Nothing else may change the
// entries until the merge is done (its owner holds the list meanwhile).
//
// Two entries are the same file when their upper-cased forms are equal (LocaleUpperCase:
// the system's full Unicode upper-casing, one code unit for one, which is also how the
// file system matches names regardless of case). A hash of those forms, mapped to the
// first row holding each, gives the results of comparing every gathered file with every
// entry, without the quadratic cost on lists of 100,000 entries.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/image_list.h"
#include "core/my_wstrings.h"

namespace tessera {

// The upper-cased forms of the files, one per file: made where they were gathered, so
// that merging them costs the window's thread less.
std::vector<std::wstring> MergeKeys(const TMyWStrings& files);

class ImageListMerge {
public:
    using Clock = std::chrono::steady_clock;

    // The files and their keys (MergeKeys; none or null: made here) must outlive the merge.
    ImageListMerge(ImageList& list, const TMyWStrings& files,
                   const std::vector<std::wstring>* keys = nullptr);
    ImageListMerge(const ImageListMerge&) = delete;
    ImageListMerge& operator=(const ImageListMerge&) = delete;

    // Works until the deadline (at least one step) and answers whether the merge is done.
    // Once it is, the first file is the list's current image and the focus is on its row;
    // nothing changes when nothing was gathered.
    bool Continue(Clock::time_point deadline);
    void Finish() { Continue(Clock::time_point::max()); }
    bool Done() const { return done_; }
    // The first file the entries could not take, else Inserted.
    Insertion Outcome() const { return outcome_; }

private:
    std::wstring_view KeyOfFile(int file);
    void AddFile(int file);
    void Complete();

    ImageList& list_;
    TMyWStrings& entries_;
    const TMyWStrings& files_;
    const std::vector<std::wstring>* givenKeys_;  // one per file, or null
    const int existing_;
    // The keys made here; reserved once, so that the views into them stay valid.
    std::vector<std::wstring> madeKeys_;
    std::unordered_map<std::wstring_view, int> rows_;
    int keyed_ = 0;  // entries in rows_
    int added_ = 0;  // files handled
    std::optional<TMyWStringsUpdate> update_;
    Insertion outcome_ = Insertion::Inserted;
    bool done_ = false;
};

}  // namespace tessera
