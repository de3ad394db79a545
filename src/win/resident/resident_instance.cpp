#include "win/resident/resident_instance.h"

#include "win/system/background_start.h"

namespace tessera::win {
namespace {

// Created by the starter, signalled by the resident; it exists while the starter waits.
constexpr wchar_t kListeningEvent[] = L"Local\\TesseraResidentListening";
constexpr DWORD kListenMs = 10'000;

}  // namespace

// The mutex is only ever named, never waited on: it exists while its first creator holds a
// handle, and the system closes that handle however the resident ends.
std::optional<ResidentInstance> ResidentInstance::Claim(const std::wstring& name) {
    UniqueKernelHandle mutex(CreateMutexW(nullptr, FALSE, name.c_str()));
    if (!mutex || GetLastError() == ERROR_ALREADY_EXISTS) return std::nullopt;
    return ResidentInstance(std::move(mutex));
}

void ResidentInstance::SignalListening() const {
    const UniqueKernelHandle event(OpenEventW(EVENT_MODIFY_STATE, FALSE, kListeningEvent));
    if (event) SetEvent(event.get());
}

// Without a console of its own: a console program started so gets no console window.
bool StartResident(const std::wstring& program, const std::wstring& arguments) {
    const UniqueKernelHandle listening(CreateEventW(nullptr, TRUE, FALSE, kListeningEvent));
    if (!listening) return false;
    ResetEvent(listening.get());
    const UniqueKernelHandle handle = StartWithoutConsole(program, arguments);
    if (!handle) return false;
    const HANDLE waited[] = {listening.get(), handle.get()};
    return WaitForMultipleObjects(2, waited, FALSE, kListenMs) == WAIT_OBJECT_0;
}

}  // namespace tessera::win
