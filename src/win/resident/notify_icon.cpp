/*
 * Puts the resident's icon into the notification area and turns its events into tray commands.
 * Data builds every NOTIFYICONDATAW with the same window and icon id, so adding, changing and
 * deleting all address one icon, and NotifyIcon sends them through the NotificationArea seam.
 * OnEvent builds the menu with TrayMenu and shows it through the TrayMenuChooser seam. Each seam
 * uses a test's installed object when there is one, and otherwise the shell's.
 */
#include "win/resident/notify_icon.h"

#include <algorithm>

namespace tessera::win {
namespace {

// Together with the window, this id names the icon to the shell in every call.
constexpr UINT kIconId = 1;

struct MenuItem {
    TrayCommand command;
    const wchar_t* caption;
};
// A separator goes before "open" and before "quit".
constexpr MenuItem kItems[] = {
    {TrayCommand::Next, L"次の壁紙(&N)"},
    {TrayCommand::Previous, L"前の壁紙(&P)"},
    {TrayCommand::PauseResume, L"一時停止(&S)"},
    {TrayCommand::OpenProgram, L"Tessera を開く(&O)"},
    {TrayCommand::Quit, L"終了(&X)"},
};

class ShellArea : public NotificationArea {
public:
    bool Notify(DWORD message, const NOTIFYICONDATAW& data) override {
        return Shell_NotifyIconW(message, const_cast<NOTIFYICONDATAW*>(&data)) != FALSE;
    }
};

// The documented way for a menu of a hidden window: it must be the foreground window while
// the menu is open, and a posted message after it lets the menu close when clicked away.
class ShellMenu : public TrayMenuChooser {
public:
    UINT Choose(HWND window, HMENU menu, POINT at) override {
        SetForegroundWindow(window);
        // Where the system drops menus right-aligned, the menu's right edge is placed at the
        // point.
        const UINT align = GetSystemMetrics(SM_MENUDROPALIGNMENT) ? TPM_RIGHTALIGN : TPM_LEFTALIGN;
        // TPM_RETURNCMD with TPM_NONOTIFY gives the picked id back here instead of as a
        // WM_COMMAND, and gives 0 when the menu is dismissed.
        const BOOL chosen = TrackPopupMenuEx(
            menu, align | TPM_BOTTOMALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, at.x,
            at.y, window, nullptr);
        PostMessageW(window, WM_NULL, 0, 0);
        return static_cast<UINT>(chosen);
    }
};

NotificationArea& Area() {
    static ShellArea system;
    return Seam<NotificationArea>::Current(system);
}

}  // namespace

UniqueMenu TrayMenu(bool paused) {
    UniqueMenu menu(CreatePopupMenu());
    if (!menu) return menu;
    for (const MenuItem& item : kItems) {
        if (item.command == TrayCommand::OpenProgram || item.command == TrayCommand::Quit)
            AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
        const bool resume = item.command == TrayCommand::PauseResume && paused;
        AppendMenuW(menu.get(), MF_STRING, static_cast<UINT_PTR>(item.command),
                    resume ? L"再開(&R)" : item.caption);
    }
    // FALSE: the default item is found by its command id, not its position.
    SetMenuDefaultItem(menu.get(), static_cast<UINT>(TrayCommand::OpenProgram), FALSE);
    return menu;
}

NotifyIcon::NotifyIcon(HWND window, UINT callbackMessage, HICON icon)
    : window_(window), callbackMessage_(callbackMessage), icon_(icon) {}

NOTIFYICONDATAW NotifyIcon::Data(UINT flags, const std::wstring& tip) const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window_;
    data.uID = kIconId;
    data.uFlags = flags;
    data.uCallbackMessage = callbackMessage_;
    data.hIcon = icon_;
    // The tip is cut so that the last character of szTip keeps the zero from its initialisation.
    const std::size_t length = std::min(tip.size(), std::size(data.szTip) - 1);
    std::copy_n(tip.begin(), length, data.szTip);
    data.uVersion = NOTIFYICON_VERSION_4;
    return data;
}

// Version 4: the events come with the anchor point, and the tip shows without a custom one.
bool NotifyIcon::Show(const std::wstring& tip) {
    const NOTIFYICONDATAW data = Data(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP, tip);
    Area().Notify(NIM_DELETE, data);  // after a shell restart the old one may linger
    // The icon counts as shown only when both the add and the switch to version 4 succeed.
    shown_ = Area().Notify(NIM_ADD, data) && Area().Notify(NIM_SETVERSION, data);
    return shown_;
}

bool NotifyIcon::SetTip(const std::wstring& tip) {
    return shown_ && Area().Notify(NIM_MODIFY, Data(NIF_TIP | NIF_SHOWTIP, tip));
}

void NotifyIcon::Hide() {
    if (!shown_) return;
    // A delete needs only the window and the id, so it carries no flags and no tip.
    Area().Notify(NIM_DELETE, Data(0, L""));
    shown_ = false;
}

std::optional<TrayCommand> NotifyIcon::OnEvent(UINT event, POINT anchor, bool paused) {
    if (event == WM_LBUTTONDBLCLK) return TrayCommand::OpenProgram;
    if (event != WM_CONTEXTMENU) return std::nullopt;
    static ShellMenu system;
    const UniqueMenu menu = TrayMenu(paused);
    if (!menu) return std::nullopt;
    const UINT chosen = Seam<TrayMenuChooser>::Current(system).Choose(window_, menu.get(), anchor);
    // A 0 from a dismissed menu, or any id outside the enum, gives no command.
    if (chosen < static_cast<UINT>(TrayCommand::Next) ||
        chosen > static_cast<UINT>(TrayCommand::Quit))
        return std::nullopt;
    return static_cast<TrayCommand>(chosen);
}

}  // namespace tessera::win
