#include "win/system/shortcut_link.h"

#include <windows.h>

#include <shlobj.h>

#include "win/system/com_object.h"

namespace tessera::win {

// Resolving may search for a target that has moved; SLR_ANY_MATCH lets the shell settle
// for its best guess. GetPath asks for the UNC form first (SLGP_UNCPRIORITY).
std::optional<std::wstring> ShortcutTarget(const std::wstring& path) {
    const auto link = CreateComObject<IShellLinkW>(CLSID_ShellLink, IID_IShellLinkW);
    const auto file = QueryComInterface<IPersistFile>(link.get(), IID_IPersistFile);
    if (!file || FAILED(file.get()->Load(path.c_str(), 0))) return std::nullopt;
    link.get()->Resolve(nullptr, SLR_ANY_MATCH);
    wchar_t target[MAX_PATH] = {};
    link.get()->GetPath(target, MAX_PATH, nullptr, SLGP_UNCPRIORITY);
    return std::wstring(target);
}

}  // namespace tessera::win
