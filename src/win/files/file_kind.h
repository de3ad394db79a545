#pragma once
// What a path names on disk.
#include <string>

namespace tessera::win {

// An existing file, not a folder; false for an empty path.
bool IsFile(const std::wstring& path);

}  // namespace tessera::win
