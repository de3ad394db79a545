#include "app/set/image_gathering.h"

#include <windows.h>

#include <algorithm>

#include "win/files/image_list_files.h"

namespace tessera::app {
namespace {

// A path that names one existing file: gathering it needs no walk through folders.
bool IsPlainFile(const std::wstring& path) {
    if (path.find_first_of(L"*?") != std::wstring::npos) return false;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

// The scan's side: reports the count, lets tests act, and stops once cancelled.
class ImageGathering::StepObserver final : public win::ScanObserver {
public:
    StepObserver(const ImageGathering& owner, ui::BackgroundJob::Context& scan)
        : owner_(owner), scan_(scan) {}
    bool Continue(int found) override {
        if (owner_.onScanStep) owner_.onScanStep(found, scan_);
        scan_.Report(found);
        return !scan_.Cancelled();
    }

private:
    const ImageGathering& owner_;
    ui::BackgroundJob::Context& scan_;
};

ImageGathering::ImageGathering(ui::LongWork& work, Merge merge)
    : work_(work), merge_(std::move(merge)) {
    job_.onProgress = [this](std::int64_t found) {
        if (onProgress) onProgress(static_cast<int>(found));
    };
}

ImageGathering::~ImageGathering() {
    job_.Stop();
}

void ImageGathering::AddPaths(const TMyWStrings& paths) {
    Request request{false, {}};
    for (int i = 0; i < paths.Count(); ++i) request.paths.push_back(paths.At(i));
    Enqueue(std::move(request));
}

void ImageGathering::AddFolderImages(const std::wstring& folder) {
    Enqueue({true, {folder}});
}

void ImageGathering::Enqueue(Request request) {
    queue_.push_back(std::move(request));
    Next();
}

// One request at a time: the next one starts once the one before is merged.
void ImageGathering::Next() {
    if (job_.Running() || mergePending_ || queue_.empty()) return;
    Request request = std::move(queue_.front());
    queue_.pop_front();
    const bool walks =
        request.folderOnly || !std::all_of(request.paths.begin(), request.paths.end(), IsPlainFile);
    if (!walks) {
        Gather(request, nullptr);
        return ScheduleMerge();
    }
    job_.Start(
        [this, request = std::move(request)](ui::BackgroundJob::Context& scan) {
            StepObserver observer(*this, scan);
            Gather(request, &observer);
        },
        [this] { ScanDone(); });
    if (onScanningChanged) onScanningChanged();
}

void ImageGathering::Gather(const Request& request, StepObserver* observer) {
    win::ScanObserver& steps = observer ? *observer : win::UninterruptedScan();
    if (request.folderOnly) {
        win::GatherFolderImages(request.paths.front(), steps, found_);
    } else {
        TMyWStrings paths;
        for (const std::wstring& path : request.paths) paths.Add(path);
        win::GatherImageFiles(paths, steps, found_);
    }
}

void ImageGathering::ScanDone() {
    if (onScanningChanged) onScanningChanged();
    ScheduleMerge();
}

void ImageGathering::ScheduleMerge() {
    mergePending_ = true;
    work_.WhenIdle([this] {
        if (mergePending_) MergeFound(true);
    });
}

void ImageGathering::MergeFound(bool open) {
    mergePending_ = false;
    if (found_.Count() > 0) merge_(found_, open);
    found_.Clear();
    Next();
}

void ImageGathering::Cancel() {
    queue_.clear();
    if (!job_.Running()) return;
    job_.Stop();
    if (onScanningChanged) onScanningChanged();
    ScheduleMerge();
}

void ImageGathering::Stop() {
    queue_.clear();
    const bool scanning = job_.Running();
    job_.Stop();
    if (scanning && onScanningChanged) onScanningChanged();
    if (scanning || mergePending_) MergeFound(false);
}

}  // namespace tessera::app
