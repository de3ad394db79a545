#include "core/slideshow/slideshow_pool.h"

#include <algorithm>
#include <unordered_set>

#include "core/natural_order.h"
#include "core/text_compare.h"

namespace tessera {

// Upper-cased once per path: the duplicate test is a hash look-up and the sort compares
// the prepared texts.
std::vector<std::wstring> NaturalPool(std::vector<std::wstring> paths) {
    struct Entry {
        std::wstring upper;
        std::wstring path;
    };
    std::vector<Entry> entries;
    std::unordered_set<std::wstring> seen;
    for (std::wstring& path : paths) {
        if (path.empty()) continue;
        std::wstring upper = LocaleUpperCase(path);
        if (!seen.insert(upper).second) continue;
        entries.push_back({std::move(upper), std::move(path)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return CompareUpperCasedNumeralPaths(a.upper, b.upper) < 0;
    });
    std::vector<std::wstring> pool;
    pool.reserve(entries.size());
    for (Entry& entry : entries) pool.push_back(std::move(entry.path));
    return pool;
}

}  // namespace tessera
