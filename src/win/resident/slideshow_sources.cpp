/*
 * Builds the slideshow's picture pool by reading each source as it is at call time: a folder is
 * scanned for its images, a file is read as a list of paths, and anything else is recorded as
 * missing. The cancel flag is checked inside the folder scan through CancelledScan and again after
 * each source; on cancel, an empty pool marked cancelled is returned. The per-source lists are
 * joined into the pool by JoinPool.
 */
#include "win/resident/slideshow_sources.h"

#include "core/my_wstrings.h"
#include "core/slideshow/slideshow_pool.h"
#include "win/files/file_kind.h"
#include "win/files/image_list_files.h"
#include "win/text/text_file.h"

namespace tessera::win {
namespace {

class CancelledScan final : public ScanObserver {
public:
    explicit CancelledScan(const std::atomic<bool>& cancel) : cancel_(cancel) {}
    bool Continue(int) override { return !cancel_; }

private:
    const std::atomic<bool>& cancel_;
};

// One path a line, as the selection page writes its list; blank lines say nothing.
std::vector<std::wstring> ReadList(const std::wstring& path) {
    TextEncoding encoding = teAuto;
    TMyWStrings lines;
    lines.SetText(ReadTextFile(path, encoding));
    std::vector<std::wstring> paths;
    for (int i = 0; i < lines.Count(); ++i) {
        // Empty lines are dropped, so a trailing newline adds no path.
        if (std::wstring line = lines.Get(i); !line.empty()) paths.push_back(std::move(line));
    }
    return paths;
}

std::vector<std::wstring> ReadFolder(const std::wstring& folder, ScanObserver& observer) {
    TMyWStrings found;
    GatherPathImages(folder, observer, found);
    std::vector<std::wstring> paths;
    paths.reserve(static_cast<std::size_t>(found.Count()));
    for (int i = 0; i < found.Count(); ++i) paths.push_back(found.Get(i));
    return paths;
}

}  // namespace

GatheredPool GatherSlideshowPool(const std::vector<std::wstring>& sources,
                                 const std::wstring& listFile, const std::atomic<bool>& cancel) {
    GatheredPool pool;
    CancelledScan observer(cancel);
    std::vector<GatheredSource> gathered;
    // When listFile stands in for empty sources, its absence is not reported, because the missing
    // check tests `sources`, not `named`.
    const std::vector<std::wstring> named =
        sources.empty() ? std::vector<std::wstring>{listFile} : sources;
    for (const std::wstring& source : named) {
        if (IsFolder(source)) {
            gathered.push_back({ReadFolder(source, observer), true});
        } else if (IsFile(source)) {
            gathered.push_back({ReadList(source), false});
        } else if (!sources.empty()) {
            pool.missing.push_back(source);  // the page's list may not be written yet
        }
        if (cancel) return {.cancelled = true};
    }
    pool.pictures = JoinPool(std::move(gathered));
    return pool;
}

}  // namespace tessera::win
