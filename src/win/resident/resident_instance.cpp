#include "win/resident/resident_instance.h"

namespace tessera::win {

// The mutex is only ever named, never waited on: it exists while its first creator holds a
// handle, and the system closes that handle however the resident ends.
std::optional<ResidentInstance> ResidentInstance::Claim(const std::wstring& name) {
    UniqueKernelHandle mutex(CreateMutexW(nullptr, FALSE, name.c_str()));
    if (!mutex || GetLastError() == ERROR_ALREADY_EXISTS) return std::nullopt;
    return ResidentInstance(std::move(mutex));
}

}  // namespace tessera::win
