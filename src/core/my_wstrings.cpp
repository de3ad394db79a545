/*
 * Implements the line list. Every line enters through InsertItem, which asks InsertPosition where
 * the line goes, or whether a sorted list refuses it as a duplicate. InsertItem reports the
 * outcome instead of throwing, and the bulk adders fold those outcomes with FirstFailure. Each
 * item pairs its text with an object pointer, and DropObject settles what happens to that object
 * on removal according to OwnsObjects. Single-line changes call Changed, which runs the OnChange
 * handler; Clear, Put, PutObject and the sorts run no handler. Files are read and written through
 * CurrentTextFileSystem.
 */
#include "core/my_wstrings.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/index_sort.h"
#include "core/line_text.h"
#include "core/text_compare.h"
#include "core/text_file_system.h"
#include "core/text_trim.h"

#pragma push_macro("GetObject")
#undef GetObject

namespace tessera {
namespace {

int ComparePaths(const TMyWStrings& list, int a, int b) {
    return CompareFilePaths(list.At(a), list.At(b));
}

}  // namespace

std::wstring_view InsertionMessage(Insertion insertion) {
    switch (insertion) {
        case Insertion::Refused: return kDuplicateMessage;
        case Insertion::OutOfMemory: return kOutOfMemoryMessage;
        case Insertion::Failed: return kOperationFailedMessage;
        case Insertion::Inserted:
        case Insertion::Skipped: return {};
    }
    return {};
}

std::wstring NameOfLine(std::wstring_view line) {
    const auto equals = line.find(L'=');
    // A line that starts with "=" has no name either: "=x" gives "", while " key = v" gives "key".
    if (equals == std::wstring_view::npos || equals == 0) return {};
    return std::wstring(TrimBlanks(line.substr(0, equals)));
}

TMyWStrings::TMyWStrings() = default;

TMyWStrings::~TMyWStrings() {
    for (auto& item : items_) DropObject(item);
}

// An object the list does not own is let go, never destroyed.
void TMyWStrings::DropObject(Item& item) {
    // An owned object is destroyed here. Otherwise release hands the object back without deleting
    // it, and its lifetime stays with whoever created it.
    if (ownsObjects_) {
        item.object.reset();
    } else {
        static_cast<void>(item.object.release());
    }
}

void TMyWStrings::Changed() {
    if (onChange_) onChange_(*this);
}

const std::wstring& TMyWStrings::At(int index) const {
    // A function-local static lets the out-of-range case return a reference that stays valid after
    // the call.
    static const std::wstring empty;
    return InRange(index) ? items_[static_cast<std::size_t>(index)].text : empty;
}

int TMyWStrings::CompareStrings(std::wstring_view a, std::wstring_view b) const {
    return LocaleCompare(a, b, caseSensitive_ ? kCompareDefault : kCompareIgnoreCase);
}

std::wstring TMyWStrings::Get(int index) const {
    return At(index);
}

void TMyWStrings::Put(int index, const std::wstring& s) {
    // An index out of range is ignored, and no OnChange handler runs even when the text is stored.
    if (InRange(index)) items_[static_cast<std::size_t>(index)].text = s;
}

TMyObject* TMyWStrings::GetObject(int index) const {
    return InRange(index) ? items_[static_cast<std::size_t>(index)].object.get() : nullptr;
}

void TMyWStrings::PutObject(int index, TMyObject* object) {
    if (!InRange(index)) return;
    auto& item = items_[static_cast<std::size_t>(index)];
    // Putting the same object back must not drop it first: with OwnsObjects set, that would
    // destroy the object and then store a dangling pointer.
    if (item.object.get() == object) return;
    DropObject(item);
    item.object.reset(object);
}

std::wstring TMyWStrings::GetText() const {
    std::vector<std::wstring_view> lines;
    lines.reserve(items_.size());
    for (const auto& item : items_) lines.emplace_back(item.text);
    return JoinLines(lines, lineBreak_);
}

Insertion TMyWStrings::SetText(std::wstring_view text) {
    Clear();
    return AddText(text);
}

void TMyWStrings::RemoveDuplicates() {
    // Only neighbours are compared, so duplicates go only when equal lines are adjacent, as after
    // a sort. Walking downward keeps the indices still to be visited valid after each Delete.
    for (int i = Count() - 1; i >= 1; --i) {
        if (CompareStrings(At(i), At(i - 1)) == 0) Delete(i);
    }
}

int TMyWStrings::Add(const std::wstring& s) {
    return AddObject(s, nullptr);
}

int TMyWStrings::AddObject(const std::wstring& s, TMyObject* object) {
    InsertItem(Count(), s, object);
    return Count() - 1;
}

int TMyWStrings::AddObject(const std::wstring& s, std::unique_ptr<TMyObject> object) {
    return AddObject(s, object.release());
}

Insertion TMyWStrings::AddStrings(const TMyWStrings& list) {
    const TMyWStringsUpdate update(*this);
    Insertion outcome = Insertion::Inserted;
    const int count = list.Count();  // the same list may be added to itself
    for (int i = 0; i < count; ++i)
        outcome = FirstFailure(outcome, InsertItem(Count(), list.Get(i), nullptr));
    return outcome;
}

Insertion TMyWStrings::AddText(std::wstring_view text) {
    const TMyWStringsUpdate update(*this);
    Insertion outcome = Insertion::Inserted;
    // lineBreak_ becomes whatever SplitLines returns for this text, and later calls to GetText and
    // SaveToFile use it.
    lineBreak_ = SplitLines(text, [this, &outcome](std::wstring_view line) {
        outcome = FirstFailure(outcome, InsertItem(Count(), std::wstring(line), nullptr));
    });
    return outcome;
}

void TMyWStrings::Assign(const TMyWStrings& list) {
    // Assigning a list to itself would clear it before copying and lose every line, so the call
    // returns at once.
    if (&list == this) return;
    if (Count() > 0) Clear();
    AddStrings(list);
}

void TMyWStrings::BeginUpdate() {
    ++updateCount_;
}

void TMyWStrings::EndUpdate() {
    if (updateCount_ > 0) --updateCount_;
}

void TMyWStrings::Clear() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) DropObject(*it);
    items_.clear();
}

