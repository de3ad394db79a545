// The resident's smaller parts: hotkeys, the notification-area icon and its menu, the
// full-screen check, one instance per session, its figures and the monitor under the mouse.
#include <gtest/gtest.h>

#include <vector>

#include "support/message_window.h"
#include "win/resident/cursor_monitor.h"
#include "win/resident/full_screen.h"
#include "win/resident/idle_memory.h"
#include "win/resident/notify_icon.h"
#include "win/resident/resident_hotkeys.h"
#include "win/resident/resident_instance.h"

namespace tessera::win {
namespace {

// A message window whose handler declines every message, used as the owner of hotkeys and icons.
testing::MessageWindow Window() {
    return testing::MessageWindow([](HWND, UINT, WPARAM, LPARAM) { return std::nullopt; });
}

// Records each registration as "+id modifiers key" and each removal as "-id". Register fails only
// for the key equal to refused, which is 0 by default.
class RecordingRegistrar : public HotkeyRegistrar {
public:
    bool Register(HWND, int id, UINT modifiers, UINT key) override {
        calls.push_back(L"+" + std::to_wstring(id) + L" " + std::to_wstring(modifiers) + L" " +
                        std::to_wstring(key));
        return key != refused;
    }
    void Unregister(HWND, int id) override { calls.push_back(L"-" + std::to_wstring(id)); }
    std::vector<std::wstring> calls;
    UINT refused = 0;
};

TEST(ResidentHotkeys, RegistersTheChosenKeysAndReportsTheTakenOnes) {
    RecordingRegistrar registrar;
    registrar.refused = 'P';
    // While this scope lives, ResidentHotkeys registers through the recorder, as the expected
    // calls show.
    const ScopedHotkeyRegistrar scope(registrar);
    const auto window = Window();
    // Value-initialised, so the actions not set below carry no key and are not registered.
    SlideshowHotkeys keys{};
    keys[static_cast<std::size_t>(HotkeyAction::Next)] = *ParseHotkey(L"Ctrl+Alt+Right");
    keys[static_cast<std::size_t>(HotkeyAction::PauseResume)] = *ParseHotkey(L"Win+P");
    keys[static_cast<std::size_t>(HotkeyAction::NextUnderMouse)] = *ParseHotkey(L"Alt+F9");
    {
        ResidentHotkeys hotkeys(window.Handle());
        // Win+P fails because refused is 'P'. Register returns the actions whose keys could not be
        // taken.
        EXPECT_EQ(hotkeys.Register(keys), std::vector<HotkeyAction>{HotkeyAction::PauseResume});
        // Only ids 1 and 4 are unregistered, because id 3 never succeeded.
        hotkeys.Register({});  // the earlier keys go
    }
    // Ids are the action's index plus one (Next 1, PauseResume 3, NextUnderMouse 4), and
    // MOD_NOREPEAT is added to every modifier set. Leaving the block adds no calls, because
    // Register({}) already left nothing registered.
    const std::vector<std::wstring> expected = {
        L"+1 " + std::to_wstring(MOD_CONTROL | MOD_ALT | MOD_NOREPEAT) + L" " +
            std::to_wstring(VK_RIGHT),
        L"+3 " + std::to_wstring(MOD_WIN | MOD_NOREPEAT) + L" " + std::to_wstring('P'),
        L"+4 " + std::to_wstring(MOD_ALT | MOD_NOREPEAT) + L" " + std::to_wstring(VK_F9), L"-1",
        L"-4"};
    EXPECT_EQ(registrar.calls, expected);
    EXPECT_EQ(ResidentHotkeys::ActionOf(1), HotkeyAction::Next);
    EXPECT_EQ(ResidentHotkeys::ActionOf(4), HotkeyAction::NextUnderMouse);
    // Ids outside the registered range, here 0 and 5, map to no action.
    EXPECT_FALSE(ResidentHotkeys::ActionOf(0));
    EXPECT_FALSE(ResidentHotkeys::ActionOf(5));
}

// The system keeps a key for the first window that registered it.
TEST(ResidentHotkeys, AKeyHeldElsewhereIsReported) {
    const auto first = Window(), second = Window();
    SlideshowHotkeys keys{};
    keys[0] = *ParseHotkey(L"Ctrl+Alt+Shift+F23");
    // These use the real system registrar, not the recorder.
    ResidentHotkeys holder(first.Handle()), latecomer(second.Handle());
    ASSERT_TRUE(holder.Register(keys).empty());
    // The latecomer's identical key is refused by the system and reported as the Next action.
    EXPECT_EQ(latecomer.Register(keys), std::vector<HotkeyAction>{HotkeyAction::Next});
    // Clear releases the holder's key, so the latecomer's next attempt succeeds.
    holder.Clear();
    EXPECT_TRUE(latecomer.Register(keys).empty());
}

// Accepts every call and keeps a copy of the message and data for inspection.
class RecordingArea : public NotificationArea {
public:
    bool Notify(DWORD message, const NOTIFYICONDATAW& data) override {
        calls.push_back({message, data});
        return true;
    }
    std::vector<std::pair<DWORD, NOTIFYICONDATAW>> calls;
};

// Returns pick as the chosen item, and 0 when the menu was dismissed; it remembers where and how
// large the menu was.
class ScriptedChooser : public TrayMenuChooser {
public:
    UINT Choose(HWND, HMENU menu, POINT at) override {
        shownAt = at;
        items = GetMenuItemCount(menu);
        return pick;
    }
    UINT pick = 0;
    POINT shownAt{};
    int items = 0;
};

TEST(ResidentIcon, AddedWithItsTipTakenAwayAndAddedAgain) {
    RecordingArea area;
    const ScopedNotificationArea scope(area);
    const auto window = Window();
    {
        NotifyIcon icon(window.Handle(), WM_APP + 1, LoadIconW(nullptr, IDI_APPLICATION));
        // The tip is longer than szTip can hold, so truncation is exercised.
        ASSERT_TRUE(icon.Show(L"Tessera スライドショー: " + std::wstring(200, L'x')));
        EXPECT_TRUE(icon.SetTip(L"一時停止中"));
        ASSERT_TRUE(icon.Show(L"again"));  // the shell restarted
    }
    std::vector<DWORD> messages;
    for (const auto& [message, data] : area.calls) {
        messages.push_back(message);
        EXPECT_EQ(data.hWnd, window.Handle());
        EXPECT_EQ(data.uID, 1u);
    }
    // Each Show deletes before adding and setting the version, so a second Show after a shell
    // restart leaves one icon. SetTip is a single NIM_MODIFY, and destroying the icon sends the
    // final NIM_DELETE.
    EXPECT_EQ(messages, (std::vector<DWORD>{NIM_DELETE, NIM_ADD, NIM_SETVERSION, NIM_MODIFY,
                                            NIM_DELETE, NIM_ADD, NIM_SETVERSION, NIM_DELETE}));
    // Index 1 is the first NIM_ADD, after the leading delete.
    const NOTIFYICONDATAW& added = area.calls[1].second;
    EXPECT_EQ(added.uCallbackMessage, static_cast<UINT>(WM_APP + 1));
    EXPECT_EQ(added.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP));
    EXPECT_EQ(std::wstring(added.szTip).size(), std::size(added.szTip) - 1);  // cut, not overrun
    // Version 4 decides how the icon's events arrive; see the notification-icon case in the window
    // test.
    EXPECT_EQ(area.calls[2].second.uVersion, static_cast<UINT>(NOTIFYICON_VERSION_4));
    EXPECT_EQ(std::wstring(area.calls[3].second.szTip), L"一時停止中");
}

TEST(ResidentIcon, ItsMenuAndDoubleClick) {
    RecordingArea area;
    ScriptedChooser chooser;
    const ScopedNotificationArea scopeArea(area);
    const ScopedTrayMenuChooser scopeChooser(chooser);
    const auto window = Window();
    NotifyIcon icon(window.Handle(), WM_APP + 1, nullptr);
    // A double-click maps to OpenProgram; other mouse messages such as WM_MOUSEMOVE give no
    // command.
    EXPECT_EQ(icon.OnEvent(WM_LBUTTONDBLCLK, {}, false), TrayCommand::OpenProgram);
    EXPECT_FALSE(icon.OnEvent(WM_MOUSEMOVE, {}, false));
    chooser.pick = static_cast<UINT>(TrayCommand::Quit);
    // The menu is shown at the point passed in, and the picked id comes back as a TrayCommand.
    EXPECT_EQ(icon.OnEvent(WM_CONTEXTMENU, {40, 50}, false), TrayCommand::Quit);
    EXPECT_EQ(chooser.shownAt.x, 40);
    EXPECT_EQ(chooser.shownAt.y, 50);
    chooser.pick = 0;  // dismissed
    // A pick of 0 gives no command.
    EXPECT_FALSE(icon.OnEvent(WM_CONTEXTMENU, {}, true));
}

// Renders each item as "text=id". Separators have no text and appear as "=0".
std::vector<std::wstring> MenuTexts(HMENU menu) {
    std::vector<std::wstring> texts;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        const UINT id = GetMenuItemID(menu, i);
        texts.push_back(std::wstring(text) + L"=" + std::to_wstring(static_cast<int>(id)));
    }
    return texts;
}

