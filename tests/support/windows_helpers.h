#pragma once
// Small helpers of the tests that drive windows and files under Wine.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "win/system/handles.h"

namespace tessera::testing {

// A folder of its own under the temporary folder, removed with its files afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::wstring& Path() const { return path_; }
    std::wstring File(const std::wstring& name) const { return path_ + L"\\" + name; }

private:
    std::wstring path_;
};

std::string ReadFileBytes(const std::wstring& path);
void WriteFileBytes(const std::wstring& path, const std::string& bytes);
// This test program's own file.
std::wstring ThisProgram();
// A file in the folder of the test program (pictures the tests leave to look at).
std::wstring BesideTheProgram(const std::wstring& name);
// Handles the messages waiting in this thread's queue.
void PumpMessages();
// Handles this thread's messages as they come until `done` says so; false when a minute
// went by first.
bool PumpUntil(const std::function<bool()>& done);
Rect WindowRect(HWND window);
// The window's class name and its text (a control's caption).
std::wstring WindowClassOf(HWND window);
std::wstring WindowTextOf(HWND window);
// A visible top-level window for the controls under test to sit on.
win::UniqueWindow CreateTestFrame(const Rect& bounds);
// Posts WM_DROPFILES to a window as the shell does: a DROPFILES block with the names.
void DropFiles(HWND window, const std::vector<std::wstring>& names);

}  // namespace tessera::testing
