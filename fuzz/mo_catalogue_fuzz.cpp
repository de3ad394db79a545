// Arbitrary bytes as a compiled catalogue: the reader either refuses them or gives texts
// that together are no longer than the file, without empty keys or translations. Most mutations
// break the magic number, so each input is also read with a valid header put in front of its
// tables.
#include <cstddef>
#include <cstdint>

#include "core/text/mo_file.h"
#include "fuzz_support.h"

namespace {

using tessera::fuzz::Check;

void Inspect(tessera::ByteView bytes) {
    const auto catalogue = tessera::ReadMoCatalogue(bytes, tessera::InterfaceLanguage::English);
    if (!catalogue) return;
    Check(bytes.size() >= 28);
    // Each UTF-16 unit decodes from at least one byte of the file, and no byte is read
    // twice.
    std::size_t units = 0;
    for (const auto& [key, text] : catalogue->Entries()) {
        Check(!key.empty() && !text.empty());
        units += key.size() + text.size();
    }
    Check(units <= bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Inspect(tessera::ByteView(data, size));
    if (size < 8) return 0;
    // Magic number and revision 0, then the input's own count and table offsets.
    tessera::Bytes repaired = {0xDE, 0x12, 0x04, 0x95, 0, 0, 0, 0};
    repaired.append(data + 8, size - 8);
    Inspect(repaired);
    return 0;
}
