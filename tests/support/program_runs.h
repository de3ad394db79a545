#pragma once
// Running the built programs from a test as a user or a script would: started as their
// own processes, with the console output captured.
#include <windows.h>

#include <string>

#include "support/windows_helpers.h"
#include "win/system/handles.h"

namespace tessera::testing {

struct ProgramRun {
    DWORD exitCode = 0;  // 0xDEAD: the program could not be started
    std::wstring out;    // standard output, read as UTF-8
    std::wstring error;  // standard error, read as UTF-8
};

// A program of the build tree from its folder below the build root ("src\cli\tessera-cli.exe");
// the tests sit in "tests", beside "src".
std::wstring BuiltProgram(const std::wstring& relativePath);

// Starts `program` with `arguments` in `folder` (empty: this process's folder) without a
// console; an empty handle when it cannot be started. Output goes to the files given, or
// nowhere. A console would need a console host process, and the host of a program that is
// terminated outlives it under Wine, keeping this process's output pipe open.
win::UniqueKernelHandle StartProgram(const std::wstring& program, const std::wstring& arguments,
                                     const std::wstring& folder = L"", HANDLE out = nullptr,
                                     HANDLE error = nullptr);

// Text for failure messages.
std::string Utf8(const std::wstring& text);

// Runs `program` to its end (at most a minute) with its output captured.
ProgramRun RunProgram(const std::wstring& program, const std::wstring& arguments);

}  // namespace tessera::testing
