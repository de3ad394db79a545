#include "core/sort_state.h"

#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "core/file_names.h"
#include "core/index_sort.h"
#include "core/natural_order.h"
#include "core/text_compare.h"

namespace tessera {
namespace {

// Names share much of their text (folders, "IMG_", ".BMP"): each distinct text gets its
// key from the platform once.
class MemoizedKeys final : public CollationKeys {
public:
    explicit MemoizedKeys(const CollationKeys& keys) : keys_(keys) {}
    const TextCollation& Collation() const override { return keys_.Collation(); }
    std::string Key(std::wstring_view text, unsigned flags) const override {
        auto& memo = memo_[flags & 7];
        std::wstring lookup(text);
        const auto found = memo.find(lookup);
        if (found != memo.end()) return found->second;
        return memo.emplace(std::move(lookup), keys_.Key(text, flags)).first->second;
    }

private:
    const CollationKeys& keys_;
    mutable std::unordered_map<std::wstring, std::string> memo_[8];
};

int CompareKeys(int tag, const TMyWStrings& list, int a, int b) {
    return CompareNumeralPaths(SortKeyOf(tag, list.At(a)), SortKeyOf(tag, list.At(b)));
}

}  // namespace

// The folder key keeps its trailing separator, so that CompareNumeralPaths sees the whole
// folder as its folder part and an empty name: folders compare as paths.
std::wstring SortKeyOf(int tag, std::wstring_view path) {
    if (tag != kSortByPath && tag != kSortByName) return std::wstring(path);
    if (tag == kSortByName) return std::wstring(SplitPath(path).name);
    return FolderWithSeparator(path);
}

int CompareFileNameAscending(const TMyWStrings& list, int a, int b) {
    return CompareKeys(kSortByFileName, list, a, b);
}
int CompareFileNameDescending(const TMyWStrings& list, int a, int b) {
    return CompareKeys(kSortByFileName, list, b, a);
}
int ComparePathAscending(const TMyWStrings& list, int a, int b) {
    return CompareKeys(kSortByPath, list, a, b);
}
int ComparePathDescending(const TMyWStrings& list, int a, int b) {
    return CompareKeys(kSortByPath, list, b, a);
}
int CompareNameAscending(const TMyWStrings& list, int a, int b) {
    return CompareKeys(kSortByName, list, a, b);
}
int CompareNameDescending(const TMyWStrings& list, int a, int b) {
    return CompareKeys(kSortByName, list, b, a);
}

SortCompareFunction SortCompareOf(int state) {
    switch (state) {
        case kSortByFileName: return CompareFileNameAscending;
        case -kSortByFileName: return CompareFileNameDescending;
        case kSortByPath: return ComparePathAscending;
        case -kSortByPath: return ComparePathDescending;
        case kSortByName: return CompareNameAscending;
        case -kSortByName: return CompareNameDescending;
        default: return nullptr;
    }
}

int NextSortState(int state, int tag) {
    return std::abs(state) == tag ? -state : tag;
}

namespace {

// Thrown by the comparison once the sort is cancelled; the indices sorted so far are
// dropped.
struct SortCancelled {};

// How many keys are made or comparisons run between two looks at the cancel request.
constexpr unsigned kCancelCheckInterval = 4096;

class CancelCheck {
public:
    explicit CancelCheck(const std::function<bool()>& cancelled) : cancelled_(cancelled) {}
    void Tick() {
        if (cancelled_ && ++ticks_ % kCancelCheckInterval == 0 && cancelled_())
            throw SortCancelled{};
    }

private:
    const std::function<bool()>& cancelled_;
    unsigned ticks_ = 0;
};

template <typename Key, typename CompareFunction>
std::vector<int> OrderByKeys(const std::vector<Key>& keys, bool ascending, CompareFunction compare,
                             CancelCheck& check) {
    std::vector<int> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    StableSortIndices(order, [&](int a, int b) {
        check.Tick();
        const Key& ka = keys[static_cast<std::size_t>(a)];
        const Key& kb = keys[static_cast<std::size_t>(b)];
        return (ascending ? compare(ka, kb) : compare(kb, ka)) > 0;
    });
    return order;
}

}  // namespace

// Each entry's key is prepared once: a list of 100,000 entries needs about 1.7 million
// comparisons. With the platform's sort keys no comparison calls into the locale; without
// them each key is upper-cased once.
std::vector<int> SortOrder(const std::vector<std::wstring>& lines, int state,
                           const std::function<bool()>& cancelled) {
    const int tag = std::abs(state);
    if (SortCompareOf(state) == nullptr) return {};
    CancelCheck check(cancelled);
    try {
        if (const CollationKeys* collationKeys = CurrentCollationKeys()) {
            const MemoizedKeys memo(*collationKeys);
            std::vector<NumeralPathKey> keys;
            keys.reserve(lines.size());
            for (const std::wstring& line : lines) {
                check.Tick();
                keys.emplace_back(LocaleUpperCase(SortKeyOf(tag, line)), memo);
            }
            return OrderByKeys(
                keys, state > 0,
                [](const NumeralPathKey& a, const NumeralPathKey& b) { return Compare(a, b); },
                check);
        }
        std::vector<std::wstring> keys;
        keys.reserve(lines.size());
        for (const std::wstring& line : lines) {
            check.Tick();
            keys.push_back(LocaleUpperCase(SortKeyOf(tag, line)));
        }
        return OrderByKeys(keys, state > 0, CompareUpperCasedNumeralPaths, check);
    } catch (const SortCancelled&) {
        return {};
    }
}

int SortFileNames(TMyWStrings& list, int state, int tag) {
    const int next = NextSortState(state, tag);
    if (SortCompareOf(next) == nullptr) return state;
    std::vector<std::wstring> lines;
    lines.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list.At(i));
    const TMyWStringsUpdate update(list);
    list.Reorder(SortOrder(lines, next));
    return next;
}

// Only a marker at the end is removed: a caption may hold spaces of its own ("Sort by
// &Name").
std::wstring SortCaption(std::wstring_view caption, int tag, int state) {
    for (const std::wstring_view marker : {L" ▲", L" ▼"}) {
        if (caption.ends_with(marker)) caption.remove_suffix(marker.size());
    }
    std::wstring result(caption);
    if (state != 0 && std::abs(state) == tag) result += state > 0 ? L" ▲" : L" ▼";
    return result;
}

}  // namespace tessera
