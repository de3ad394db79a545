/*
 * Turns a CSIDL number into a folder path: the shell's item list, freed by CoTaskMemFree on every
 * return, becomes a file system path with a trailing backslash.
 */
#include "win/system/special_folders.h"

#include <windows.h>

#include <shlobj.h>

#include <memory>

namespace tessera::win {
namespace {

struct PidlDeleter {
    void operator()(ITEMIDLIST* pidl) const { CoTaskMemFree(pidl); }
};

}  // namespace

std::wstring SpecialFolderPath(int csidl) {
    ITEMIDLIST* found = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &found)) || !found) return {};
    const std::unique_ptr<ITEMIDLIST, PidlDeleter> pidl(found);
    wchar_t path[MAX_PATH] = {};
    if (!SHGetPathFromIDListW(pidl.get(), path) || !*path) return {};
    std::wstring folder(path);
    if (folder.back() != L'\\') folder += L'\\';
    return folder;
}

std::wstring PicturesFolder() {
    return SpecialFolderPath(CSIDL_MYPICTURES);
}

}  // namespace tessera::win
