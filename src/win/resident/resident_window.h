#pragma once
// The resident's hidden top-level window: what the system tells top-level windows only
// (display changes, resume, lock and unlock, time changes, the end of the session), the
// hotkeys, the notification-area icon's messages and the command line's requests. A
// command line finds it by its class name.
#include <windows.h>

#include <exception>
#include <functional>

#include "win/resident/resident_request.h"
#include "win/system/handles.h"

namespace tessera::win {

// The window of a command line that asked: the answer goes there once.
class ResidentReply {
public:
    ResidentReply(HWND resident, HWND asker) : resident_(resident), asker_(asker) {}
    // False when the asker is gone or is no reply window.
    bool Send(const ResidentAnswer& answer) const;

private:
    HWND resident_;
    HWND asker_;
};

class ResidentWindow {
public:
    static constexpr wchar_t kClassName[] = L"TesseraResident";
    // The icon's messages (NOTIFYICON_VERSION_4: the event in LOWORD(lParam)).
    static constexpr UINT kNotifyIconMessage = WM_APP + 1;

    // A burst of display changes is reported once, `settleMs` after the last of them.
    explicit ResidentWindow(UINT settleMs);  // throws std::runtime_error without a window
    ResidentWindow(const ResidentWindow&) = delete;
    ResidentWindow& operator=(const ResidentWindow&) = delete;
    ~ResidentWindow();

    HWND Handle() const { return window_.get(); }

    std::function<void()> onDisplayChanged;
    std::function<void()> onResume;
    std::function<void(bool locked)> onLockChanged;
    std::function<void()> onTimeChanged;
    // A close (as taskkill sends) or the end of the session. The session may end as soon as
    // this returns: it finishes what runs, and the loop ends after it.
    std::function<void()> onEnd;
    std::function<void(int id)> onHotkey;
    std::function<void(UINT event, POINT anchor)> onNotifyIcon;
    std::function<void()> onTaskbarCreated;  // the icon must be added again
    // The request was taken; the reply may be sent now or later.
    std::function<void(const ResidentRequest&, ResidentReply)> onRequest;
    // What a handler threw; nothing crosses the window procedure.
    std::function<void(std::exception_ptr)> onError;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPowerBroadcast(WPARAM event);
    LRESULT OnSessionChange(WPARAM event);
    LRESULT OnCopyData(HWND asker, const COPYDATASTRUCT& data);
    LRESULT OnSettleTimer(WPARAM timer);
    LRESULT OnEndSession(bool ending);
    LRESULT OnHotkey(WPARAM id);
    LRESULT OnNotifyIcon(WPARAM anchor, LPARAM event);
    static LRESULT Call(const std::function<void()>& handler);

    UINT settleMs_;
    UINT taskbarCreated_;
    UniqueWindow window_;
    bool sessionNotifications_ = false;
};

}  // namespace tessera::win
