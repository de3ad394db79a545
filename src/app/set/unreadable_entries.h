#pragma once
// The list's entries whose file exists but could not be read as a picture, with the
// reason: their rows are drawn like those of missing files.
#include <string>
#include <string_view>
#include <unordered_map>

namespace tessera::app {

class UnreadableEntries {
public:
    void Mark(std::wstring_view entry, std::wstring reason);
    void Forget(std::wstring_view entry);
    bool Contains(std::wstring_view entry) const;

private:
    std::unordered_map<std::wstring, std::wstring> reasons_;  // by upper-cased path
};

}  // namespace tessera::app
