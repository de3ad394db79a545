#pragma once
// Shortcut files (.lnk) through the shell's link object.
#include <optional>
#include <string>

namespace tessera::win {

// The path the shortcut points at, as the shell resolves it without asking the user;
// nothing when the file cannot be loaded as a shortcut. The thread must have COM.
std::optional<std::wstring> ShortcutTarget(const std::wstring& path);

}  // namespace tessera::win