void TMyWStrings::CustomSort(const TMyWStringsCompare& compare) {
    SortRange(0, Count() - 1, compare);
}

void TMyWStrings::Delete(int index) {
    if (!InRange(index)) return;
    DropObject(items_[static_cast<std::size_t>(index)]);
    items_.erase(items_.begin() + index);
    Changed();
}

// Each kept line moves once, however many lines go: removing thousands of rows from a long
// list costs one pass instead of one shift of the rest per row.
void TMyWStrings::DeleteRows(const std::vector<int>& rows) {
    if (rows.empty()) return;
    std::size_t next = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        while (next < rows.size() && rows[next] < static_cast<int>(i)) ++next;
        if (next < rows.size() && rows[next] == static_cast<int>(i)) {
            DropObject(items_[i]);
            ++next;
            continue;
        }
        if (kept != i) items_[kept] = std::move(items_[i]);
        ++kept;
    }
    items_.resize(kept);
    Changed();
}

void TMyWStrings::Exchange(int i, int j) {
    if (!InRange(i) || !InRange(j)) return;
    std::swap(items_[static_cast<std::size_t>(i)], items_[static_cast<std::size_t>(j)]);
    Changed();
}

void TMyWStrings::SortByPath() {
    // The sort orders lines by file path, but RemoveDuplicates then uses CompareStrings. So only
    // neighbours that are equal under the list's own comparison are removed.
    CustomSort(ComparePaths);
    RemoveDuplicates();
}

void TMyWStrings::SortRangeByPath(int from, int to) {
    SortRange(from, to, ComparePaths);
}

Insertion TMyWStrings::Insert(int index, const std::wstring& s) {
    return InsertItem(index, s, nullptr);
}

int TMyWStrings::InsertPosition(int index, const std::wstring& s) const {
    // An unsorted list, or one that accepts duplicates, takes the given index clamped to
    // 0..Count(). A sorted list ignores the index and scans linearly for the first greater line.
    // With {"a", "c"}, "b" goes to 1, while "A" compares equal ignoring case and is answered -1 as
    // a duplicate.
    if (!sorted_ || duplicates_ == dupAccept) return std::clamp(index, 0, Count());
    for (int i = 0; i < Count(); ++i) {
        const int c = CompareStrings(At(i), s);
        if (c == 0) return -1;
        if (c > 0) return i;
    }
    return Count();
}

// The single way lines enter the list. A failure leaves the list as it was and is answered,
// never thrown or shown: callers go on with the next line.
Insertion TMyWStrings::InsertItem(int index, const std::wstring& s, TMyObject* object) {
    // held owns the object throughout, so an exception cannot leak it when the list owns its
    // objects. refuse releases the object when the list does not own it, leaving it with the
    // caller.
    std::unique_ptr<TMyObject> held(object);
    const auto refuse = [&](Insertion outcome) {
        if (!ownsObjects_) static_cast<void>(held.release());
        return outcome;
    };
    try {
        const int position = InsertPosition(index, s);
        // dupError reports Refused; dupIgnore answers Skipped, which counts as no failure.
        if (position < 0)
            return refuse(duplicates_ == dupError ? Insertion::Refused : Insertion::Skipped);
        InsertAt(position, s, held);
    } catch (const std::bad_alloc&) {
        return refuse(Insertion::OutOfMemory);
    } catch (const std::exception&) {
        return refuse(Insertion::Failed);
    }
    // Changed runs outside the try block, so an exception from the OnChange handler reaches the
    // caller rather than becoming Failed.
    Changed();
    return Insertion::Inserted;
}

