#pragma once
// Starting a program through the shell, behind a seam: the default calls ShellExecuteExW,
// tests install a starter that records what would have been started.
#include <string>

namespace tessera::win {

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    virtual void Start(const std::wstring& path) = 0;
};

// Starts the file (a program, a shortcut, a batch file) as the shell would on a double
// click; a failure is not reported.
void StartProgram(const std::wstring& path);

// Installs a starter for its lifetime and restores the previous one.
class ScopedProgramStarter {
public:
    explicit ScopedProgramStarter(ProgramStarter& starter);
    ScopedProgramStarter(const ScopedProgramStarter&) = delete;
    ScopedProgramStarter& operator=(const ScopedProgramStarter&) = delete;
    ~ScopedProgramStarter();

private:
    ProgramStarter* previous_;
};

}  // namespace tessera::win
