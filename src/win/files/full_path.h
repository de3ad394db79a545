#pragma once
// A path as another process or the system must be given it: the calling process's working
// folder means nothing to them.
#include <string>

namespace tessera::win {

// The full path of `path` against the working folder; the path itself when it has none.
std::wstring FullPath(const std::wstring& path);

}  // namespace tessera::win
