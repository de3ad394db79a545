#pragma once
// The progress of one file move or copy: the tool bar's progress bar, and the window's long
// work, which lets the window paint and answer during the transfer and can stop it.
#include <windows.h>

#include <chrono>

#include "ui/controls/progress_bar.h"
#include "ui/long_work.h"

namespace tessera::app {

struct TransferProgress {
    ui::ProgressBar& bar;
    ui::LongWork& work;
    std::chrono::steady_clock::time_point lastStep{};
};

// The system's progress routine for MoveFileWithProgressW and CopyFileExW; data is the
// TransferProgress. Sets the bar to the share transferred (full when the size is
// unknown), lets the window answer at most every 20 ms, and cancels the transfer once the
// long work was asked to stop: the system then leaves the source where it was and removes
// the unfinished copy.
DWORD CALLBACK FileCmdProgress(LARGE_INTEGER totalFileSize, LARGE_INTEGER totalBytesTransferred,
                               LARGE_INTEGER streamSize, LARGE_INTEGER streamBytesTransferred,
                               DWORD streamNumber, DWORD callbackReason, HANDLE sourceFile,
                               HANDLE destinationFile, LPVOID data);

// The bar shown for the life of one transfer: full when the file stays on its drive (such
// a move may report no progress at all), empty otherwise. Hidden again on every way out.
class ScopedFileProgress {
public:
    ScopedFileProgress(ui::ProgressBar& bar, bool sameDrive);
    ScopedFileProgress(const ScopedFileProgress&) = delete;
    ScopedFileProgress& operator=(const ScopedFileProgress&) = delete;
    ~ScopedFileProgress();

private:
    ui::ProgressBar& bar_;
};

}  // namespace tessera::app