void TMyWStrings::InsertAt(int position, const std::wstring& s,
                           std::unique_ptr<TMyObject>& object) {
    if (items_.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::length_error("list too long");
    }
    Item item{s, nullptr};  // copies the text before the list changes
    item.object = std::move(object);
    items_.insert(items_.begin() + position, std::move(item));
}

Insertion TMyWStrings::InsertStrings(int index, const TMyWStrings& list) {
    index = std::clamp(index, 0, Count());
    std::vector<std::wstring> lines;  // a copy: the list may be this one
    lines.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Get(i));
    const TMyWStringsUpdate update(*this);
    Insertion outcome = Insertion::Inserted;
    // Inserting in reverse at one index keeps the lines' order. To put X, Y at index 1, Y is
    // inserted there first and X then goes before it, giving X, Y.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        outcome = FirstFailure(outcome, Insert(index, *it));
    return outcome;
}

Insertion TMyWStrings::LoadFromFile(const std::wstring& path) {
    return LoadFromFile(path, encoding_);
}

Insertion TMyWStrings::LoadFromFile(const std::wstring& path, TextEncoding& encoding) {
    const std::wstring text = CurrentTextFileSystem().ReadText(path, encoding);
    return SetText(text);
}

bool TMyWStrings::SaveToFile(const std::wstring& path) {
    return SaveToFile(path, encoding_);
}

bool TMyWStrings::SaveToFile(const std::wstring& path, TextEncoding encoding) {
    return CurrentTextFileSystem().WriteText(path, GetText(), encoding);
}

bool TMyWStrings::SaveToFile(const std::wstring& path, TextEncoding encoding,
                             LineBreakStyle lineBreak) {
    lineBreak_ = lineBreak;
    return SaveToFile(path, encoding);
}

// Sorts indices only, then rewrites the range once; single rewrites fire no OnChange.
void TMyWStrings::SortRange(int from, int to, const TMyWStringsCompare& compare) {
    from = std::max(from, 0);
    to = std::min(to, Count() - 1);
    if (to <= from) return;
    const auto n = static_cast<std::size_t>(to - from + 1);
    std::vector<int> idx(n);
    for (std::size_t k = 0; k < n; ++k) idx[k] = from + static_cast<int>(k);
    StableSortIndices(idx, [this, &compare](int a, int b) { return compare(*this, a, b) > 0; });
    std::vector<Item> sorted;
    sorted.reserve(n);
    for (int i : idx) sorted.push_back(std::move(items_[static_cast<std::size_t>(i)]));
    std::move(sorted.begin(), sorted.end(), items_.begin() + from);
}

void TMyWStrings::Reorder(const std::vector<int>& order) {
    if (order.size() != items_.size()) throw std::invalid_argument("the order is not the list's");
    // The whole order is checked before anything moves, so a wrong order throws with the list
    // intact. Example: order {2, 0, 1} on A, B, C gives C, A, B.
    std::vector<bool> taken(items_.size());
    for (int i : order) {
        if (!InRange(i) || taken[static_cast<std::size_t>(i)])
            throw std::invalid_argument("the order is no permutation");
        taken[static_cast<std::size_t>(i)] = true;
    }
    std::vector<Item> reordered;
    reordered.reserve(items_.size());
    for (int i : order) reordered.push_back(std::move(items_[static_cast<std::size_t>(i)]));
    items_ = std::move(reordered);
    Changed();
}

void TMyWStrings::Move(int from, int to) {
    if (from == to || !InRange(from) || !InRange(to)) return;
    Item item = std::move(items_[static_cast<std::size_t>(from)]);
    items_.erase(items_.begin() + from);
    // to is the row the line ends up in: moving 0 to 2 in A, B, C gives B, C, A.
    items_.insert(items_.begin() + to, std::move(item));
    Changed();
}

int TMyWStrings::IndexOf(std::wstring_view s, int start) const {
    for (int i = std::max(start, 0); i < Count(); ++i) {
        if (CompareStrings(At(i), s) == 0) return i;
    }
    return -1;
}

int TMyWStrings::IndexOfName(std::wstring_view name, int start) const {
    for (int i = std::max(start, 0); i < Count(); ++i) {
        // Names always match case-insensitively, whatever CaseSensitive says, unlike in IndexOf.
        if (LocaleCompare(NameOfLine(At(i)), name, kCompareIgnoreCase) == 0) return i;
    }
    return -1;
}

std::wstring TMyWStrings::NameOf(int index) const {
    return NameOfLine(Get(index));
}

void TMyWStrings::SetSorted(bool sorted) {
    sorted_ = sorted;
    // Turning sorting off keeps the current order. Turning it on sorts with CompareStrings and,
    // unless duplicates are accepted, removes equal neighbours.
    if (!sorted) return;
    CustomSort([](const TMyWStrings& list, int a, int b) {
        return list.CompareStrings(list.At(a), list.At(b));
    });
    if (duplicates_ != dupAccept) RemoveDuplicates();
}

}  // namespace tessera

#pragma pop_macro("GetObject")
