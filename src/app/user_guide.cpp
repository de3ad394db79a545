#include "app/user_guide.h"

#include <array>

#include "core/file_names.h"
#include "core/text/translation.h"
#include "win/files/file_kind.h"
#include "win/system/program_identity.h"

namespace tessera::app {
namespace {

// The release carries both renderings and both sources; a copy without the renderings
// still has the sources.
constexpr std::array<const wchar_t*, 2> kJapaneseGuide = {L"guide.html", L"guide.ja.md"};
constexpr std::array<const wchar_t*, 2> kEnglishGuide = {L"guide.en.html", L"guide.md"};

// Every language but Japanese reads the English guide.
const std::array<const wchar_t*, 2>& GuideOf(InterfaceLanguage language) {
    return language == InterfaceLanguage::Japanese ? kJapaneseGuide : kEnglishGuide;
}

}  // namespace

std::wstring UserGuideMissing() {
    return Tr(L"ユーザーガイド (%1) が tessera.exe と同じフォルダーにありません。",
              GuideOf(CurrentInterfaceLanguage()).front());
}

std::wstring UserGuideIn(const std::wstring& folder, InterfaceLanguage language) {
    const InterfaceLanguage other = language == InterfaceLanguage::Japanese
                                        ? InterfaceLanguage::English
                                        : InterfaceLanguage::Japanese;
    for (const InterfaceLanguage choice : {language, other}) {
        for (const wchar_t* name : GuideOf(choice)) {
            if (win::IsFile(folder + name)) return folder + name;
        }
    }
    return {};
}

std::wstring UserGuideAddress() {
    return UserGuideIn(FolderWithSeparator(win::ProgramPath()), CurrentInterfaceLanguage());
}

}  // namespace tessera::app
