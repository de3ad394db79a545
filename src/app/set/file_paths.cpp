/*
 * Answers path questions with string work and a few file system calls: the read-only helpers act
 * only on existing files that are not folders, CreateFolder also succeeds on an existing folder,
 * and drives compare by upper-casing each DrivePart.
 */
#include "app/set/file_paths.h"

#include <windows.h>

#include <cwctype>
#include <optional>

#include "core/file_names.h"
#include "core/text_compare.h"
#include "win/files/file_kind.h"
#include "win/system/error_mode.h"

namespace tessera::app {
namespace {

// The attributes of an existing file; none for a folder or nothing.
std::optional<DWORD> FileAttributesOf(const std::wstring& path) {
    const std::optional<DWORD> attributes = win::FileAttributes(path);
    // A folder counts as missing, so the read-only helpers never change a folder's attributes.
    if (!attributes || (*attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;
    return attributes;
}

bool IsLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// \\server\share of a path that starts with the server's name.
std::wstring ShareOf(std::wstring_view prefix, std::wstring_view rest) {
    // For rest "srv\sh\a.jpg" server is 3 and share 6, giving prefix plus "srv\sh"; without a
    // second backslash, substr keeps all of rest.
    const std::size_t server = rest.find(L'\\');
    if (server == std::wstring_view::npos) return std::wstring(prefix) + std::wstring(rest);
    const std::size_t share = rest.find(L'\\', server + 1);
    return std::wstring(prefix) + std::wstring(rest.substr(0, share));
}

}  // namespace

bool IsReadOnly(const std::wstring& path) {
    const std::optional<DWORD> attributes = FileAttributesOf(path);
    return attributes && (*attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool ClearReadOnly(const std::wstring& path) {
    const std::optional<DWORD> attributes = FileAttributesOf(path);
    if (!attributes) return false;
    if ((*attributes & FILE_ATTRIBUTE_READONLY) == 0) return true;
    // Only the read-only bit is removed from the attributes read, so the others are written back
    // as they were.
    return SetFileAttributesW(path.c_str(), *attributes & ~FILE_ATTRIBUTE_READONLY) != FALSE;
}

bool SetReadOnly(const std::wstring& path) {
    const std::optional<DWORD> attributes = FileAttributesOf(path);
    if (!attributes) return false;
    if ((*attributes & FILE_ATTRIBUTE_READONLY) != 0) return true;
    return SetFileAttributesW(path.c_str(), *attributes | FILE_ATTRIBUTE_READONLY) != FALSE;
}

bool CreateFolder(const std::wstring& folder) {
    const win::CriticalErrorsSuppressed suppressed;
    // A failed create still counts as success when the folder is there already.
    return CreateDirectoryW(folder.c_str(), nullptr) != FALSE || win::IsFolder(folder);
}

std::wstring DrivePart(std::wstring_view path) {
    constexpr std::wstring_view kLong = L"\\\\?\\";
    constexpr std::wstring_view kLongUnc = L"\\\\?\\UNC\\";
    if (path.size() >= 2 && path[1] == L':' && IsLetter(path[0]))
        return std::wstring(path.substr(0, 2));
    if (path.starts_with(kLongUnc)) return ShareOf(kLongUnc, path.substr(kLongUnc.size()));
    if (path.starts_with(kLong)) {
        // In "\\?\C:\x" the letter is at index 4 and the colon at 5, giving "C:"; other long paths
        // give empty.
        if (path.size() >= 6 && path[5] == L':') return std::wstring(path.substr(4, 2));
        return {};
    }
    if (path.starts_with(L"\\\\")) return ShareOf(L"\\\\", path.substr(2));
    return {};
}

bool OnSameDrive(std::wstring_view a, std::wstring_view b) {
    // Two paths without a drive part both give empty and so count as on the same drive.
    return LocaleUpperCase(DrivePart(a)) == LocaleUpperCase(DrivePart(b));
}

std::wstring FolderOf(std::wstring_view path) {
    const std::size_t last = path.find_last_of(L"\\/");
    return last == std::wstring_view::npos ? std::wstring()
                                           : std::wstring(path.substr(0, last + 1));
}

std::wstring FileNameOf(std::wstring_view path) {
    return ExtractFileName(path);
}

bool SameFileName(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && LocaleUpperCase(a) == LocaleUpperCase(b);
}

}  // namespace tessera::app
