#pragma once
// Window classes of the program's module, registered at their first use.
#include <windows.h>

namespace tessera::win {

// Registers the class with this procedure unless it is registered already.
void EnsureWindowClass(const wchar_t* name, WNDPROC procedure);

}  // namespace tessera::win
