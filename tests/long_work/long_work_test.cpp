// Long work that nothing can break. Each long operation of the selection page (a folder
// scan, a move, a copy, a sort) is held at a chosen step on its thread, one action of the
// user or of the system happens there, and the program must neither crash nor lose
// anything:
// - a close ends the program, with whole list and settings files; the list keeps every
//   entry it held and a prefix, in path order, of what the scan would have found; every
//   file is at its old or its new place and the list agrees with the disk;
// - a cancel stops the operation the same way and the program goes on;
// - any other action is refused while the operation holds the list, or waits for it, and
//   the operation ends as it would have;
// - a menu left open neither stops the operation nor keeps a close or the end of the
//   session waiting.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <functional>
#include <set>
#include <stdexcept>
#include <tuple>

#include "app/set_page_fixture.h"
#include "core/ini_file.h"
#include "core/sort_state.h"
#include "support/desktop_settings_guard.h"
#include "ui/message_only_window.h"

namespace tessera::testing {
namespace {

using app::PageCommand;
using app::SetCommand;
using Texts = std::vector<std::wstring>;

enum class Op { Scan, Move, Copy, Sort };

enum class Act {
    CloseBox,
    AltF4,
    ExitCommand,
    CloseMessage,  // what taskkill without /F sends
    EndSession,
    CloseInMenu,  // while a menu of the window is open
    EndSessionInMenu,
    Cancel,
    SameCommand,
    SortCommand,
    Remove,
    Apply,
    Rename,
    MoveCommand,
    CopyCommand,
    Trash,
    AddFiles,
    TabSwitch,
    Drop,
    DisplayChange,
    MenuLeftOpen,  // the operation goes on and ends while a menu is open
};

bool Closes(Act act) {
    return act <= Act::EndSessionInMenu;
}
bool Stops(Act act) {
    return Closes(act) || act == Act::Cancel;
}

constexpr int kOldEntries = 3;
constexpr int kTreeFolders = 4;
constexpr int kFilesPerFolder = 10;
constexpr int kMovedFiles = 10;
constexpr int kSortedEntries = 3000;
constexpr int kActionStep = 4;        // the file before which a file operation is held
constexpr int kActionScanCount = 15;  // files the scan has found when the action comes

class LongWorkTest : public SetPageTest, public ::testing::WithParamInterface<std::tuple<Op, Act>> {
protected:
    Op op() const { return std::get<0>(GetParam()); }
    Act act() const { return std::get<1>(GetParam()); }

    void SetUp() override {
        SetPageTest::SetUp();
        done_.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        for (int i = 0; i < kOldEntries; ++i)
            old_.push_back(Bmp(L"old\\" + std::to_wstring(i) + L".bmp"));
        for (int f = 0; f < kTreeFolders; ++f) {
            for (int i = 0; i < kFilesPerFolder; ++i) {
                tree_.push_back(
                    Bmp(L"tree\\f" + std::to_wstring(f) + L"\\img" + std::to_wstring(i) + L".bmp"));
            }
        }
        for (int i = 0; i < kMovedFiles; ++i) {
            sources_.push_back(Bmp(L"src\\m" + std::to_wstring(i) + L".bmp", 0x102030 * i));
            targets_.push_back(PathOf(L"dst\\m" + std::to_wstring(i) + L".bmp"));
        }
        more_ = {Bmp(L"more\\a.bmp"), Bmp(L"more\\b.bmp")};
        dropped_ = Bmp(L"dropped.bmp");
        added_ = Bmp(L"added.bmp");
    }

