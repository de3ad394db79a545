/*
 * Runs a hidden top-level window that turns system broadcasts, hotkeys, notification-icon messages
 * and WM_COPYDATA requests into calls of the public std::function handlers, each of them optional.
 * WindowProc finds the object through GWLP_USERDATA, routes the message through OnMessage, and
 * catches anything a handler throws, handing it to onError. Display changes are debounced by one
 * window timer. Lock notifications depend on wtsapi32, which is loaded at run time. ResidentReply
 * sends an answer back to the asker's window as WM_COPYDATA and waits only a bounded time for it.
 */
#include "win/resident/resident_window.h"

#include <wtsapi32.h>

#include <stdexcept>

#include "win/resident/reply_window.h"
#include "win/system/window_class.h"

namespace tessera::win {
namespace {

constexpr UINT_PTR kSettleTimer = 1;
constexpr UINT kReplyTimeoutMs = 5000;

// wtsapi32 is loaded when the resident starts, not by every program of the project.
using RegisterFunction = BOOL(WINAPI*)(HWND, DWORD);
using UnregisterFunction = BOOL(WINAPI*)(HWND);

// The function-local static loads the library once, on first use, and keeps it for the rest of the
// process; a null module makes every lookup give nullptr.
HMODULE SessionLibrary() {
    static const UniqueModule library(LoadLibraryW(L"wtsapi32.dll"));
    return library.get();
}

template <typename Function>
Function SessionFunction(const char* name) {
    const HMODULE library = SessionLibrary();
    return library
               ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)))
               : nullptr;
}

}  // namespace

bool ResidentReply::Send(const ResidentAnswer& answer) const {
    // The answer counts as delivered only if the send completes within kReplyTimeoutMs and the
    // asker's window returns kRequestTaken.
    if (!IsReplyWindow(asker_)) return false;
    const std::wstring text = AnswerText(answer);
    COPYDATASTRUCT data{kResidentAnswerTag, static_cast<DWORD>(text.size() * sizeof(wchar_t)),
                        const_cast<wchar_t*>(text.data())};
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(asker_, WM_COPYDATA, reinterpret_cast<WPARAM>(resident_),
                               reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, kReplyTimeoutMs,
                               &result) != 0 &&
           result == kRequestTaken;
}

// Never shown: WS_EX_TOOLWINDOW keeps it off the task bar and the Alt+Tab list even if
// something showed it.
ResidentWindow::ResidentWindow(UINT settleMs)
    : settleMs_(settleMs), taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
    EnsureWindowClass(kClassName, &ResidentWindow::WindowProc);
    window_.reset(CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"Tessera", WS_POPUP, 0, 0, 0, 0,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    if (!window_) throw std::runtime_error("the resident's window cannot be created");
    // Until this runs, GWLP_USERDATA is zero and WindowProc hands every message to DefWindowProcW,
    // so the handlers see none of the creation messages.
    SetWindowLongPtrW(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Without wtsapi32 or this function, sessionNotifications_ stays false and onLockChanged is
    // never called; the destructor unregisters only when registration succeeded.
    if (const auto reg = SessionFunction<RegisterFunction>("WTSRegisterSessionNotification"))
        sessionNotifications_ = reg(window_.get(), NOTIFY_FOR_THIS_SESSION) != FALSE;
}

ResidentWindow::~ResidentWindow() {
    if (!sessionNotifications_) return;
    if (const auto unreg = SessionFunction<UnregisterFunction>("WTSUnRegisterSessionNotification"))
        unreg(window_.get());
}

LRESULT CALLBACK ResidentWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    auto* self = reinterpret_cast<ResidentWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    try {
        return self->OnMessage(message, wParam, lParam);
    } catch (...) {
        if (self->onError) self->onError(std::current_exception());
        return 0;
    }
}

LRESULT ResidentWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // RegisterWindowMessageW gives zero on failure; the second test keeps a zero message from
    // being taken for the taskbar's.
    if (message == taskbarCreated_ && taskbarCreated_ != 0) return Call(onTaskbarCreated);
    switch (message) {
        // Each change restarts the same timer id, so three changes 100 ms apart with settleMs_ at
        // 500 are reported once, 500 ms after the third.
        case WM_DISPLAYCHANGE: SetTimer(window_.get(), kSettleTimer, settleMs_, nullptr); return 0;
        case WM_TIMER: return OnSettleTimer(wParam);
        case WM_POWERBROADCAST: return OnPowerBroadcast(wParam);
        case WM_WTSSESSION_CHANGE: return OnSessionChange(wParam);
        case WM_TIMECHANGE: return Call(onTimeChanged);
        case WM_HOTKEY: return OnHotkey(wParam);
        case WM_COPYDATA:
            return OnCopyData(reinterpret_cast<HWND>(wParam),
                              *reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        case kNotifyIconMessage: return OnNotifyIcon(wParam, lParam);
        case WM_QUERYENDSESSION: return TRUE;  // nothing here needs the user's answer
        case WM_ENDSESSION: return OnEndSession(wParam != FALSE);
        case WM_CLOSE: return Call(onEnd);
        default: break;
    }
    return DefWindowProcW(window_.get(), message, wParam, lParam);
}

LRESULT ResidentWindow::OnSettleTimer(WPARAM timer) {
    if (timer != kSettleTimer) return 0;
    // The timer is killed before the handler runs, so it fires once per burst; other timer ids are
    // ignored.
    KillTimer(window_.get(), kSettleTimer);
    Call(onDisplayChanged);
    return 0;
}

// PBT_APMRESUMEAUTOMATIC comes after every resume, whether or not someone is at the machine.
LRESULT ResidentWindow::OnPowerBroadcast(WPARAM event) {
    if (event == PBT_APMRESUMEAUTOMATIC) Call(onResume);
    return TRUE;
}

LRESULT ResidentWindow::OnSessionChange(WPARAM event) {
    if (onLockChanged && (event == WTS_SESSION_LOCK || event == WTS_SESSION_UNLOCK))
        onLockChanged(event == WTS_SESSION_LOCK);
    return 0;
}

LRESULT ResidentWindow::OnEndSession(bool ending) {
    if (ending) Call(onEnd);
    return 0;
}

// Anything but a well-formed request is refused unread: any program may send this.
LRESULT ResidentWindow::OnCopyData(HWND asker, const COPYDATASTRUCT& data) {
    const auto text = CopyDataText(data, kResidentRequestTag);
    const auto request = text ? ParseRequest(*text) : std::nullopt;
    // Returning 0 tells the sender nothing was taken, which also happens when onRequest is unset.
    if (!request || !onRequest) return 0;
    onRequest(*request, ResidentReply(window_.get(), asker));
    return kRequestTaken;
}

LRESULT ResidentWindow::OnHotkey(WPARAM id) {
    if (onHotkey) onHotkey(static_cast<int>(id));
    return 0;
}

// NOTIFYICON_VERSION_4: the event in the low word of lParam, the anchor point in wParam.
LRESULT ResidentWindow::OnNotifyIcon(WPARAM anchor, LPARAM event) {
    if (onNotifyIcon)
        onNotifyIcon(LOWORD(event),
                     {static_cast<short>(LOWORD(anchor)), static_cast<short>(HIWORD(anchor))});
    return 0;
}

LRESULT ResidentWindow::Call(const std::function<void()>& handler) {
    if (handler) handler();
    return 0;
}

}  // namespace tessera::win
