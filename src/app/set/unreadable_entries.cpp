#include "app/set/unreadable_entries.h"

#include "core/text_compare.h"

namespace tessera::app {

// Keys are upper-cased as the list compares its entries, so that every spelling of one
// file is the same entry.
void UnreadableEntries::Mark(std::wstring_view entry, std::wstring reason) {
    reasons_[LocaleUpperCase(entry)] = std::move(reason);
}

void UnreadableEntries::Forget(std::wstring_view entry) {
    if (!reasons_.empty()) reasons_.erase(LocaleUpperCase(entry));
}

bool UnreadableEntries::Contains(std::wstring_view entry) const {
    return !reasons_.empty() && reasons_.contains(LocaleUpperCase(entry));
}

}  // namespace tessera::app
