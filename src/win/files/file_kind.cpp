#include "win/files/file_kind.h"

namespace tessera::win {

// An empty path would name the current folder for some calls; here it names nothing.
std::optional<DWORD> FileAttributes(const std::wstring& path) {
    if (path.empty()) return std::nullopt;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return attributes;
}

bool IsFile(const std::wstring& path) {
    const std::optional<DWORD> attributes = FileAttributes(path);
    return attributes && !(*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFolder(const std::wstring& path) {
    const std::optional<DWORD> attributes = FileAttributes(path);
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace tessera::win
