#include "app/set/image_gathering.h"

#include <windows.h>

#include <algorithm>
#include <chrono>

#include "win/files/file_kind.h"
#include "win/files/image_list_files.h"

namespace tessera::app {
namespace {

constexpr UINT kNextSlice = WM_APP + 1;
// How long one slice of a merge keeps the window's thread.
constexpr auto kSlice = std::chrono::milliseconds(15);

// A path that names one existing file: gathering it needs no walk through folders.
bool IsPlainFile(const std::wstring& path) {
    if (path.find_first_of(L"*?") != std::wstring::npos) return false;
    return win::IsFile(path);
}

}  // namespace

// The scan's side: reports the count, lets tests act, and stops once cancelled.
class ImageGathering::StepObserver final : public win::ScanObserver {
public:
    using Hook = std::function<void(int found, const ui::TaskContext& scan)>;
    StepObserver(const Hook& hook, ui::TaskContext& scan) : hook_(hook), scan_(scan) {}
    bool Continue(int found) override {
        if (hook_) hook_(found, scan_);
        scan_.Report(found);
        return !scan_.Cancelled();
    }

private:
    const Hook& hook_;
    ui::TaskContext& scan_;
};

ImageGathering::ImageGathering(ui::LongWork& work, ImageList& images)
    : work_(work), images_(images), slices_([this](UINT message, WPARAM, LPARAM) {
          if (message == kNextSlice && merge_) MergeSlice();
      }) {
    runner_.onProgress = [this](std::int64_t found) {
        if (onProgress) onProgress(static_cast<int>(found));
    };
}

ImageGathering::~ImageGathering() {
    runner_.Stop();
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

// One request at a time: the next one starts once the one before is merged. The scan
// takes its request and the list it fills; the keys of the merge are made there too,
// unless the scan was stopped and the window waits for it.
void ImageGathering::Next() {
    if (runner_.Running() || found_ || queue_.empty()) return;
    Request request = std::move(queue_.front());
    queue_.pop_front();
    auto found = std::make_shared<Found>();
    const bool walks =
        request.folderOnly || !std::all_of(request.paths.begin(), request.paths.end(), IsPlainFile);
    if (!walks) {
        Gather(request, win::UninterruptedScan(), *found);
        found_ = std::move(found);
        return MergeWhenIdle();
    }
    runner_.Start(
        [request = std::move(request), found, hook = onScanStep](ui::TaskContext& scan) {
            StepObserver observer(hook, scan);
            Gather(request, observer, *found);
            if (!scan.Cancelled()) found->keys = MergeKeys(found->files);
        },
        [this](ui::TaskResult<void> result) {
            ScanEnded();
            result.Get();
        });
    scanning_ = std::move(found);
    if (onScanningChanged) onScanningChanged();
}

void ImageGathering::Gather(const Request& request, win::ScanObserver& steps, Found& found) {
    TMyWStrings files;
    win::Gathered gathered;
    if (request.folderOnly) {
        gathered = win::GatherFolderImages(request.paths.front(), steps, files);
    } else {
        TMyWStrings paths;
        for (const std::wstring& path : request.paths) paths.Add(path);
        gathered = win::GatherImageFiles(paths, steps, files);
    }
    found.insertion = gathered.insertion;
    found.files.reserve(static_cast<std::size_t>(files.Count()));
    for (int i = 0; i < files.Count(); ++i) found.files.push_back(files.At(i));
}

void ImageGathering::ScanEnded() {
    found_ = std::move(scanning_);
    if (onScanningChanged) onScanningChanged();
    MergeWhenIdle();
}

void ImageGathering::MergeWhenIdle() {
    work_.WhenIdle([this] {
        if (found_ && !merge_) StartMerge();
    });
}

// A merge that is done within its first slice leaves the busy state alone; a longer one
// holds the list (ui/long_work.h) until its last slice.
void ImageGathering::StartMerge() {
    merge_ = std::make_unique<ImageListMerge>(images_, std::move(found_->files),
                                              std::move(found_->keys));
    if (merge_->Continue(ImageListMerge::Clock::now() + kSlice)) return EndMerge(true);
    holding_ = work_.Begin();
    slices_.Post(kNextSlice);
}

void ImageGathering::MergeSlice() {
    if (!merge_->Continue(ImageListMerge::Clock::now() + kSlice)) {
        slices_.Post(kNextSlice);
        return;
    }
    EndMerge(true);
}

void ImageGathering::EndMerge(bool open) {
    const Insertion outcome = FirstFailure(found_->insertion, merge_->Outcome());
    const bool merged = merge_->Gathered();
    merge_.reset();
    found_.reset();
    holding_.reset();
    if (merged && open) images_.OpenFocusRow();
    if (onMerged) onMerged(outcome);
    Next();
}

void ImageGathering::Cancel() {
    queue_.clear();
    if (!runner_.Running()) return;
    runner_.Stop();
    ScanEnded();
}

void ImageGathering::Stop() {
    queue_.clear();
    if (runner_.Running()) {
        runner_.Stop();
        found_ = std::move(scanning_);
        if (onScanningChanged) onScanningChanged();
    }
    if (!found_) return;
    if (!merge_)
        merge_ = std::make_unique<ImageListMerge>(images_, std::move(found_->files),
                                                  std::move(found_->keys));
    merge_->Finish();
    EndMerge(false);
}

}  // namespace tessera::app
