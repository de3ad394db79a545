// Writers of the wallpaper from outside, as scripts start them: a tessera-cli follow and a
// compose --set started after it leave the set's wallpaper shown and remembered, whichever
// reaches the set folder first; a set folder held by another program makes compose --set
// give up after its wait having changed nothing, or go on once it is let go; a compose
// --set ended at any point of its writing leaves whole files and sets.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/codecs/decode_target.h"
#include "core/compose.h"
#include "support/desktop_settings_guard.h"
#include "support/program_runs.h"
#include "support/windows_helpers.h"
#include "win/files/atomic_file.h"
#include "win/imaging/bitmap.h"
#include "win/imaging/image_files.h"
#include "win/sets/set_folder.h"

namespace tessera::testing {
namespace {

using Clock = std::chrono::steady_clock;

std::wstring Registered() {
    return ReadRawText(kDesktopKeyPath, L"Wallpaper").value_or(L"");
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

int TemporaryFilesIn(const std::wstring& folder) {
    int count = 0;
    WIN32_FIND_DATAW found{};
    const win::UniqueFind search(FindFirstFileW(
        (folder + L"\\" + win::AtomicFileWriter::kTemporaryPattern).c_str(), &found));
    if (!search) return 0;
    do ++count;
    while (FindNextFileW(search.get(), &found));
    return count;
}

DWORD ExitCodeOf(const win::UniqueKernelHandle& process) {
    DWORD code = 0xDEAD;
    if (WaitForSingleObject(process.get(), 60000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.get(), &code);
    return code;
}

// A program started with its error output in a pipe, so that the test can wait for what it
// says: a writer says when it starts to wait for the set folder.
class Writer {
public:
    Writer(const std::wstring& program, const std::wstring& arguments, const std::wstring& folder) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE read = nullptr, write = nullptr;
        if (!CreatePipe(&read, &write, &inherit, 0)) return;
        read_.reset(read);
        SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
        const win::UniqueKernelHandle writeEnd(write);  // the program's copy is its own
        process_ = StartProgram(program, arguments, folder, nullptr, write);
    }
    explicit operator bool() const { return static_cast<bool>(process_); }
    const win::UniqueKernelHandle& Process() const { return process_; }
    // What the program said first, polled each millisecond while it runs; empty when it
    // ended silent or said nothing for half a minute.
    std::wstring FirstWords() {
        for (const Clock::time_point end = Clock::now() + std::chrono::seconds(30);
             Clock::now() < end;) {
            DWORD available = 0;
            if (PeekNamedPipe(read_.get(), nullptr, 0, nullptr, &available, nullptr) &&
                available > 0) {
                std::string bytes(available, '\0');
                DWORD read = 0;
                ReadFile(read_.get(), bytes.data(), available, &read, nullptr);
                bytes.resize(read);
                std::wstring text(bytes.size(), L'\0');
                text.resize(static_cast<std::size_t>(
                    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()),
                                        text.data(), static_cast<int>(text.size()))));
                return text;
            }
            if (WaitForSingleObject(process_.get(), 1) == WAIT_OBJECT_0) break;
        }
        return {};
    }

private:
    win::UniqueKernelHandle read_;
    win::UniqueKernelHandle process_;
};

constexpr wchar_t kWaiting[] =
    L"tessera-cli: ほかのプログラムが壁紙を設定しています。終わるのを待っています\r\n";

// The set folder's lock held by this process, as by another program that writes sets.
class HeldSetFolder {
public:
    HeldSetFolder() : mutex_(CreateMutexW(nullptr, FALSE, win::kSetFolderLockName)) {
        held_ = WaitForSingleObject(mutex_.get(), 10000) == WAIT_OBJECT_0;
    }
    HeldSetFolder(const HeldSetFolder&) = delete;
    HeldSetFolder& operator=(const HeldSetFolder&) = delete;
    ~HeldSetFolder() { LetGo(); }
    bool Held() const { return held_; }
    void LetGo() {
        if (held_) ReleaseMutex(mutex_.get());
        held_ = false;
    }

private:
    win::UniqueKernelHandle mutex_;
    bool held_ = false;
};

// tessera-cli in a folder of its own (its settings and sets are there) with the first
// picture set and remembered for the monitors of now.
class PublishRaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            CopyFileW(BuiltProgram(L"src\\cli\\tessera-cli.exe").c_str(), cli_.c_str(), FALSE));
        SavePicture(first_, MakeRgb(200, 40, 40));
        SavePicture(second_, MakeRgb(40, 40, 200));
        const ProgramRun set = Cli(SetArguments(first_, folder_.File(L"first-set.bmp")));
        ASSERT_EQ(set.exitCode, 0u) << Utf8(set.error);
    }
    static void SavePicture(const std::wstring& path, Color color) {
        win::Bitmap picture(320, 200);
        FillPixels(picture.Pixels(), {0, 0, 320, 200}, color);
        FillPixels(picture.Pixels(), {0, 0, 40, 40}, MakeRgb(250, 250, 250));
        ASSERT_TRUE(win::SaveImageFile(picture, path));
    }
    static std::wstring SetArguments(const std::wstring& picture, const std::wstring& file) {
        return L"compose --style stretch \"" + picture + L"\" --set \"" + file + L"\"";
    }
    ProgramRun Cli(const std::wstring& arguments) { return RunProgram(cli_, arguments); }
    win::UniqueKernelHandle StartCli(const std::wstring& arguments) {
        return StartProgram(cli_, arguments, folder_.Path());
    }
    // The picture the set of the configuration shown last names; empty for none.
    std::wstring RememberedPicture() const {
        std::vector<std::wstring> problems;
        for (const win::StoredSet& stored : sets_.ReadAll(problems)) {
            if (stored.name == sets_.Applied()) return stored.set.monitors[0].source.path;
        }
        return {};
    }

    const DesktopSettingsGuard guard_;
    TempFolder folder_;
    const std::wstring cli_ = folder_.File(L"tessera-cli.exe");
    const std::wstring first_ = folder_.File(L"first.bmp");
    const std::wstring second_ = folder_.File(L"second.bmp");
    win::SetFolder sets_{folder_.File(L"tessera.sets")};
};

