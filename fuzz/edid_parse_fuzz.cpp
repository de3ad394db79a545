// Arbitrary bytes as a monitor's EDID: the parser either refuses them or gives fields that
// hold what the rest of the program relies on, and the identity key made from them is fit
// for a settings section name.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/desk/edid.h"
#include "core/desk/monitor_identity.h"
#include "fuzz_support.h"

using tessera::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto edid = tessera::ParseEdid(std::span<const std::uint8_t>(data, size));
    if (!edid) return 0;
    Check(size >= 128);
    Check(edid->manufacturer.size() == 3);
    if (edid->screenSize) {
        Check(std::isfinite(edid->screenSize->width) && edid->screenSize->width >= 1);
        Check(std::isfinite(edid->screenSize->height) && edid->screenSize->height >= 1);
    }
    Check(edid->serialText.size() <= 13 && edid->name.size() <= 13);
    tessera::MonitorIdentity identity;
    identity.edid = edid;
    for (wchar_t c : tessera::BaseIdentityKey(identity)) {
        const bool plain = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') ||
                           (c >= L'0' && c <= L'9') || c == L'-' || c == L'_' || c == L'.' ||
                           c == L'&';
        Check(plain);
    }
    return 0;
}
