#include "app/user_guide.h"

#include "core/file_names.h"
#include "win/files/file_kind.h"
#include "win/system/program_identity.h"

namespace tessera::app {
namespace {

// The release carries all three; a copy without the rendering still has its source.
constexpr const wchar_t* kGuideFiles[] = {L"guide.html", L"guide.ja.md", L"guide.md"};

}  // namespace

std::wstring UserGuideIn(const std::wstring& folder) {
    for (const wchar_t* name : kGuideFiles) {
        if (win::IsFile(folder + name)) return folder + name;
    }
    return {};
}

std::wstring UserGuideAddress() {
    return UserGuideIn(FolderWithSeparator(win::ProgramPath()));
}

}  // namespace tessera::app
