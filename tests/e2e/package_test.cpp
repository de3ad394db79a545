// The release zip as a user gets it: unpacked (by the fixture Package.Unpack) into a folder
// whose name is Japanese and holds a space, both programs started from there, tessera.exe
// closed as a user closes it.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/program_runs.h"
#include "tessera_version.h"
#include "win/system/program_identity.h"

namespace tessera::testing {
namespace {

namespace fs = std::filesystem;

std::wstring Widen(const char* ascii) {
    return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii));
}

const std::wstring kVersion = Widen(TESSERA_VERSION_STRING);

fs::path UnpackedFolder() {
    return BuiltProgram(L"e2e\\テスト フォルダー\\tessera-" + kVersion);
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct WindowSearch {
    DWORD processId;
    HWND found = nullptr;
};

// The visible main window of a process, once it is up (at most half a minute).
HWND WaitForMainWindow(DWORD processId) {
    for (int attempt = 0; attempt < 300; ++attempt) {
        WindowSearch search{processId};
        EnumWindows(
            [](HWND window, LPARAM data) {
                auto& wanted = *reinterpret_cast<WindowSearch*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                wchar_t className[64] = {};
                GetClassNameW(window, className, 64);
                if (owner != wanted.processId || !IsWindowVisible(window) ||
                    std::wstring(className) != L"TApp_TOOLWallpaper") {
                    return TRUE;
                }
                wanted.found = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.found) return search.found;
        Sleep(100);
    }
    return nullptr;
}

TEST(Package, HoldsBothProgramsAndTheirDocumentsUnderTheVersionsName) {
    EXPECT_TRUE(fs::exists(BuiltProgram(L"tessera-" + kVersion + L"-win64.zip")));
    const fs::path folder = UnpackedFolder();
    for (const wchar_t* name : {L"tessera.exe", L"tessera-cli.exe", L"README.txt", L"LICENSE.txt",
                                L"THIRD-PARTY-NOTICES.txt"}) {
        EXPECT_TRUE(fs::is_regular_file(folder / name)) << Utf8(name);
    }
    // Notepad-friendly text: a UTF-8 signature and CR LF line breaks.
    const std::string readme = ReadBytes(folder / L"README.txt");
    EXPECT_EQ(readme.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_NE(readme.find("Tessera " TESSERA_VERSION_STRING "\r\n"), std::string::npos);
    EXPECT_NE(readme.find("tessera.ini"), std::string::npos);
    const std::string notices = ReadBytes(folder / L"THIRD-PARTY-NOTICES.txt");
    EXPECT_NE(notices.find("based in part on the work of the Independent JPEG Group"),
              std::string::npos);
    EXPECT_NE(notices.find("GIFLIB"), std::string::npos);
    EXPECT_EQ(win::ReadVersionInfo((folder / L"tessera.exe").wstring()).FileVersion, kVersion);
}

// The help opens the guide in the interface's language: both are there, with their pictures.
TEST(Package, CarriesTheGuideInJapaneseAndInEnglish) {
    const fs::path folder = UnpackedFolder();
    for (const wchar_t* name : {L"guide.html", L"guide.ja.md", L"guide.en.html", L"guide.md",
                                L"screenshot.png", L"guide/style-span.png"}) {
        EXPECT_TRUE(fs::is_regular_file(folder / name)) << Utf8(name);
    }
    const std::string japanese = ReadBytes(folder / L"guide.html");
    EXPECT_NE(japanese.find("<html lang=\"ja\">"), std::string::npos);
    const std::string english = ReadBytes(folder / L"guide.en.html");
    EXPECT_NE(english.find("<html lang=\"en\">"), std::string::npos);
    EXPECT_NE(english.find("<title>Tessera user guide</title>"), std::string::npos);
}

TEST(Package, BothProgramsRunThereAndKeepTheirFilesBesideTheProgram) {
    const fs::path folder = UnpackedFolder();
    ASSERT_TRUE(fs::exists(folder / L"tessera.exe")) << folder.string();
    const fs::path settings = folder / L"tessera.ini";
    const fs::path list = folder / L"tessera.list";
    ASSERT_FALSE(fs::exists(settings));
    ASSERT_FALSE(fs::exists(list));

    // Started from another working folder: the files must go beside the program anyway.
    const win::UniqueKernelHandle program =
        StartProgram((folder / L"tessera.exe").wstring(), L"", fs::temp_directory_path().wstring());
    ASSERT_TRUE(program);
    const HWND window = WaitForMainWindow(GetProcessId(program.get()));
    ASSERT_NE(window, nullptr);
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);  // the close button
    ASSERT_EQ(WaitForSingleObject(program.get(), 30000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(program.get(), &exitCode);
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(fs::is_regular_file(settings));
    EXPECT_TRUE(fs::is_regular_file(list));

    const ProgramRun version = RunProgram((folder / L"tessera-cli.exe").wstring(), L"version");
    EXPECT_EQ(version.exitCode, 0u) << Utf8(version.error);
    EXPECT_EQ(version.out, L"tessera-cli " + kVersion + L"\r\n");
}

}  // namespace
}  // namespace tessera::testing
