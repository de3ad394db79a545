#pragma once
// Gathering image files into the selection page's list. Requests are served in the order
// they came: one that names only existing files is gathered at once; one that walks
// folders runs on a thread of its own while the page shows how many files it has found,
// and can be cancelled. What was gathered is merged when the window's thread is idle, so
// that no command waiting in a message loop finds its list changed under it.
//
// A scan that is cancelled, or stopped because the window closes or the session ends,
// merges the files it found before it stopped: a prefix, in path order, of what the whole
// scan would have found. Requests still waiting behind it are dropped.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/my_wstrings.h"
#include "ui/background_job.h"
#include "ui/long_work.h"

namespace tessera::app {

class ImageGathering {
public:
    // Merges gathered files into the list; `open` opens the new current image.
    using Merge = std::function<void(const TMyWStrings& found, bool open)>;

    ImageGathering(ui::LongWork& work, Merge merge);
    ImageGathering(const ImageGathering&) = delete;
    ImageGathering& operator=(const ImageGathering&) = delete;
    ~ImageGathering();

    // Path specifications: files, folders with their subfolders, drives, patterns.
    void AddPaths(const TMyWStrings& paths);
    // The images directly inside one folder.
    void AddFolderImages(const std::wstring& folder);

    bool Scanning() const { return job_.Running(); }
    // Nothing scanned, waiting or still to merge.
    bool Done() const { return !Scanning() && !mergePending_ && queue_.empty(); }
    // The user's cancel: the scan stops, what it found is merged, waiting requests go.
    void Cancel();
    // The window closes or the session ends: as Cancel, but merged at once and not opened.
    void Stop();

    // The number of files found so far, while a scan runs.
    std::function<void(int found)> onProgress;
    // A scan started or ended.
    std::function<void()> onScanningChanged;
    // Runs on the scan's thread after every directory entry and folder (tests pause the
    // scan here to act meanwhile).
    std::function<void(int found, const ui::BackgroundJob::Context& scan)> onScanStep;

private:
    struct Request {
        bool folderOnly;
        std::vector<std::wstring> paths;
    };
    class StepObserver;

    void Enqueue(Request request);
    void Next();
    void Gather(const Request& request, StepObserver* observer);
    void ScanDone();
    void ScheduleMerge();
    void MergeFound(bool open);

    ui::LongWork& work_;
    Merge merge_;
    std::deque<Request> queue_;
    TMyWStrings found_;  // written by the scan's thread until it has ended
    bool mergePending_ = false;
    ui::BackgroundJob job_;
};

}  // namespace tessera::app
