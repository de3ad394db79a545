// tessera-cli ended from outside while it writes a large BMP over an existing one, 50
// times at random points of the write: the file is always the old one intact or the new
// one complete, never a mix, and the next run that succeeds leaves no temporary file.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/compose.h"
#include "support/program_runs.h"
#include "support/windows_helpers.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/image_files.h"

namespace tessera::testing {
namespace {

using Clock = std::chrono::steady_clock;

std::set<std::wstring> FilesIn(const std::wstring& folder) {
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const win::UniqueFind search(FindFirstFileW((folder + L"\\*").c_str(), &found));
    if (!search) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.insert(found.cFileName);
    } while (FindNextFileW(search.get(), &found));
    return names;
}

bool TemporaryFileIn(const std::wstring& folder) {
    return FilesIn(folder).size() > 3;  // the two pictures and the wallpaper
}

void SavePicture(const std::wstring& path, Color color) {
    win::Bitmap picture(64, 48);
    FillPixels(picture.Pixels(), {0, 0, 64, 48}, color);
    ASSERT_TRUE(win::SaveBitmapAsBmp(picture, path));
}

class KilledWhileWriting : public ::testing::Test {
protected:
    void SetUp() override {
        SavePicture(folder_.File(L"old.bmp"), MakeRgb(200, 30, 30));
        SavePicture(folder_.File(L"new.bmp"), MakeRgb(30, 30, 200));
    }
    // Composes one picture stretched over every monitor into the wallpaper file.
    std::wstring Arguments(const wchar_t* picture) const {
        return L"compose --style stretch \"" + folder_.File(picture) + L"\" --output \"" +
               wallpaper_ + L"\"";
    }
    // Starts the writer and waits until its temporary file appears (the write has begun);
    // false when it ended before that.
    bool StartWriting(win::UniqueKernelHandle& writer) {
        writer = StartDetachedProgram(cli_, Arguments(L"new.bmp"));
        if (!writer) return false;
        // Polled each millisecond: the writer needs the processor more than the watcher.
        while (!TemporaryFileIn(folder_.Path())) {
            if (WaitForSingleObject(writer.get(), 1) == WAIT_OBJECT_0) return false;
        }
        return true;
    }
    // From the temporary file's appearance to the end of the writer.
    Clock::duration TimeTheWrite() {
        win::UniqueKernelHandle writer;
        if (!StartWriting(writer)) return {};
        const Clock::time_point begun = Clock::now();
        WaitForSingleObject(writer.get(), 30000);
        return Clock::now() - begun;
    }
    // Ends the writer `delay` after its write began. Whether it was ended mid-write: false
    // when it finished on its own first.
    bool KillDuringTheWrite(Clock::duration delay) {
        win::UniqueKernelHandle writer;
        if (!StartWriting(writer)) return false;
        Sleep(static_cast<DWORD>(
            std::chrono::duration_cast<std::chrono::milliseconds>(delay).count()));
        const bool killed = TerminateProcess(writer.get(), 9) != 0;
        WaitForSingleObject(writer.get(), 30000);
        DWORD exitCode = 0;
        GetExitCodeProcess(writer.get(), &exitCode);
        return killed && exitCode == 9;
    }

    TempFolder folder_;
    const std::wstring cli_ = BuiltProgram(L"src\\cli\\tessera-cli.exe");
    const std::wstring wallpaper_ = folder_.File(L"wallpaper.bmp");
};

TEST_F(KilledWhileWriting, TheFileIsTheOldOrTheNewOneAndTheNextRunCleansUp) {
    ASSERT_EQ(RunProgram(cli_, Arguments(L"new.bmp")).exitCode, 0u);
    const std::string newFile = ReadFileBytes(wallpaper_);
    ASSERT_EQ(RunProgram(cli_, Arguments(L"old.bmp")).exitCode, 0u);
    const std::string oldFile = ReadFileBytes(wallpaper_);
    ASSERT_GT(oldFile.size(), 1000000u);  // a desktop-sized 24-bit image
    ASSERT_EQ(oldFile.size(), newFile.size());
    ASSERT_NE(oldFile, newFile);

    // Random points from the first byte written to a little past the end of the write.
    const Clock::duration write = TimeTheWrite();
    ASSERT_GT(write.count(), 0);
    std::mt19937 random(12345);
    std::uniform_int_distribution<Clock::rep> point(0, write.count() * 5 / 4);
    int killedMidWrite = 0, old = 0, complete = 0;
    for (int run = 0; run < 50; ++run) {
        WriteFileBytes(wallpaper_, oldFile);
        if (KillDuringTheWrite(Clock::duration(point(random)))) ++killedMidWrite;
        const std::string now = ReadFileBytes(wallpaper_);
        ASSERT_TRUE(now == oldFile || now == newFile) << "run " << run << ": a mix of both";
        ++(now == oldFile ? old : complete);
    }
    std::printf(
        "50 writers ended: %d mid-write; the old file %d times, the new one %d times "
        "(a write takes %lld ms)\n",
        killedMidWrite, old, complete,
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(write).count()));
    EXPECT_GT(killedMidWrite, 0);
    EXPECT_GT(old, 0);

    const ProgramRun next = RunProgram(cli_, Arguments(L"new.bmp"));
    ASSERT_EQ(next.exitCode, 0u) << Utf8(next.error);
    EXPECT_EQ(ReadFileBytes(wallpaper_), newFile);
    EXPECT_EQ(FilesIn(folder_.Path()),
              (std::set<std::wstring>{L"new.bmp", L"old.bmp", L"wallpaper.bmp"}));
}

}  // namespace
}  // namespace tessera::testing
