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
    ITEMIDLIST* raw = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &raw)) || !raw) return {};
    const std::unique_ptr<ITEMIDLIST, PidlDeleter> pidl(raw);
    wchar_t path[MAX_PATH] = {};
    if (!SHGetPathFromIDListW(pidl.get(), path) || path[0] == L'\0') return {};
    std::wstring folder = path;
    if (folder.back() != L'\\') folder += L'\\';
    return folder;
}

std::wstring PictureFolder() {
    return SpecialFolderPath(CSIDL_MYPICTURES);
}

std::wstring DocumentFolder() {
    return SpecialFolderPath(CSIDL_PERSONAL);
}

}  // namespace tessera::win
