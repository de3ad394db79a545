// Arbitrary bytes as a monitor's EDID: the parser either refuses them or gives fields that
// hold what the rest of the program relies on, and the identity key made from them is fit
// for a settings section name. Most mutations break the checksum, so each input is also
// parsed with the fixed header and a balanced checksum, which must always be accepted.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <span>
#include <vector>

#include "core/desk/edid.h"
#include "core/desk/monitor_identity.h"
#include "fuzz_support.h"

namespace {

using tessera::fuzz::Check;

bool KeyCharacter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') ||
           c == L'-' || c == L'_' || c == L'.' || c == L'&';
}

void Inspect(const tessera::EdidInfo& edid) {
    Check(edid.manufacturer.size() == 3);
    if (edid.screenSize) {
        Check(std::isfinite(edid.screenSize->width) && edid.screenSize->width >= 1);
        Check(std::isfinite(edid.screenSize->height) && edid.screenSize->height >= 1);
    }
    Check(edid.serialText.size() <= 13 && edid.name.size() <= 13);
    tessera::MonitorIdentity identity;
    identity.edid = edid;
    for (wchar_t c : tessera::BaseIdentityKey(identity)) Check(KeyCharacter(c));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto edid = tessera::ParseEdid(std::span<const std::uint8_t>(data, size));
    if (edid) {
        Check(size >= 128);
        Inspect(*edid);
    }
    if (size < 128) return 0;
    std::vector<std::uint8_t> repaired(data, data + size);
    const std::uint8_t header[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(std::begin(header), std::end(header), repaired.begin());
    const unsigned sum = std::accumulate(repaired.begin(), repaired.begin() + 127, 0u);
    repaired[127] = static_cast<std::uint8_t>((256 - sum % 256) % 256);
    const auto accepted = tessera::ParseEdid(repaired);
    Check(accepted.has_value());
    Inspect(*accepted);
    return 0;
}
