/*
 * Reads, writes and removes the user's Run entries through the registry helpers, turning a
 * RegistryError into nothing or false so that callers only test results.
 */
#include "win/system/logon_start.h"

#include "win/desktop/registry.h"

namespace tessera::win {

// A value of another type than text is no command of ours.
std::optional<std::wstring> LogonCommand(const std::wstring& valueName) {
    try {
        return ReadRegString(HKEY_CURRENT_USER, kRunKey, valueName);
    } catch (const RegistryError&) {
        return std::nullopt;
    }
}

bool SetLogonCommand(const std::wstring& valueName, const std::wstring& command) {
    try {
        // The key is created first because it may be missing; WriteRegString is not reached when
        // creating it fails.
        return CreateRegKey(HKEY_CURRENT_USER, kRunKey) &&
               WriteRegString(HKEY_CURRENT_USER, kRunKey, valueName, command);
    } catch (const RegistryError&) {
        return false;
    }
}

bool RemoveLogonCommand(const std::wstring& valueName) {
    return DeleteRegValue(HKEY_CURRENT_USER, kRunKey, valueName);
}

std::wstring QuotedCommand(const std::wstring& program, const std::wstring& arguments) {
    // Quoting keeps a program path with spaces as one token; without arguments no trailing space
    // is added, so C:\a b\x.exe alone gives "C:\a b\x.exe".
    const std::wstring quoted = L"\"" + program + L"\"";
    return arguments.empty() ? quoted : quoted + L" " + arguments;
}

}  // namespace tessera::win