    // The list as the operation finds it, the window, and the hook that holds the
    // operation at its step.
    void Prepare() {
        Texts list = old_;
        if (op() == Op::Move || op() == Op::Copy)
            list.insert(list.end(), sources_.begin(), sources_.end());
        if (op() == Op::Sort) {
            for (int i = kSortedEntries; i > 0; --i)
                list.push_back(L"C:\\写真\\" + std::to_wstring(i % 97) + L"\\img" +
                               std::to_wstring(i) + L".bmp");
        }
        WriteListFile(list);
        before_ = list;
        StartPage();
        main_ = window_->Handle();
        switch (op()) {
            case Op::Scan:
                Page().Gathering().onScanStep = [this](int found, const ui::TaskContext& scan) {
                    if (found >= kActionScanCount) HoldForAction(scan);
                };
                break;
            case Op::Sort:
                Page().Sorting().onSortStart = [this](const ui::TaskContext& sort) {
                    HoldForAction(sort);
                };
                break;
            case Op::Move:
            case Op::Copy:
                HighlightRows(Rows(kOldEntries, kOldEntries + kMovedFiles));
                Page().FileOperations().onFileStep = [this](int file,
                                                            const ui::TaskContext& operation) {
                    if (file == kActionStep) HoldForAction(operation);
                };
                break;
        }
    }

    static std::vector<int> Rows(int from, int to) {
        std::vector<int> rows;
        for (int r = from; r < to; ++r) rows.push_back(r);
        return rows;
    }
    void HighlightRows(const std::vector<int>& rows) {
        Page().ListBox_BmpList().ClearSelection();
        for (int row : rows) Page().ListBox_BmpList().Select(row);
    }

    void StartOperation() {
        switch (op()) {
            case Op::Scan:
                dialogs_.Answer({.confirm = true, .folder = PathOf(L"tree\\")});
                ASSERT_TRUE(Page().ActionFor(SetCommand::FileOpenFolder).Execute());
                break;
            case Op::Move:
                dialogs_.Answer({.confirm = true, .folder = PathOf(L"dst")});
                ASSERT_TRUE(Page().ActionFor(SetCommand::FileCmdMove).Execute());
                break;
            case Op::Copy:
                dialogs_.Answer({.confirm = true, .folder = PathOf(L"dst")});
                ASSERT_TRUE(Page().ActionFor(SetCommand::FileCmdCopy).Execute());
                break;
            case Op::Sort: ASSERT_TRUE(Page().ActionFor(SetCommand::SortName).Execute()); break;
        }
        EXPECT_NE(window_->Handle(), nullptr);
        EXPECT_NE(window_->SetPage(), nullptr);
    }

    // On the operation's thread: the test's loop is asked to act; the operation goes on
    // once it has, or once it was cancelled.
    void HoldForAction(const ui::TaskContext& work) {
        if (actionWanted_.exchange(true)) return;
        while (!work.Cancelled() && WaitForSingleObject(done_.get(), 5) == WAIT_TIMEOUT) {
        }
    }

