#pragma once
// The progress of one file move or copy, on the thread that runs it.
#include <windows.h>

namespace tessera::app {

// Hears the share of a transfer and says whether to stop it.
class TransferObserver {
public:
    virtual void Transferred(int percent) = 0;
    virtual bool TransferCancelled() const = 0;

protected:
    ~TransferObserver() = default;
};

// The system's progress routine for MoveFileWithProgressW and CopyFileExW; data is the
// TransferObserver. Reports the share transferred in percent (all of it when the size is
// unknown) and cancels the transfer once the observer says so: the system then leaves the
// source where it was and removes the unfinished copy.
DWORD CALLBACK FileCmdProgress(LARGE_INTEGER totalFileSize, LARGE_INTEGER totalBytesTransferred,
                               LARGE_INTEGER streamSize, LARGE_INTEGER streamBytesTransferred,
                               DWORD streamNumber, DWORD callbackReason, HANDLE sourceFile,
                               HANDLE destinationFile, LPVOID data);

}  // namespace tessera::app
