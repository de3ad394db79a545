/*
 * Reads the names of a shell drop into TMyDropFiles, with DropScope guarding the drop from
 * construction to destruction so that DragFinish and renewed acceptance happen even when reading a
 * name throws.
 */
#include "win/system/drop_files.h"

namespace tessera::win {
namespace {

// Finishes the drop and accepts drops again, also when reading a name failed.
class DropScope {
public:
    DropScope(HWND window, HDROP drop) : window_(window), drop_(drop) {
        DragAcceptFiles(window_, FALSE);
    }
    DropScope(const DropScope&) = delete;
    DropScope& operator=(const DropScope&) = delete;
    ~DropScope() {
        DragFinish(drop_);
        DragAcceptFiles(window_, TRUE);
    }

private:
    HWND window_;
    HDROP drop_;
};

}  // namespace

TMyDropFiles::TMyDropFiles(HWND window, HDROP drop) {
    const DropScope scope(window, drop);
    // The index 0xFFFFFFFF asks for the number of dropped names instead of one name.
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    names_.reserve(count);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        // The reported length excludes the terminator, so one more character is allocated and
        // passed; resize then trims to the copied length, and an empty result is skipped.
        std::wstring name(static_cast<std::size_t>(length) + 1, L'\0');
        name.resize(DragQueryFileW(drop, i, name.data(), length + 1));
        if (!name.empty()) names_.push_back(std::move(name));
    }
}

}  // namespace tessera::win