    // Handles messages until the operation has ended (and the window, if it closes).
    void RunUntilSettled() {
        const ULONGLONG giveUp = GetTickCount64() + 60'000;
        for (;;) {
            PumpMessages();
            if (actionWanted_ && !acted_) {
                PerformAction();
                PumpMessages();  // an action that was posted arrives while the work waits
                SetEvent(done_.get());
            }
            const bool closed = window_->Handle() == nullptr;
            if (acted_ && (closed || (!Closes(act()) && Settled()))) return;
            if (GetTickCount64() > giveUp) {
                ADD_FAILURE() << "the operation did not settle";
                return;
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
    bool Settled() {
        app::TApp_TOOLWallpaperSet* page = window_->SetPage();
        return page && page->Gathering().Done() && !page->Sorting().Running() &&
               !window_->Work().Busy();
    }

    // Runs a command the way a menu would; whether it ran. Answers are given only to a
    // command that can run, so that a refused one leaves none behind.
    bool Command(ui::CommandId command, std::function<void()> answers = {}) {
        ui::Action& action = Page().ActionFor(command);
        if (action.Enabled() && answers) answers();
        return action.Execute();
    }

    void PerformAction() {
        acted_ = true;
        busyAtAction_ = window_->Work().Busy();
        promptsAtAction_ = prompter_.Shown().size();
        entriesAtAction_ = Entries();
        switch (act()) {
            case Act::CloseBox: SendMessageW(main_, WM_SYSCOMMAND, SC_CLOSE, 0); break;
            case Act::AltF4: PostMessageW(main_, WM_SYSKEYDOWN, VK_F4, 0x20000001); break;
            case Act::ExitCommand: accepted_ = Command(PageCommand::FileExit); break;
            case Act::CloseMessage: PostMessageW(main_, WM_CLOSE, 0, 0); break;
            case Act::EndSession: EndSession(); break;
            case Act::CloseInMenu: InMenu([this] { SendMessageW(main_, WM_CLOSE, 0, 0); }); break;
            case Act::EndSessionInMenu: InMenu([this] { EndSession(); }); break;
            case Act::MenuLeftOpen:
                InMenu([this] {
                    SetEvent(done_.get());
                    pollTimer_ = SetTimer(nullptr, 0, 20, OnMenuTimer);
                });
                break;
            case Act::Cancel: accepted_ = Command(SetCommand::Cancel); break;
            case Act::SameCommand: accepted_ = RunSameCommand(); break;
            case Act::SortCommand: accepted_ = Command(SetCommand::SortFileName); break;
            case Act::Remove:
                accepted_ = Command(SetCommand::ListDel, [this] { prompter_.Answer(IDYES); });
                break;
            case Act::Apply: accepted_ = Command(SetCommand::WallpaperSet); break;
            case Act::Rename: accepted_ = Command(SetCommand::FileCmdRename); break;
            case Act::MoveCommand: accepted_ = Command(SetCommand::FileCmdMove); break;
            case Act::CopyCommand: accepted_ = Command(SetCommand::FileCmdCopy); break;
            case Act::Trash: accepted_ = Command(SetCommand::FileCmdTrash); break;
            case Act::AddFiles:
                accepted_ = Command(SetCommand::FileOpenFile, [this] {
                    dialogs_.Answer({.confirm = true, .fileBuffer = added_});
                });
                break;
            case Act::TabSwitch:
                tabsUsable_ = IsWindowEnabled(window_->PageControl1()) != FALSE;
                if (tabsUsable_) {
                    window_->SelectPage(0);
                    window_->SelectPage(1);
                }
                break;
            case Act::Drop: DropFiles(Page().Handle(), {dropped_}); break;
            case Act::DisplayChange:
                SendMessageW(main_, WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
                break;
        }
    }

    void EndSession() {
        EXPECT_TRUE(SendMessageW(main_, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF));
        SendMessageW(main_, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    }

    // Opens the main window's menu bar as the Alt key does; the action runs inside the
    // menu's loop, which hands it out as it hands out every message. A menu that is still
    // open after a while is ended by the test and counts as stuck.
    void InMenu(std::function<void()> action) {
        inMenuAction_ = std::move(action);
        PostMessageW(main_, WM_SYSCOMMAND, SC_KEYMENU, 0);
        inMenu_.Post(kInMenu);
    }
    static bool MenuOpen() {
        GUITHREADINFO info{sizeof info};
        return GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & GUI_INMENUMODE);
    }
    void RunInMenu() {
        menuWasOpen_ = MenuOpen();
        current_ = this;
        guardTimer_ = SetTimer(nullptr, 0, 20'000, OnMenuTimer);
        inMenuAction_();
    }
    static void CALLBACK OnMenuTimer(HWND, UINT, UINT_PTR timer, DWORD) {
        current_->MenuTimer(timer);
    }
    void MenuTimer(UINT_PTR timer) {
        if (!MenuOpen()) {
            KillTimer(nullptr, timer);
            return;
        }
        if (timer == guardTimer_) {
            menuStuck_ = true;
        } else if (WorkEnded()) {
            workEndedInMenu_ = true;
        } else {
            return;
        }
        KillTimer(nullptr, timer);
        EndMenu();
    }
    bool WorkEnded() {
        app::TApp_TOOLWallpaperSet* page = window_->SetPage();
        return page && !page->Gathering().Scanning() && !page->Sorting().Running() &&
               !page->FileOperations().Running();
    }
    void CheckMenu() {
        KillTimer(nullptr, guardTimer_);
        KillTimer(nullptr, pollTimer_);
        if (act() != Act::CloseInMenu && act() != Act::EndSessionInMenu &&
            act() != Act::MenuLeftOpen)
            return;
        EXPECT_TRUE(menuWasOpen_) << "no menu was open";
        EXPECT_FALSE(menuStuck_) << "the menu stayed open";
        if (act() == Act::MenuLeftOpen) {
            EXPECT_TRUE(workEndedInMenu_) << "the operation stood still while the menu was open";
        }
    }

    bool RunSameCommand() {
        switch (op()) {
            case Op::Scan:
                return Command(SetCommand::FileOpenFolder, [this] {
                    dialogs_.Answer({.confirm = true, .folder = PathOf(L"more\\")});
                });
            case Op::Move: return Command(SetCommand::FileCmdMove);
            case Op::Copy: return Command(SetCommand::FileCmdCopy);
            case Op::Sort: return Command(SetCommand::SortName);
        }
        return false;
    }

    // What the files say afterwards: the list file, and the settings file as a whole.
    Texts StoredList() {
        TMyWStrings list;
        list.LoadFromFile(listFile_);
        return Lines(list);
    }
    bool SettingsWhole() {
        TMyIniFile ini(settings_, teAuto);
        return ini.ReadInteger(L"WALLPAPERSET_Bounds", L"App_TOOLWallpaper_Left", INT_MIN) !=
                   INT_MIN &&
               ini.ReadInteger(L"WALLPAPERSET_Bounds", L"InnerHeight", INT_MIN) != INT_MIN;
    }

    // The entries the action itself took out of the list.
    std::set<std::wstring> RemovedByAction(const Texts& afterAction) const {
        std::set<std::wstring> removed(entriesAtAction_.begin(), entriesAtAction_.end());
        for (const std::wstring& entry : afterAction) removed.erase(entry);
        return removed;
    }

    void CheckScan(const Texts& list) {
        Texts found;
        for (const std::wstring& entry : list) {
            if (std::find(tree_.begin(), tree_.end(), entry) != tree_.end()) found.push_back(entry);
        }
        ASSERT_LE(found.size(), tree_.size());
        EXPECT_TRUE(std::equal(found.begin(), found.end(), tree_.begin())) << "not a prefix";
        if (!Stops(act())) {
            EXPECT_EQ(found.size(), tree_.size());
        }
        const std::set<std::wstring> unique(list.begin(), list.end());
        EXPECT_EQ(unique.size(), list.size()) << "an entry is listed twice";
    }

    void CheckMoveOrCopy(const Texts& list) {
        for (int i = 0; i < kMovedFiles; ++i) {
            const bool atSource = IsFile(sources_[i]);
            const bool atTarget = IsFile(targets_[i]);
            if (op() == Op::Move) {
                EXPECT_NE(atSource, atTarget) << i << ": lost or doubled";
                EXPECT_EQ(Listed(list, sources_[i]), atSource) << i;
                EXPECT_EQ(Listed(list, targets_[i]), atTarget) << i;
            } else {
                EXPECT_TRUE(atSource) << i;
                if (atTarget) {
                    EXPECT_EQ(ReadFileBytes(targets_[i]), ReadFileBytes(sources_[i])) << i;
                }
                EXPECT_TRUE(Listed(list, sources_[i])) << i;
            }
            if (!Stops(act())) {
                EXPECT_TRUE(atTarget) << i << ": not done";
            }
        }
        if (Stops(act())) {
            EXPECT_FALSE(IsFile(targets_[kMovedFiles - 1])) << "did not stop";
        }
    }

    void CheckSort(const Texts& list) {
        const std::set<std::wstring> before(before_.begin(), before_.end());
        Texts sortedBefore;
        for (const std::wstring& entry : list) {
            if (before.count(entry)) sortedBefore.push_back(entry);
        }
        Texts a = sortedBefore, b = before_;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << "entries lost or added";
        TMyWStrings expected;
        Fill(expected, before_);
        SortFileNames(expected, 0, kSortByName);
        if (!Stops(act())) {
            EXPECT_EQ(sortedBefore, Lines(expected));
        }
        if (Stops(act())) {
            EXPECT_EQ(sortedBefore, before_) << "a stopped sort changed the order";
        }
    }

    static bool IsFile(const std::wstring& path) {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    static bool Listed(const Texts& list, const std::wstring& path) {
        return std::find(list.begin(), list.end(), path) != list.end();
    }

    // While an operation holds the list every other command is off; a scan holds nothing,
    // so commands run beside it.
    void CheckAction(const Texts& list) {
        const bool holdsList = op() != Op::Scan;
        switch (act()) {
            case Act::SameCommand:
            case Act::SortCommand:
            case Act::Remove:
            case Act::Apply:
            case Act::Rename:
            case Act::MoveCommand:
            case Act::CopyCommand:
            case Act::Trash:
            case Act::AddFiles: EXPECT_EQ(accepted_, !holdsList); break;
            case Act::ExitCommand:
            case Act::Cancel: EXPECT_TRUE(accepted_); break;
            case Act::TabSwitch: EXPECT_EQ(tabsUsable_, !holdsList); break;
            default: break;
        }
        if (act() == Act::Drop) {
            EXPECT_TRUE(Listed(list, dropped_));
        }
        if (act() == Act::AddFiles && accepted_) {
            EXPECT_TRUE(Listed(list, added_));
        }
        if (act() == Act::SameCommand && op() == Op::Scan) {
            for (const std::wstring& file : more_) EXPECT_TRUE(Listed(list, file));
        }
        if (act() == Act::DisplayChange) {
            // Asked once, and only after an operation that held the list had ended.
            const auto& shown = prompter_.Shown();
            const auto asked = std::count_if(shown.begin(), shown.end(), [](const auto& box) {
                return box.text == app::TApp_TOOLWallpaper::kDisplayChangeQuestion;
            });
            EXPECT_EQ(asked, 1);
            if (holdsList) {
                EXPECT_TRUE(busyAtAction_);
            }
        }
        // The entries the list held before are all there, but for what the action removed
        // and what the move moved.
        const std::set<std::wstring> listed(list.begin(), list.end());
        const std::set<std::wstring> removed =
            act() == Act::Remove ? RemovedByAction(list) : std::set<std::wstring>{};
        const std::set<std::wstring> moved =
            op() == Op::Move ? std::set<std::wstring>(sources_.begin(), sources_.end())
                             : std::set<std::wstring>{};
        int lost = 0;
        for (const std::wstring& entry : before_) {
            if (!listed.count(entry) && !removed.count(entry) && !moved.count(entry)) ++lost;
        }
        EXPECT_EQ(lost, 0) << "entries lost";
    }

    Texts old_, tree_, sources_, targets_, more_, before_;
    std::wstring dropped_, added_;
    HWND main_ = nullptr;
    win::UniqueKernelHandle done_;
    std::atomic<bool> actionWanted_ = false;
    bool acted_ = false;
    bool accepted_ = false;
    bool tabsUsable_ = false;
    bool busyAtAction_ = false;
    std::size_t promptsAtAction_ = 0;
    Texts entriesAtAction_;
    static constexpr UINT kInMenu = WM_APP + 1;
    static inline LongWorkTest* current_ = nullptr;  // for the timers of the menu's loop
    ui::MessageOnlyWindow inMenu_{[this](UINT message, WPARAM, LPARAM) {
        if (message == kInMenu) RunInMenu();
    }};
    std::function<void()> inMenuAction_;
    UINT_PTR guardTimer_ = 0;
    UINT_PTR pollTimer_ = 0;
    bool menuWasOpen_ = false;
    bool menuStuck_ = false;
    bool workEndedInMenu_ = false;
};

TEST_P(LongWorkTest, NoActionBreaksTheOperationAndNothingIsLost) {
    const DesktopSettingsGuard guard;  // the apply command registers a wallpaper
    Prepare();
    StartOperation();
    RunUntilSettled();
    ASSERT_TRUE(acted_) << "the operation never reached its step";
    if (Closes(act())) {
        EXPECT_EQ(window_->Handle(), nullptr) << "the window did not close";
    } else {
        ASSERT_NE(window_->Handle(), nullptr);
        Close();
    }
    const Texts list = StoredList();
    EXPECT_TRUE(SettingsWhole());
    switch (op()) {
        case Op::Scan: CheckScan(list); break;
        case Op::Move:
        case Op::Copy: CheckMoveOrCopy(list); break;
        case Op::Sort: CheckSort(list); break;
    }
    CheckAction(list);
    CheckMenu();
}

// A scan that fails is reported in a box from its completion. A close that comes while the
// box is open must wait for it: the page that owns the scan is still there when the box
// returns, and the window closes afterwards.
TEST_F(SetPageTest, ACloseDuringABoxOfACompletionWaitsForTheBox) {
    WriteListFile({Bmp(L"old.bmp")});
    Bmp(L"tree\\a.bmp");
    StartPage();
    const HWND main = window_->Handle();
    Page().Gathering().onScanStep = [](int, const ui::TaskContext&) {
        throw std::runtime_error("disk gone");
    };
    bool boxShown = false;
    bool pageUnderTheBox = false;
    prompter_.onShow = [&](const win::PromptRequest& box) {
        if (box.text.find(L"disk gone") == std::wstring::npos) return;
        boxShown = true;
        SendMessageW(main, WM_CLOSE, 0, 0);
        pageUnderTheBox = window_->Handle() == main && window_->SetPage() != nullptr;
    };
    dialogs_.Answer({.confirm = true, .folder = PathOf(L"tree\\")});
    ASSERT_TRUE(Page().ActionFor(SetCommand::FileOpenFolder).Execute());
    ASSERT_TRUE(PumpUntil([&] { return window_->Handle() == nullptr; }));
    prompter_.onShow = nullptr;
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(pageUnderTheBox) << "the close destroyed the page under the box";
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Op, Act>>& info) {
    static const char* const kOps[] = {"Scan", "Move", "Copy", "Sort"};
    static const char* const kActs[] = {"CloseBox",
                                        "AltF4",
                                        "ExitCommand",
                                        "CloseMessage",
                                        "EndSession",
                                        "CloseInMenu",
                                        "EndSessionInMenu",
                                        "Cancel",
                                        "SameCommand",
                                        "SortCommand",
                                        "Remove",
                                        "Apply",
                                        "Rename",
                                        "MoveCommand",
                                        "CopyCommand",
                                        "Trash",
                                        "AddFiles",
                                        "TabSwitch",
                                        "Drop",
                                        "DisplayChange",
                                        "MenuLeftOpen"};
    return std::string(kOps[static_cast<int>(std::get<0>(info.param))]) + "_" +
           kActs[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    EveryOperationAndAction, LongWorkTest,
    ::testing::Combine(::testing::Values(Op::Scan, Op::Move, Op::Copy, Op::Sort),
                       ::testing::Values(Act::CloseBox, Act::AltF4, Act::ExitCommand,
                                         Act::CloseMessage, Act::EndSession, Act::CloseInMenu,
                                         Act::EndSessionInMenu, Act::Cancel, Act::SameCommand,
                                         Act::SortCommand, Act::Remove, Act::Apply, Act::Rename,
                                         Act::MoveCommand, Act::CopyCommand, Act::Trash,
                                         Act::AddFiles, Act::TabSwitch, Act::Drop,
                                         Act::DisplayChange, Act::MenuLeftOpen)),
    CaseName);

}  // namespace
}  // namespace tessera::testing
