#include "core/desk/edid.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace tessera {
namespace {

constexpr std::size_t kBlockSize = 128;
constexpr std::array<std::uint8_t, 8> kHeader = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
constexpr std::size_t kDescriptorsAt = 54;
constexpr std::size_t kDescriptorSize = 18;
constexpr std::size_t kDescriptorCount = 4;
constexpr std::uint8_t kSerialTag = 0xFF;
constexpr std::uint8_t kNameTag = 0xFC;

using Block = std::span<const std::uint8_t, kBlockSize>;

// Three letters of five bits each, 1 standing for "A"; a code outside the alphabet is kept
// visible as "?" rather than dropped, so that two makers never share a key by accident.
std::wstring Manufacturer(Block block) {
    const unsigned code = static_cast<unsigned>(block[8] << 8 | block[9]);
    std::wstring letters;
    for (int shift : {10, 5, 0}) {
        const unsigned letter = (code >> shift) & 0x1F;
        letters.push_back(letter >= 1 && letter <= 26 ? static_cast<wchar_t>(L'A' + letter - 1)
                                                      : L'?');
    }
    return letters;
}

// Descriptor text: up to 13 bytes, ended by a line feed and padded with blanks. Only
// printable ASCII is kept; the text goes into settings keys and messages.
std::wstring DescriptorText(std::span<const std::uint8_t> descriptor) {
    std::wstring text;
    for (std::uint8_t c : descriptor.subspan(5, 13)) {
        if (c == 0x0A || c == 0x00) break;
        if (c >= 0x20 && c < 0x7F) text.push_back(static_cast<wchar_t>(c));
    }
    while (!text.empty() && text.back() == L' ') text.pop_back();
    return text;
}

bool IsDetailedTiming(std::span<const std::uint8_t> descriptor) {
    return descriptor[0] != 0 || descriptor[1] != 0;  // a pixel clock
}

std::span<const std::uint8_t> Descriptor(Block block, std::size_t index) {
    return block.subspan(kDescriptorsAt + index * kDescriptorSize, kDescriptorSize);
}

// The basic size is in whole centimetres; a zero in one of the two bytes makes the other an
// aspect ratio (EDID 1.4), which says nothing about the size.
std::optional<MmSize> BasicSize(Block block) {
    if (block[21] == 0 || block[22] == 0) return std::nullopt;
    return MmSize{block[21] * 10.0, block[22] * 10.0};
}

// Some makers write the aspect ratio into the timing's image size ("16 x 9 mm") or leave it
// zero; such a size is refused where the basic size says otherwise.
bool Plausible(MmSize timing, const std::optional<MmSize>& basic) {
    if (timing.width < 1 || timing.height < 1) return false;
    if (!basic) return true;
    const auto near = [](double mm, double basicMm) {
        return mm >= basicMm / 2 && mm <= basicMm * 2;
    };
    return near(timing.width, basic->width) && near(timing.height, basic->height);
}

// The preferred timing is the first detailed timing descriptor.
std::optional<MmSize> ScreenSize(Block block) {
    const std::optional<MmSize> basic = BasicSize(block);
    for (std::size_t i = 0; i < kDescriptorCount; ++i) {
        const std::span<const std::uint8_t> d = Descriptor(block, i);
        if (!IsDetailedTiming(d)) continue;
        const MmSize timing{static_cast<double>(d[12] | (d[14] & 0xF0) << 4),
                            static_cast<double>(d[13] | (d[14] & 0x0F) << 8)};
        if (Plausible(timing, basic)) return timing;
        break;
    }
    return basic;
}

}  // namespace

std::optional<EdidInfo> ParseEdid(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kBlockSize) return std::nullopt;
    const Block block = bytes.first<kBlockSize>();
    if (!std::equal(kHeader.begin(), kHeader.end(), block.begin())) return std::nullopt;
    const unsigned sum = std::accumulate(block.begin(), block.end(), 0u);
    if (sum % 256 != 0) return std::nullopt;
    EdidInfo info;
    info.manufacturer = Manufacturer(block);
    info.productCode = static_cast<std::uint16_t>(block[10] | block[11] << 8);
    info.serialNumber = static_cast<std::uint32_t>(block[12]) | block[13] << 8 | block[14] << 16 |
                        static_cast<std::uint32_t>(block[15]) << 24;
    for (std::size_t i = 0; i < kDescriptorCount; ++i) {
        const std::span<const std::uint8_t> d = Descriptor(block, i);
        if (IsDetailedTiming(d) || d[2] != 0) continue;
        if (d[3] == kSerialTag) info.serialText = DescriptorText(d);
        if (d[3] == kNameTag) info.name = DescriptorText(d);
    }
    info.screenSize = ScreenSize(block);
    return info;
}

}  // namespace tessera
