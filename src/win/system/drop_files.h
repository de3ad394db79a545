#pragma once
// TMyDropFiles: the names of files and folders dropped on a window, in the order the shell
// gives them. The window stops accepting drops while the names are read, the drop is
// finished, and acceptance is switched on again.
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

namespace tessera::win {

class TMyDropFiles {
public:
    TMyDropFiles(HWND window, HDROP drop);
    const std::vector<std::wstring>& Names() const { return names_; }

private:
    std::vector<std::wstring> names_;
};

}  // namespace tessera::win
