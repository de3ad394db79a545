#include "win/resident/resident_client.h"

#include <algorithm>

#include "win/resident/reply_window.h"
#include "win/resident/resident_window.h"
#include "win/system/handles.h"

namespace tessera::win {
namespace {

// The resident's thread: when it ends, no answer will come.
UniqueKernelHandle ThreadOf(HWND window) {
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    return UniqueKernelHandle(thread ? OpenThread(SYNCHRONIZE, FALSE, thread) : nullptr);
}

bool SendRequest(HWND resident, const ReplyWindow& reply, const ResidentRequest& request,
                 DWORD timeoutMs) {
    const std::wstring text = RequestText(request);
    COPYDATASTRUCT data{kResidentRequestTag, static_cast<DWORD>(text.size() * sizeof(wchar_t)),
                        const_cast<wchar_t*>(text.data())};
    DWORD_PTR result = 0;
    // SMTO_ABORTIFHUNG, not SMTO_BLOCK: an answer sent at once comes in while this waits.
    return SendMessageTimeoutW(resident, WM_COPYDATA, reinterpret_cast<WPARAM>(reply.Handle()),
                               reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, timeoutMs,
                               &result) != 0 &&
           result == kRequestTaken;
}

// How long a wait goes before it looks at its cancel flag again.
constexpr ULONGLONG kCancelLookMs = 50;

// Sleeps until a message is sent to this thread, the resident's thread ends or the caller
// cancels; only sent messages are dispatched (PM_QS_SENDMESSAGE), posted ones stay in the
// queue.
void WaitForAnswer(const ReplyWindow& reply, HANDLE residentThread, DWORD timeoutMs,
                   const std::atomic<bool>& cancel) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    HANDLE handles[] = {residentThread};
    const DWORD count = residentThread ? 1 : 0;
    while (!reply.Answer() && !cancel) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return;
        const ULONGLONG slice = std::min(deadline - now, kCancelLookMs);
        const DWORD woken = MsgWaitForMultipleObjectsEx(count, handles, static_cast<DWORD>(slice),
                                                        QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        if (woken == WAIT_FAILED || (count == 1 && woken == WAIT_OBJECT_0)) return;  // ended
    }
}

}  // namespace

bool ResidentRuns() {
    return FindWindowW(ResidentWindow::kClassName, nullptr) != nullptr;
}

const std::atomic<bool>& NeverCancelled() {
    static const std::atomic<bool> never = false;
    return never;
}

std::optional<ResidentAnswer> AskResident(const ResidentRequest& request, DWORD timeoutMs,
                                          const std::atomic<bool>& cancel) {
    const HWND resident = FindWindowW(ResidentWindow::kClassName, nullptr);
    if (!resident) return std::nullopt;
    const UniqueKernelHandle thread = ThreadOf(resident);
    ReplyWindow reply;
    if (!SendRequest(resident, reply, request, timeoutMs)) return std::nullopt;
    WaitForAnswer(reply, thread.get(), timeoutMs, cancel);
    return reply.Answer();
}

}  // namespace tessera::win
