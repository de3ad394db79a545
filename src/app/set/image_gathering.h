#pragma once
// Gathering image files into the selection page's list. Requests are served in the order
// they came: one that names only existing files is gathered at once; one that walks
// folders runs on a thread of its own while the page shows how many files it has found,
// and can be cancelled. What was gathered is merged when the window's thread is idle, so
// that no command waiting in a message loop finds its list changed under it; a long merge
// goes a slice at a time and holds the list meanwhile, so that the window keeps answering.
//
// A scan that is cancelled, or stopped because the window closes or the session ends,
// merges the files it found before it stopped: a prefix, in path order, of what the whole
// scan would have found. Requests still waiting behind it are dropped.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/image_list.h"
#include "core/image_list_merge.h"
#include "core/my_wstrings.h"
#include "ui/long_work.h"
#include "ui/message_only_window.h"
#include "ui/task_runner.h"
#include "win/files/my_file_strings.h"

namespace tessera::app {

class ImageGathering {
public:
    ImageGathering(ui::LongWork& work, ImageList& images);
    ImageGathering(const ImageGathering&) = delete;
    ImageGathering& operator=(const ImageGathering&) = delete;
    ~ImageGathering();

    // Path specifications: files, folders with their subfolders, drives, patterns.
    void AddPaths(const TMyWStrings& paths);
    // The images directly inside one folder.
    void AddFolderImages(const std::wstring& folder);

    bool Scanning() const { return runner_.Running(); }
    bool Merging() const { return merge_ != nullptr; }
    // Nothing scanned, waiting or still to merge.
    bool Done() const { return !Scanning() && !found_ && queue_.empty(); }
    // The user's cancel: the scan stops, what it found is merged, waiting requests go.
    void Cancel();
    // The window closes or the session ends: as Cancel, but merged at once and not opened.
    void Stop();

    // The number of files found so far, while a scan runs.
    std::function<void(int found)> onProgress;
    // A scan started or ended.
    std::function<void()> onScanningChanged;
    // A merge ended, with the first file that the lists could not take (else Inserted).
    std::function<void(Insertion outcome)> onMerged;
    // Runs on the scan's thread after every directory entry and folder (tests pause the
    // scan here to act meanwhile).
    std::function<void(int found, const ui::TaskContext& scan)> onScanStep;

private:
    struct Request {
        bool folderOnly;
        std::vector<std::wstring> paths;
    };
    // What one request gathered. A scan fills it on its thread, and the window's thread
    // reads it once the scan has ended: after its completion, or after a stop, when what
    // the scan found so far still has to be merged.
    struct Found {
        std::vector<std::wstring> files;
        std::vector<std::wstring> keys;  // MergeKeys of the files, or none
        Insertion insertion = Insertion::Inserted;
    };
    class StepObserver;

    void Enqueue(Request request);
    void Next();
    static void Gather(const Request& request, win::ScanObserver& steps, Found& found);
    void ScanEnded();
    void MergeWhenIdle();
    void StartMerge();
    void MergeSlice();
    void EndMerge(bool open);

    ui::LongWork& work_;
    ImageList& images_;
    std::deque<Request> queue_;
    std::shared_ptr<Found> scanning_;
    std::shared_ptr<Found> found_;  // ended, waiting for its merge or being merged
    std::unique_ptr<ImageListMerge> merge_;
    std::optional<ui::LongWork::Operation> holding_;
    ui::MessageOnlyWindow slices_;
    ui::TaskRunner runner_;
};

}  // namespace tessera::app
