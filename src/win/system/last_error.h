#pragma once
// Failures of the platform that the caller cannot handle (out of resources) become
// exceptions carrying GetLastError; the UI dispatch shows them in a message box.
#include <string>

namespace tessera::win {

[[noreturn]] void ThrowLastError(const char* operation);

// The system's own text for an error code, in the user's language, without the line break
// it ends with; the code in figures when the system has none.
std::wstring SystemErrorText(unsigned long code);

}  // namespace tessera::win
