/*
 * Runs the common dialogs for real: the platform runner calls the system functions, and
 * CurrentDialogRunner returns it unless a seam scope has installed another runner.
 */
#include "win/dialogs/dialog_seam.h"

#include <memory>

namespace tessera::win {
namespace {

// Frees the item list that SHBrowseForFolderW returns.
struct PidlDeleter {
    void operator()(ITEMIDLIST* pidl) const { CoTaskMemFree(pidl); }
};

class PlatformDialogs : public DialogRunner {
public:
    bool RunOpen(OPENFILENAMEW& record) override { return GetOpenFileNameW(&record) != FALSE; }
    bool RunSave(OPENFILENAMEW& record) override { return GetSaveFileNameW(&record) != FALSE; }
    std::optional<std::wstring> RunFolder(BROWSEINFOW& record) override {
        // The item list is freed on every return path, including when no path can be got from it.
        std::unique_ptr<ITEMIDLIST, PidlDeleter> chosen(SHBrowseForFolderW(&record));
        if (!chosen) return std::nullopt;
        wchar_t path[MAX_PATH] = {};
        // A chosen item that has no file-system path gives nothing, the same as a cancel.
        if (!SHGetPathFromIDListW(chosen.get(), path)) return std::nullopt;
        return std::wstring(path);
    }
    bool RunColor(CHOOSECOLORW& record) override { return ChooseColorW(&record) != FALSE; }
};

}  // namespace

DialogRunner& CurrentDialogRunner() {
    // A function-local static is built on first use and serves as the fallback when no scope is
    // active.
    static PlatformDialogs platform;
    return Seam<DialogRunner>::Current(platform);
}

}  // namespace tessera::win