// The follow starts first and waits at the folder, held here; the set starts after it and
// waits too. Whichever of them the folder lets in first, the set is shown and remembered at
// the end.
TEST_F(PublishRaceTest, ASetStartedAfterAFollowIsWhatTheDesktopShowsAndTheSetNames) {
    HeldSetFolder held;
    ASSERT_TRUE(held.Held());
    Writer follow(cli_, L"follow", folder_.Path());
    ASSERT_TRUE(follow);
    ASSERT_EQ(follow.FirstWords(), kWaiting);
    const std::wstring file = folder_.File(L"second-set.bmp");
    Writer set(cli_, SetArguments(second_, file), folder_.Path());
    ASSERT_TRUE(set);
    ASSERT_EQ(set.FirstWords(), kWaiting);
    EXPECT_FALSE(Exists(file));
    held.LetGo();

    EXPECT_EQ(ExitCodeOf(follow.Process()), 0u);
    EXPECT_EQ(ExitCodeOf(set.Process()), 0u);
    EXPECT_EQ(Registered(), file);
    EXPECT_EQ(RememberedPicture(), second_);
}

TEST_F(PublishRaceTest, ASetFolderHeldByAnotherProgramMakesComposeSetWaitAndChangeNothing) {
    const std::wstring shown = Registered();
    const std::wstring file = folder_.File(L"second-set.bmp");
    HeldSetFolder held;
    ASSERT_TRUE(held.Held());

    const ProgramRun gaveUp = Cli(SetArguments(second_, file));
    EXPECT_EQ(gaveUp.exitCode, 1u);
    EXPECT_EQ(gaveUp.error, std::wstring(kWaiting) +
                                L"tessera-cli: 壁紙に設定できませんでした: "
                                L"ほかのプログラムが壁紙の設定を続けています\r\n");
    EXPECT_EQ(Registered(), shown);
    EXPECT_FALSE(Exists(file));
    EXPECT_EQ(RememberedPicture(), first_);

    // Let go while the writer waits, it goes on.
    Writer writer(cli_, SetArguments(second_, file), folder_.Path());
    ASSERT_TRUE(writer);
    ASSERT_EQ(writer.FirstWords(), kWaiting);
    EXPECT_EQ(Registered(), shown);
    EXPECT_FALSE(Exists(file));
    held.LetGo();
    EXPECT_EQ(ExitCodeOf(writer.Process()), 0u);
    EXPECT_EQ(Registered(), file);
    EXPECT_EQ(RememberedPicture(), second_);
}

