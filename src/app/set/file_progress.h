#pragma once
// The progress of one file move or copy on the tool bar's progress bar.
#include <windows.h>

#include "ui/controls/progress_bar.h"

namespace tessera::app {

// The system's progress routine for MoveFileWithProgressW and CopyFileExW; data is the
// ui::ProgressBar. Sets the bar to the share transferred (full when the size is unknown),
// lets pending messages be handled, and always continues.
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
