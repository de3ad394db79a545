#pragma once
// One resident per user session: the first to claim the name holds it until it ends.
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

private:
    explicit ResidentInstance(UniqueKernelHandle mutex) : mutex_(std::move(mutex)) {}
    UniqueKernelHandle mutex_;
};

}  // namespace tessera::win