TEST(ResidentIcon, TheMenuSaysResumeWhilePaused) {
    // Commands 1 to 5 in order, between separators; "&" marks each access key.
    const std::vector<std::wstring> running = {L"次の壁紙(&N)=1",
                                               L"前の壁紙(&P)=2",
                                               L"一時停止(&S)=3",
                                               L"=0",
                                               L"Tessera を開く(&O)=4",
                                               L"=0",
                                               L"終了(&X)=5"};
    EXPECT_EQ(MenuTexts(TrayMenu(false).get()), running);
    std::vector<std::wstring> paused = running;
    // Only the third item's text changes; its id stays 3, so one command serves both pause and
    // resume.
    paused[2] = L"再開(&R)=3";
    EXPECT_EQ(MenuTexts(TrayMenu(true).get()), paused);
}

// Returns whatever state the test sets; nullopt stands for a query that failed.
class ScriptedState : public UserNotificationState {
public:
    std::optional<QUERY_USER_NOTIFICATION_STATE> Query() override { return state; }
    std::optional<QUERY_USER_NOTIFICATION_STATE> state;
};

TEST(ResidentFullScreen, WaitsForGamesVideosAndPresentations) {
    ScriptedState shell;
    const ScopedUserNotificationState scope(shell);
    // Direct3D full screen, presentation, busy and app states count as a full-screen program; the
    // rest, and a failed query, do not.
    const std::pair<std::optional<QUERY_USER_NOTIFICATION_STATE>, bool> cases[] = {
        {QUNS_RUNNING_D3D_FULL_SCREEN, true},
        {QUNS_PRESENTATION_MODE, true},
        {QUNS_BUSY, true},
        {QUNS_APP, true},
        {QUNS_ACCEPTS_NOTIFICATIONS, false},
        {QUNS_QUIET_TIME, false},
        {QUNS_NOT_PRESENT, false},
        {std::nullopt, false},
    };
    for (const auto& [state, busy] : cases) {
        shell.state = state;
        // A failed query is labelled -1 in the failure message.
        EXPECT_EQ(FullScreenProgramRuns(), busy) << (state ? static_cast<int>(*state) : -1);
    }
}

