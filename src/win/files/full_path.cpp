/*
 * Resolves a path against the working folder with GetFullPathNameW, returning the input unchanged
 * on any failure.
 */
#include "win/files/full_path.h"

#include <windows.h>

namespace tessera::win {

std::wstring FullPath(const std::wstring& path) {
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    // The first call counts the terminator and the second does not. A length ≥ size means the
    // buffer no longer fits.
    if (length == 0 || length >= size) return path;
    full.resize(length);
    return full;
}

}  // namespace tessera::win
