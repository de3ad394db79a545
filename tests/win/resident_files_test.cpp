// The slideshow's files beside the settings file: written whole, read back, and a damaged
// state starts a new round instead of failing.
#include <gtest/gtest.h>

#include "support/scratch_folder.h"
#include "win/resident/slideshow_files.h"
#include "win/text/text_file.h"

namespace tessera::win {
namespace {

class SlideshowFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name comes from UniqueTempFolder and is created here, so each test starts
        // with an empty folder of its own.
        folder_ = testing::UniqueTempFolder(L"tessera_slideshow_files");
        CreateDirectoryW(folder_.c_str(), nullptr);
        // Only a path: no test writes this file. The slideshow paths are derived from it.
        settingsFile_ = folder_ + L"\\tessera.ini";
    }
    void TearDown() override {
        // Both derived files go first, because RemoveDirectoryW only removes an empty folder.
        DeleteFileW(SlideshowSettingsPath(settingsFile_).c_str());
        DeleteFileW(SlideshowStatePath(settingsFile_).c_str());
        RemoveDirectoryW(folder_.c_str());  // fails, and so shows, when a temporary file was left
    }

    std::wstring folder_;
    std::wstring settingsFile_;
};

TEST_F(SlideshowFilesTest, NamedAfterTheSettingsFile) {
    // The derived names swap the ".ini" ending for ".slideshow.ini" and ".slideshow.state" and
    // keep the folder.
    EXPECT_EQ(SlideshowSettingsPath(L"C:\\Tessera\\tessera.ini"),
              L"C:\\Tessera\\tessera.slideshow.ini");
    EXPECT_EQ(SlideshowStatePath(L"C:\\Tessera\\tessera.ini"),
              L"C:\\Tessera\\tessera.slideshow.state");
}

TEST_F(SlideshowFilesTest, WrittenAndReadBack) {
    const std::wstring settingsPath = SlideshowSettingsPath(settingsFile_);
    const std::wstring statePath = SlideshowStatePath(settingsFile_);
    // When nothing is written yet, the settings read gives an empty optional, and the state read
    // gives a default state with an empty refusal, so a missing state file is not treated as
    // damage.
    EXPECT_FALSE(ReadSlideshowSettings(settingsPath));
    EXPECT_EQ(ReadSlideshowState(statePath).state, SlideshowState{});
    EXPECT_TRUE(ReadSlideshowState(statePath).refusal.empty());

    SlideshowSettings settings;
    settings.running = true;
    // Non-ASCII folder names must survive the write and the read unchanged.
    settings.sources = {L"C:\\写真\\旅行"};
    settings.at = {480};
    ASSERT_TRUE(WriteSlideshowSettings(settingsPath, settings));
    const auto read = ReadSlideshowSettings(settingsPath);
    // A present file reads as a variant: SlideshowSettings when it parses, otherwise a reason text
    // (see the damaged-file test).
    ASSERT_TRUE(read && std::holds_alternative<SlideshowSettings>(*read));
    EXPECT_EQ(std::get<SlideshowSettings>(*read), settings);

    SlideshowState state;
    state.shown = {L"C:\\写真\\旅行\\海.jpg"};
    state.lastChange = 1'700'000'000;
    ASSERT_TRUE(WriteSlideshowState(statePath, state));
    EXPECT_EQ(ReadSlideshowState(statePath).state, state);
}

TEST_F(SlideshowFilesTest, ADamagedFileIsRefusedWithItsReason) {
    const std::wstring statePath = SlideshowStatePath(settingsFile_);
    SlideshowState state;
    state.shown = {L"a.jpg"};
    ASSERT_TRUE(WriteSlideshowState(statePath, state));
    // teAuto lets ReadTextFile detect the encoding and report it back through the reference, so
    // the shortened text is rewritten in the same encoding.
    TextEncoding encoding = teAuto;
    std::wstring text = ReadTextFile(statePath, encoding);
    text.resize(text.size() / 2);  // cut short as by a crash of another writer
    ASSERT_TRUE(WriteTextFile(statePath, text, encoding));
    const StoredState read = ReadSlideshowState(statePath);
    // The cut file yields the default state and a refusal text, not an error, so the slideshow can
    // begin a new round.
    EXPECT_EQ(read.state, SlideshowState{});
    EXPECT_EQ(read.refusal, L"最後まで書かれていません");

    const std::wstring settingsPath = SlideshowSettingsPath(settingsFile_);
    // A settings file with a value the reader rejects: the test checks only that the returned
    // reason names the key "Every".
    ASSERT_TRUE(WriteTextFile(settingsPath, L"[Slideshow]\r\nEvery=1s\r\n", teUtf8Bom));
    const auto settings = ReadSlideshowSettings(settingsPath);
    ASSERT_TRUE(settings && std::holds_alternative<std::wstring>(*settings));
    EXPECT_NE(std::get<std::wstring>(*settings).find(L"Every"), std::wstring::npos);
}

}  // namespace
}  // namespace tessera::win
