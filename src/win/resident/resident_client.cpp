#include "win/resident/resident_client.h"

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

// Sleeps until a message is sent to this thread or the resident's thread ends; only sent
// messages are dispatched (PM_QS_SENDMESSAGE), posted ones stay in the queue.
void WaitForAnswer(const ReplyWindow& reply, HANDLE residentThread, DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    HANDLE handles[] = {residentThread};
    const DWORD count = residentThread ? 1 : 0;
    while (!reply.Answer()) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return;
        const DWORD woken =
            MsgWaitForMultipleObjectsEx(count, handles, static_cast<DWORD>(deadline - now),
                                        QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        if (woken != WAIT_OBJECT_0 + count) return;  // the resident ended, or time is up
    }
}

}  // namespace

bool ResidentRuns() {
    return FindWindowW(ResidentWindow::kClassName, nullptr) != nullptr;
}

std::optional<ResidentAnswer> AskResident(const ResidentRequest& request, DWORD timeoutMs) {
    const HWND resident = FindWindowW(ResidentWindow::kClassName, nullptr);
    if (!resident) return std::nullopt;
    const UniqueKernelHandle thread = ThreadOf(resident);
    ReplyWindow reply;
    if (!SendRequest(resident, reply, request, timeoutMs)) return std::nullopt;
    WaitForAnswer(reply, thread.get(), timeoutMs);
    return reply.Answer();
}

}  // namespace tessera::win
