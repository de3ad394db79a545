#pragma once
// What the file operations of the selection page ask about paths and files: existence,
// the read-only flag, folders, drives and whether two names are the same file.
#include <string>
#include <string_view>

namespace tessera::app {

// The read-only flag: false for anything that is not an existing file.
bool IsReadOnly(const std::wstring& path);
// True when the file exists and lacks the flag afterwards; other attributes stay.
bool ClearReadOnly(const std::wstring& path);
// True when the file exists and has the flag afterwards.
bool SetReadOnly(const std::wstring& path);

// One folder level, without the system's critical-error boxes; true when it exists after.
bool CreateFolder(const std::wstring& folder);

// "X:" for a drive path, \\server\share for a network path (also behind \\?\ and
// \\?\UNC\), empty otherwise.
std::wstring DrivePart(std::wstring_view path);
bool OnSameDrive(std::wstring_view a, std::wstring_view b);

// The path up to and including its last "\" or "/" (empty without one).
std::wstring FolderOf(std::wstring_view path);
// The text after the last "\", "/" or ":".
std::wstring FileNameOf(std::wstring_view path);
// Equal after upper-casing both: the same file for the file system.
bool SameFileName(std::wstring_view a, std::wstring_view b);

}  // namespace tessera::app
