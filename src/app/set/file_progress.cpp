#include "app/set/file_progress.h"

#include "win/system/message_pump.h"

namespace tessera::app {

// Nothing may escape into the system's copy routine: a failure while handling the
// messages leaves the transfer running and the bar as it is.
DWORD CALLBACK FileCmdProgress(LARGE_INTEGER totalFileSize, LARGE_INTEGER totalBytesTransferred,
                               LARGE_INTEGER, LARGE_INTEGER, DWORD, DWORD, HANDLE, HANDLE,
                               LPVOID data) {
    auto* bar = static_cast<ui::ProgressBar*>(data);
    try {
        if (bar) {
            const ui::ProgressRange range = bar->Range();
            const long long total = totalFileSize.QuadPart;
            const long long done = totalBytesTransferred.QuadPart;
            const long double share =
                total > 0 ? static_cast<long double>(done) / static_cast<long double>(total) : 1.0L;
            bar->SetPosition(total > 0 ? static_cast<int>(share * 100) : range.maximum);
        }
        win::SystemMessagePump().ProcessMessages();
    } catch (...) {
    }
    return PROGRESS_CONTINUE;
}

ScopedFileProgress::ScopedFileProgress(ui::ProgressBar& bar, bool sameDrive) : bar_(bar) {
    const ui::ProgressRange range = bar_.Range();
    bar_.SetPosition(sameDrive ? range.maximum : range.minimum);
    bar_.SetVisible(true);
    UpdateWindow(bar_.Handle());
}

ScopedFileProgress::~ScopedFileProgress() {
    bar_.SetVisible(false);
}

}  // namespace tessera::app
