#pragma once
// One resident per user session: the first to claim the name holds it until it ends. A
// program that starts the resident learns when it listens.
#include <windows.h>

#include <optional>
#include <string>

#include "win/system/handles.h"

namespace tessera::win {

class ResidentInstance {
public:
    // A session's named objects are the user's own (the Local\ namespace): two users of one
    // machine each have their resident, one user never has two.
    static constexpr wchar_t kName[] = L"Local\\TesseraResident";

    // Nothing when another resident holds the name (or the system gives no mutex).
    static std::optional<ResidentInstance> Claim(const std::wstring& name = kName);

    // The resident listens for requests now: the program that started it may go on.
    void SignalListening() const;

private:
    explicit ResidentInstance(UniqueKernelHandle mutex) : mutex_(std::move(mutex)) {}
    UniqueKernelHandle mutex_;
};

// Starts the resident program and waits until it listens (10 s at most); false when it
// could not be started, did not listen in time, or ended first (one ran already).
bool StartResident(const std::wstring& program, const std::wstring& arguments);

}  // namespace tessera::win
