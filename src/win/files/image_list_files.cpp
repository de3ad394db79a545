/*
 * Collects image files by scanning path specifications, one path or one folder, then filtering
 * them by readable extensions. The Gather functions fill a separate list, and the Add functions
 * merge it into an ImageList. Single paths and folders use two passes: the first finds names, and
 * the second rescans those names through GatherImageFiles with the extension filter.
 */
#include "win/files/image_list_files.h"

#include <windows.h>

#include "win/imaging/image_formats.h"
#include "win/system/handles.h"

namespace tessera::win {
namespace {

// The second pass over what a first pass found: stopped when the first pass was.
Gathered SecondPass(const TMyWStrings& names, Gathered first, ScanObserver& observer,
                    TMyWStrings& found) {
    // After a stopped first pass, UninterruptedScan guarantees every name found so far still gets
    // filtered.
    const Gathered second =
        GatherImageFiles(names, first.complete ? observer : UninterruptedScan(), found);
    // FirstFailure combines both passes' insertion outcomes, and the result is complete only if
    // both passes were.
    return {first.complete && second.complete, FirstFailure(first.insertion, second.insertion)};
}

}  // namespace

Gathered GatherImageFiles(const TMyWStrings& paths, ScanObserver& observer, TMyWStrings& found) {
    TMyFileStrings work(observer);
    for (const std::wstring& extension : ReadableImageExtensions()) work.AddExtension(extension);
    const bool complete = work.ScanList(paths);
    // Whatever was found is appended even when the scan was stopped.
    return {complete, FirstFailure(work.Outcome(), found.AddStrings(work))};
}

// The files a stopped first pass found are still checked, whatever the observer says now.
Gathered GatherPathImages(const std::wstring& path, ScanObserver& observer, TMyWStrings& found) {
    TMyFileStrings work(observer);
    // An empty path scans nothing and counts as complete.
    const bool complete = path.empty() || work.ScanPath(path);
    return SecondPass(work, {complete, work.Outcome()}, observer, found);
}

// The names found are scanned again, which applies the image filter; after a stop, the
// names found so far still are.
Gathered GatherFolderImages(const std::wstring& folder, ScanObserver& observer,
                            TMyWStrings& found) {
    // An empty folder yields the default result: complete, with Inserted.
    if (folder.empty()) return {};
    const std::wstring base = folder.back() == L'\\' ? folder : folder + L'\\';
    TMyWStrings names;
    WIN32_FIND_DATAW data;
    UniqueFind find(FindFirstFileExW((base + L"*").c_str(), FindExInfoBasic, &data,
                                     FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
    Gathered first;
    if (find) {
        do {
            // Subfolders are skipped, but they still count as entries for the observer check
            // below.
            if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
                first.insertion = FirstFailure(first.insertion,
                                               names.Insert(names.Count(), base + data.cFileName));
            }
            // The observer is asked after every entry. False ends the listing, and the names so
            // far still get their second pass.
            first.complete = observer.Continue(names.Count());
        } while (first.complete && FindNextFileW(find.get(), &data));
    }
    return SecondPass(names, first, observer, found);
}

namespace {

template <typename Gather, typename Input>
bool GatherAndMerge(ImageList& list, const Input& input, ScanObserver& observer, Gather gather) {
    TMyWStrings found;
    // The Gathered result is dropped. The return value is Merge's answer for what was found.
    gather(input, observer, found);
    return list.Merge(found);
}

}  // namespace

bool AddFiles(ImageList& list, const TMyWStrings& paths, ScanObserver& observer) {
    return GatherAndMerge(list, paths, observer, GatherImageFiles);
}

bool AddPath(ImageList& list, const std::wstring& path, ScanObserver& observer) {
    return GatherAndMerge(list, path, observer, GatherPathImages);
}

bool AddFolderImages(ImageList& list, const std::wstring& folder, ScanObserver& observer) {
    return GatherAndMerge(list, folder, observer, GatherFolderImages);
}

}  // namespace tessera::win
