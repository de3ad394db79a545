#pragma once
// Starting a program through the shell, behind a seam: the default calls ShellExecuteExW,
// tests install a starter that records what would have been started.
#include <string>

#include "win/system/seam.h"

namespace tessera::win {

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    virtual void Start(const std::wstring& path) = 0;
};

// Starts the file (a program, a shortcut, a batch file) as the shell would on a double
// click; a failure is not reported.
void StartProgram(const std::wstring& path);

// Installs an implementation for its lifetime and restores the previous one.
using ScopedProgramStarter = Seam<ProgramStarter>::Scope;

}  // namespace tessera::win
