#include "app/set/file_progress.h"

namespace tessera::app {

// Nothing may escape into the system's copy routine: a failure to report leaves the
// transfer running.
DWORD CALLBACK FileCmdProgress(LARGE_INTEGER totalFileSize, LARGE_INTEGER totalBytesTransferred,
                               LARGE_INTEGER, LARGE_INTEGER, DWORD, DWORD, HANDLE, HANDLE,
                               LPVOID data) {
    auto* observer = static_cast<TransferObserver*>(data);
    if (!observer) return PROGRESS_CONTINUE;
    try {
        const long long total = totalFileSize.QuadPart;
        const long long done = totalBytesTransferred.QuadPart;
        const long double share =
            total > 0 ? static_cast<long double>(done) / static_cast<long double>(total) : 1.0L;
        observer->Transferred(static_cast<int>(share * 100));
    } catch (...) {
    }
    return observer->TransferCancelled() ? PROGRESS_CANCEL : PROGRESS_CONTINUE;
}

}  // namespace tessera::app
