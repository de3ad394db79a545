#pragma once
// The resident's optional icon in the notification area, with its menu: next, previous,
// pause or resume, open Tessera, quit. The shell's side (Shell_NotifyIconW, the menu shown
// at the icon) is behind seams, since a test can neither see the notification area nor pick
// from a menu the shell tracks.
#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <string>

#include "win/system/handles.h"
#include "win/system/seam.h"

namespace tessera::win {

enum class TrayCommand : UINT { Next = 1, Previous, PauseResume, OpenProgram, Quit };

class NotificationArea {
public:
    virtual ~NotificationArea() = default;
    virtual bool Notify(DWORD message, const NOTIFYICONDATAW& data) = 0;
};
using ScopedNotificationArea = Seam<NotificationArea>::Scope;

class TrayMenuChooser {
public:
    virtual ~TrayMenuChooser() = default;
    // The item picked from the menu shown at `at`; 0 when none was.
    virtual UINT Choose(HWND window, HMENU menu, POINT at) = 0;
};
using ScopedTrayMenuChooser = Seam<TrayMenuChooser>::Scope;

// The menu's items in their order; pause reads "再開" while paused.
UniqueMenu TrayMenu(bool paused);

class NotifyIcon {
public:
    NotifyIcon(HWND window, UINT callbackMessage, HICON icon);
    NotifyIcon(const NotifyIcon&) = delete;
    NotifyIcon& operator=(const NotifyIcon&) = delete;
    ~NotifyIcon() { Hide(); }

    // Adds the icon, or adds it again after the shell restarted (TaskbarCreated).
    bool Show(const std::wstring& tip);
    bool SetTip(const std::wstring& tip);
    void Hide();
    bool Shown() const { return shown_; }

    // An event of the icon: its menu on the context-menu event, opening the program on a
    // double click. The command to carry out, if any.
    std::optional<TrayCommand> OnEvent(UINT event, POINT anchor, bool paused);

private:
    NOTIFYICONDATAW Data(UINT flags, const std::wstring& tip) const;

    HWND window_;
    UINT callbackMessage_;
    HICON icon_;
    bool shown_ = false;
};

}  // namespace tessera::win
