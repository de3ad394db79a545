// Running the launcher's programs: a real helper program is found by its executable's
// path, restored and brought to the front instead of being started again; everything the
// launcher would start goes to a recording starter.
#include <windows.h>

#include <shlobj.h>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/create_helpers.h"
#include "win/system/com_object.h"
#include "win/system/program_start.h"

namespace tessera::testing {
namespace {

using app::CreateCommand;
using app::TApp_TOOLWallpaperCreate;
using Paths = std::vector<std::wstring>;

constexpr wchar_t kHelperWindowClass[] = L"TesseraWindowHelper";
constexpr DWORD kHelperExitMs = 5000;

class RecordingStarter : public win::ProgramStarter {
public:
    void Start(const std::wstring& path) override { started.push_back(path); }
    Paths started;
};

// The helper program, running while the object lives; it is asked to close at the end
// and ended if it does not.
class HelperProgram {
public:
    explicit HelperProgram(const std::wstring& path) {
        STARTUPINFOW startup{sizeof startup};
        std::wstring commandLine = L"\"" + path + L"\"";
        PROCESS_INFORMATION info{};
        if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &info))
            return;
        process_.reset(info.hProcess);
        win::UniqueKernelHandle thread(info.hThread);
        processId_ = info.dwProcessId;
        Eventually([this] { return (window_ = VisibleWindow()) != nullptr; });
    }
    HelperProgram(const HelperProgram&) = delete;
    HelperProgram& operator=(const HelperProgram&) = delete;
    ~HelperProgram() {
        if (!process_) return;
        if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.get(), kHelperExitMs) != WAIT_OBJECT_0)
            TerminateProcess(process_.get(), 1);
    }
    HWND Window() const { return window_; }

private:
    // The visible window of this process (other tests may run a helper of their own).
    HWND VisibleWindow() const {
        for (HWND window = FindWindowW(kHelperWindowClass, nullptr); window;
             window = FindWindowExW(nullptr, window, kHelperWindowClass, nullptr)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == processId_ && IsWindowVisible(window)) return window;
        }
        return nullptr;
    }

    win::UniqueKernelHandle process_;
    DWORD processId_ = 0;
    HWND window_ = nullptr;
};

bool CreateShortcut(const std::wstring& path, const std::wstring& target) {
    const auto link = win::CreateComObject<IShellLinkW>(CLSID_ShellLink, IID_IShellLinkW);
    const auto file = win::QueryComInterface<IPersistFile>(link.get(), IID_IPersistFile);
    return file && SUCCEEDED(link.get()->SetPath(target.c_str())) &&
           SUCCEEDED(file.get()->Save(path.c_str(), TRUE));
}

class CreateProgramRunTest : public MainWindowTest {
protected:
    // Runs the program of the tool bar drop-down's entry at the index.
    void Run(TApp_TOOLWallpaperCreate& page, std::size_t index) {
        const auto entries = SubMenuEntries(page, L"Menu_Program", L"");
        ASSERT_LT(index, entries.size());
        ClickEntry(page, *entries[index]);
        PumpMessages();
    }

    RecordingStarter starter_;
    win::ScopedProgramStarter scopedStarter_{starter_};
};

// With "前面に移動のみ" on, a minimised helper is restored and activated, through its own
// entry and through a shortcut to it; behind another window it comes to the front again
// (not its hidden window). With the option off it is started again.
TEST_F(CreateProgramRunTest, ARunningProgramComesToTheFrontInsteadOfStartingAgain) {
    TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
    const std::wstring helperPath = BesideTheProgram(L"tessera_window_helper.exe");
    const std::wstring shortcut = folder_.File(L"helper.lnk");
    ASSERT_TRUE(CreateShortcut(shortcut, helperPath));
    const HelperProgram helper(helperPath);
    ASSERT_TRUE(helper.Window());
    page.Launcher().RebuildProgramMenus({helperPath, shortcut});
    ASSERT_TRUE(page.ActionFor(CreateCommand::ProgramForeground).Checked());

    ShowWindow(helper.Window(), SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(helper.Window()));
    Run(page, 0);
    EXPECT_TRUE(Eventually([&] { return !IsIconic(helper.Window()); }));
    EXPECT_TRUE(Eventually([&] { return GetForegroundWindow() == helper.Window(); }));

    ShowWindow(helper.Window(), SW_MINIMIZE);
    Run(page, 1);
    EXPECT_TRUE(Eventually([&] { return !IsIconic(helper.Window()); }));
    EXPECT_TRUE(Eventually([&] { return GetForegroundWindow() == helper.Window(); }));

    const HWND mainWindow = GetAncestor(page.Handle(), GA_ROOT);
    SetForegroundWindow(mainWindow);
    ASSERT_TRUE(Eventually([&] { return GetForegroundWindow() == mainWindow; }));
    Run(page, 0);
    EXPECT_TRUE(Eventually([&] { return GetForegroundWindow() == helper.Window(); }));
    EXPECT_TRUE(starter_.started.empty());

    ShowWindow(helper.Window(), SW_MINIMIZE);
    RunCommand(page, CreateCommand::ProgramForeground);
    EXPECT_FALSE(page.ActionFor(CreateCommand::ProgramForeground).Checked());
    Run(page, 0);
    EXPECT_EQ(starter_.started, Paths{helperPath});
    EXPECT_TRUE(IsIconic(helper.Window()));
}

// A batch file runs in the command interpreter, so no window is ever its own: it is
// started each time, and so is a shortcut that cannot be read. A missing file, a folder
// and a blank entry do nothing.
TEST_F(CreateProgramRunTest, ABatchFileStartsEachTimeAndAMissingFileNever) {
    TApp_TOOLWallpaperCreate& page = *Start().CreatePage();
    const std::wstring batch = folder_.File(L"run.bat");
    const std::wstring brokenShortcut = folder_.File(L"broken.LNK");
    WriteFileBytes(batch, "@echo off\r\n");
    WriteFileBytes(brokenShortcut, "not a shortcut");
    page.Launcher().RebuildProgramMenus(
        {batch, brokenShortcut, folder_.File(L"gone.exe"), L"", folder_.Path()});
    ASSERT_TRUE(page.ActionFor(CreateCommand::ProgramForeground).Checked());
    for (std::size_t entry = 0; entry < 5; ++entry) Run(page, entry);
    Run(page, 0);
    EXPECT_EQ(starter_.started, (Paths{batch, brokenShortcut, batch}));
}

}  // namespace
}  // namespace tessera::testing