TEST(ResidentInstance, OneAtATime) {
    // The "Local\\" prefix keeps the name within the session, and the process id keeps concurrent
    // test runs apart.
    const std::wstring name =
        L"Local\\TesseraResidentTest-" + std::to_wstring(GetCurrentProcessId());
    auto first = ResidentInstance::Claim(name);
    ASSERT_TRUE(first);
    // A second claim fails while the first is held; resetting the first frees the name for a new
    // claim.
    EXPECT_FALSE(ResidentInstance::Claim(name));
    first.reset();
    EXPECT_TRUE(ResidentInstance::Claim(name));
}

TEST(ResidentFigures, PrivateMemoryAndProcessorTimeAreMeasured) {
    const ProcessFigures before = CurrentProcessFigures();
    // 32 MiB filled with ones, so the pages are written. The check below leaves 2 MiB of slack.
    std::vector<char> block(32 << 20, 1);
    const ProcessFigures holding = CurrentProcessFigures();
    EXPECT_GE(holding.privateBytes, before.privateBytes + (30u << 20));
    // Work until the system's accounting (in ticks of about 16 ms) shows it.
    volatile std::uint64_t sum = 0;
    // Bounded to 20,000 rounds, so the test ends even if the figure never moves. The volatile sum
    // keeps the work from being optimised away.
    for (std::uint64_t round = 0;
         CurrentProcessFigures().processorMs == before.processorMs && round < 20'000; ++round) {
        for (char c : block) sum = sum + static_cast<unsigned char>(c);
    }
    EXPECT_GT(CurrentProcessFigures().processorMs, before.processorMs);
}

TEST(ResidentCursor, TheMonitorUnderTheMouse) {
    // Two 200×200 monitors side by side. The test moves the real cursor.
    const TMyScreen screen({{0, 0, 200, 200}, {200, 0, 400, 200}});
    ASSERT_TRUE(SetCursorPos(250, 20));
    EXPECT_EQ(MonitorUnderCursor(screen), 1);
    ASSERT_TRUE(SetCursorPos(20, 20));
    EXPECT_EQ(MonitorUnderCursor(screen), 0);
    ASSERT_TRUE(SetCursorPos(20, 300));
    // A point below both monitors gives -1.
    EXPECT_EQ(MonitorUnderCursor(screen), -1);
}

}  // namespace
}  // namespace tessera::win
