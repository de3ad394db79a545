#include "app/set/file_progress.h"

namespace tessera::app {
namespace {

constexpr auto kStepInterval = std::chrono::milliseconds(20);

}  // namespace

// Nothing may escape into the system's copy routine: a failure while handling the
// messages leaves the transfer running and the bar as it is.
DWORD CALLBACK FileCmdProgress(LARGE_INTEGER totalFileSize, LARGE_INTEGER totalBytesTransferred,
                               LARGE_INTEGER, LARGE_INTEGER, DWORD, DWORD, HANDLE, HANDLE,
                               LPVOID data) {
    auto* progress = static_cast<TransferProgress*>(data);
    if (!progress) return PROGRESS_CONTINUE;
    try {
        ui::ProgressBar& bar = progress->bar;
        const long long total = totalFileSize.QuadPart;
        const long long done = totalBytesTransferred.QuadPart;
        const long double share =
            total > 0 ? static_cast<long double>(done) / static_cast<long double>(total) : 1.0L;
        bar.SetPosition(total > 0 ? static_cast<int>(share * 100) : bar.Range().maximum);
        const auto now = std::chrono::steady_clock::now();
        if (now - progress->lastStep >= kStepInterval) {
            progress->lastStep = now;
            progress->work.Step();
        }
    } catch (...) {
    }
    return progress->work.CancelRequested() ? PROGRESS_CANCEL : PROGRESS_CONTINUE;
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