// Ended at random points from the first byte of the wallpaper file to a little past the
// end of the set: the registered file is the old one or the new one, whole, and every set
// in the folder reads whole with its parts. The next writer takes over the abandoned lock.
TEST_F(PublishRaceTest, ComposeSetEndedWhileItWritesLeavesWholeFilesAndSets) {
    const std::wstring file = folder_.File(L"wallpaper.bmp");
    ASSERT_EQ(Cli(SetArguments(second_, file)).exitCode, 0u);
    const std::string newFile = ReadFileBytes(file);
    ASSERT_EQ(Cli(SetArguments(first_, file)).exitCode, 0u);
    const std::string oldFile = ReadFileBytes(file);
    ASSERT_NE(oldFile, newFile);

    // Starts the writer and waits until its temporary file appears beside those that ended
    // writers left; false when it ended first.
    const auto startWriting = [&](win::UniqueKernelHandle& writer) {
        const int left = TemporaryFilesIn(folder_.Path());
        writer = StartCli(SetArguments(second_, file));
        while (TemporaryFilesIn(folder_.Path()) == left) {
            if (!writer || WaitForSingleObject(writer.get(), 1) == WAIT_OBJECT_0) return false;
        }
        return true;
    };
    win::UniqueKernelHandle timed;
    ASSERT_TRUE(startWriting(timed));
    const Clock::time_point begun = Clock::now();
    ASSERT_EQ(ExitCodeOf(timed), 0u);
    const Clock::duration write = Clock::now() - begun;

    std::mt19937 random(2024);
    std::uniform_int_distribution<Clock::rep> point(0, write.count() * 5 / 4);
    int killedMidWrite = 0, old = 0;
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        WriteFileBytes(file, oldFile);
        win::UniqueKernelHandle writer;
        if (startWriting(writer)) {
            Sleep(static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         Clock::duration(point(random)))
                                         .count()));
            TerminateProcess(writer.get(), 9);
            killedMidWrite += ExitCodeOf(writer) == 9;
        }
        const std::string now = ReadFileBytes(file);
        ASSERT_TRUE(now == oldFile || now == newFile) << "a mix of both";
        old += now == oldFile;
        EXPECT_EQ(Registered(), file);
        std::vector<std::wstring> problems;
        for (const win::StoredSet& stored : sets_.ReadAll(problems)) {
            for (const RememberedMonitor& monitor : stored.set.monitors) {
                std::optional<PixelImage> part;
                EXPECT_TRUE(sets_.ReadPart(monitor, codecs::AllocateInto(part)))
                    << Utf8(monitor.part);
            }
        }
        EXPECT_TRUE(problems.empty()) << Utf8(problems.empty() ? L"" : problems[0]);
    }
    std::printf(
        "20 writers of compose --set: %d ended mid-write, the old file %d times (a write takes "
        "%lld ms)\n",
        killedMidWrite, old,
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(write).count()));
    EXPECT_GT(killedMidWrite, 0);
    EXPECT_GT(old, 0);

    const ProgramRun next = Cli(SetArguments(second_, file));
    ASSERT_EQ(next.exitCode, 0u) << Utf8(next.error);
    EXPECT_EQ(ReadFileBytes(file), newFile);
    EXPECT_EQ(RememberedPicture(), second_);
    EXPECT_EQ(TemporaryFilesIn(folder_.Path()), 0);
    EXPECT_EQ(TemporaryFilesIn(sets_.Path()), 0);
}

}  // namespace
}  // namespace tessera::testing
