#pragma once
// Programs started when the current user logs on: values of the user's Run key
// (HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run), one command line each.
#include <optional>
#include <string>

namespace tessera::win {

inline constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The command of a value; nothing when there is none.
std::optional<std::wstring> LogonCommand(const std::wstring& valueName);
// Creates the Run key when it is missing; false when the value cannot be written.
bool SetLogonCommand(const std::wstring& valueName, const std::wstring& command);
// True when the value is gone (also when it never was).
bool RemoveLogonCommand(const std::wstring& valueName);

// `program` quoted, then the arguments if any: "C:\x y\tessera-cli.exe" follow --watch.
std::wstring QuotedCommand(const std::wstring& program, const std::wstring& arguments);

}  // namespace tessera::win
