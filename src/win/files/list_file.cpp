/*
 * Stores and restores the image list in a ".list" file named after the executable. Holding Shift
 * and Ctrl together skips both the restore and the store.
 */
#include "win/files/list_file.h"

#include <windows.h>

#include "core/file_names.h"
#include "win/files/file_kind.h"
#include "win/system/keys.h"
#include "win/system/program_identity.h"

namespace tessera::win {
namespace {

bool SkipStoredState() {
    // Both keys must be down together.
    return KeysDown({VK_SHIFT, VK_CONTROL});
}

}  // namespace

std::wstring ListFileName() {
    return ChangeFileExtension(ProgramPath(), L".list");
}

std::optional<Insertion> RestoreListFile(TMyWStrings& list, const std::wstring& path) {
    // A missing file or held keys leave the list untouched and return nullopt.
    if (!IsFile(path) || SkipStoredState()) return std::nullopt;
    return list.LoadFromFile(path);
}

StoreResult StoreListFile(TMyWStrings& list, const std::wstring& path) {
    if (SkipStoredState()) return StoreResult::Skipped;
    return list.SaveToFile(path) ? StoreResult::Stored : StoreResult::Failed;
}

}  // namespace tessera::win
