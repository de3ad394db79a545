#pragma once
// Gathering image files for the image list: path specifications, one path, one folder
// without its subfolders. Only files with the extension of a readable image format (any
// case) are ever gathered. The gathering functions touch no list and may run on any
// thread; the Add functions merge what they gathered into the list.
#include <string>

#include "core/image_list.h"
#include "win/files/my_file_strings.h"

namespace tessera::win {

struct Gathered {
    bool complete = true;  // false: the observer stopped the scan
    // The first file a list could not take (the caller tells it), else Inserted.
    Insertion insertion = Insertion::Inserted;
};

// Appends the image files the path specifications name, in the order a scan finds them;
// when the observer stops the scan, what was found so far is appended.
Gathered GatherImageFiles(const TMyWStrings& paths, ScanObserver& observer, TMyWStrings& found);
// The same for one path specification (any file it names, then the image filter).
Gathered GatherPathImages(const std::wstring& path, ScanObserver& observer, TMyWStrings& found);
// The image files directly inside one folder, without its subfolders.
Gathered GatherFolderImages(const std::wstring& folder, ScanObserver& observer, TMyWStrings& found);

// Gathers and merges; false when nothing was found.
bool AddFiles(ImageList& list, const TMyWStrings& paths,
              ScanObserver& observer = UninterruptedScan());
bool AddPath(ImageList& list, const std::wstring& path,
             ScanObserver& observer = UninterruptedScan());
bool AddFolderImages(ImageList& list, const std::wstring& folder,
                     ScanObserver& observer = UninterruptedScan());

}  // namespace tessera::win
