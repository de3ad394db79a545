/*
 * Reads the Windows version from ntdll's RtlGetVersion, looked up at run time; any step that fails
 * yields the all-zero version.
 */
#include "win/system/windows_version.h"

#include <windows.h>

namespace tessera::win {

WindowsVersion GetWindowsVersion() {
    using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (!ntdll) return {};
    const auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunction>(
        reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
    if (!rtlGetVersion) return {};
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    // RtlGetVersion returns an NTSTATUS, where 0 means success.
    if (rtlGetVersion(&info) != 0) return {};
    return {info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber};
}

}  // namespace tessera::win
