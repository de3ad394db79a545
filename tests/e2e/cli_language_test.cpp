// tessera-cli in the language of the setting in tessera.ini beside it, as a user would set
// it: English with no Japanese left, Japanese exactly as before.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/japanese_text.h"
#include "support/program_runs.h"
#include "support/windows_helpers.h"

namespace tessera::testing {
namespace {

// tessera-cli in a folder of its own, with a settings file that says `language`.
class CliLanguageTest : public ::testing::Test {
protected:
    // The program is copied into the test's own folder so that the tessera.ini written beside it
    // is the one it reads; FALSE lets the copy replace one already there. ASSERT_TRUE here only
    // leaves this helper, so the test body still runs after a failed copy.
    void UseLanguage(const std::string& language) {
        ASSERT_TRUE(CopyFileW(BuiltProgram(L"src\\cli\\tessera-cli.exe").c_str(),
                              folder_.File(L"tessera-cli.exe").c_str(), FALSE));
        // The value is written as raw bytes with CR LF line ends under [WALLPAPER_Option]: for
        // example, "en" gives "Language=en\r\n".
        WriteFileBytes(folder_.File(L"tessera.ini"),
                       "[WALLPAPER_Option]\r\nLanguage=" + language + "\r\n");
    }
    // Runs the copy in folder_, never the built program, so the settings read are the ones
    // UseLanguage wrote.
    ProgramRun Cli(const std::wstring& arguments) {
        return RunProgram(folder_.File(L"tessera-cli.exe"), arguments);
    }

    // Each test gets a fresh fixture, so each test has its own folder and settings.
    const TempFolder folder_;
};

TEST_F(CliLanguageTest, SpeaksEnglishWhenTheSettingSaysSo) {
    UseLanguage("en");
    const ProgramRun help = Cli(L"help");
    EXPECT_EQ(help.exitCode, 0u);
    // rfind with position 0 matches only at the start, so the help must begin with this line.
    EXPECT_EQ(help.out.rfind(L"tessera-cli — makes wallpapers that fit several monitors", 0), 0u)
        << Utf8(help.out);
    // The list of readable formats must follow its heading, with at least one indented entry after
    // it.
    EXPECT_NE(help.out.find(L"\r\nImage formats this computer reads:\r\n  "), std::wstring::npos);
    EXPECT_FALSE(HasJapanese(help.out)) << Utf8(help.out);

    // Each case pairs a command line with the exact error output it must produce, message and hint
    // lines included.
    const struct {
        const wchar_t* arguments;
        const wchar_t* error;
    } cases[] = {
        {L"frobnicate",
         L"tessera-cli: Unknown command: frobnicate\r\nSee tessera-cli help for details.\r\n"},
        {L"compose --style 9 a.bmp --output a.bmp",
         L"tessera-cli: Invalid value for --style: \"9\"\r\nA style is 0 to 5 or center, tile, "
         L"stretch, fit, fill, span.\r\nSee tessera-cli help for details.\r\n"},
        {L"compose a.bmp --output a.webp",
         L"tessera-cli: Invalid value for --output: \"a.webp\"\r\nFiles that can be written: "
         L".bmp, .gif, .jpeg, .jpg, .png.\r\nSee tessera-cli help for details.\r\n"},
        {L"follow picture.jpg",
         L"tessera-cli: follow takes no image files: picture.jpg\r\n"
         L"See tessera-cli help for details.\r\n"},
    };
    // Every rejected command line must exit with 2; streaming the arguments shows which case
    // failed.
    for (const auto& c : cases) {
        const ProgramRun run = Cli(c.arguments);
        EXPECT_EQ(run.exitCode, 2u) << Utf8(c.arguments);
        EXPECT_EQ(run.error, c.error) << Utf8(c.arguments);
    }
}

TEST_F(CliLanguageTest, SpeaksJapaneseAsBeforeWhenTheSettingSaysSo) {
    UseLanguage("ja");
    const ProgramRun help = Cli(L"help");
    EXPECT_EQ(
        help.out.rfind(L"tessera-cli — 複数のモニターに合わせた壁紙を作成して設定します\r\n", 0),
        0u);
    EXPECT_NE(help.out.find(L"\r\n読み込める画像の形式 (このコンピューター):\r\n  "),
              std::wstring::npos);
    // Only the error text is compared here; exit codes are checked in the English test.
    EXPECT_EQ(Cli(L"frobnicate").error,
              L"tessera-cli: 不明なコマンドです: frobnicate\r\n"
              L"詳しくは tessera-cli help を参照してください。\r\n");
    EXPECT_EQ(Cli(L"compose a.bmp --output a.webp").error,
              L"tessera-cli: --output の値が正しくありません: \"a.webp\"\r\n"
              L"書き出せるのは .bmp、.gif、.jpeg、.jpg、.png のファイルです。\r\n"
              L"詳しくは tessera-cli help を参照してください。\r\n");
}

}  // namespace
}  // namespace tessera::testing
