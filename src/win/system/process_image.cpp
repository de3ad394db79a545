#include "win/system/process_image.h"

#include "win/system/handles.h"

namespace tessera::win {
namespace {

using GetModuleFileNameExWFunction = DWORD(WINAPI*)(HANDLE, HMODULE, LPWSTR, DWORD);

// PSAPI is loaded on first use and kept for the life of the process.
GetModuleFileNameExWFunction ModuleFileNameFunction() {
    static const GetModuleFileNameExWFunction function = [] {
        const HMODULE psapi = LoadLibraryW(L"PSAPI.dll");
        if (!psapi) return GetModuleFileNameExWFunction{};
        return reinterpret_cast<GetModuleFileNameExWFunction>(
            reinterpret_cast<void*>(GetProcAddress(psapi, "GetModuleFileNameExW")));
    }();
    return function;
}

}  // namespace

// The buffer starts at MAX_PATH and grows, so that a long path is never cut off (a cut
// path would name another file).
std::wstring ProcessImagePath(DWORD processId) {
    const GetModuleFileNameExWFunction function = ModuleFileNameFunction();
    if (!function) return {};
    const UniqueKernelHandle process(
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    if (!process) return {};
    for (DWORD size = MAX_PATH; size <= 32768; size *= 2) {
        std::wstring path(size, L'\0');
        const DWORD length = function(process.get(), nullptr, path.data(), size);
        if (length == 0) return {};
        if (length < size - 1) return path.substr(0, length);
    }
    return {};
}

}  // namespace tessera::win
