#pragma once
// What a path names on disk: the one place that asks the file system whether something is
// there and what it is.
#include <windows.h>

#include <optional>
#include <string>

namespace tessera::win {

// The attributes of what the path names; none when nothing is there or the path is empty.
std::optional<DWORD> FileAttributes(const std::wstring& path);
// An existing file, not a folder.
bool IsFile(const std::wstring& path);
// An existing folder.
bool IsFolder(const std::wstring& path);

}  // namespace tessera::win
