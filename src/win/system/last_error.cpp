/*
 * Turns Win32 error codes into exceptions carrying the code, and into text for the user.
 */
#include "win/system/last_error.h"
#include "core/text/translation.h"

#include <windows.h>

#include <system_error>

namespace tessera::win {

void ThrowLastError(const char* operation) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), operation);
}

std::wstring SystemErrorText(unsigned long code) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text, which LocalFree releases;
    // a length of 0 means the system has no text for the code.
    std::wstring text = length > 0 ? std::wstring(buffer, length) : std::wstring();
    if (buffer) LocalFree(buffer);
    // System messages end with a line break and spaces; trimming them turns "Access is denied."
    // followed by CR LF into "Access is denied.".
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return text.empty() ? Tr(L"エラーコード %1", code) : text;
}

}  // namespace tessera::win
