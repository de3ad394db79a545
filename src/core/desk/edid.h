#pragma once
// The base block of a monitor's EDID (Extended Display Identification Data): who made the
// monitor, which model and unit it is, and how large its picture is. Every field comes
// from outside the program and is checked before it is believed.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tessera {

// A size on the desk, in millimetres.
struct MmSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const MmSize&, const MmSize&) = default;
};

struct EdidInfo {
    std::wstring manufacturer;  // three letters, "DEL"
    std::uint16_t productCode = 0;
    std::uint32_t serialNumber = 0;  // 0 when the maker gives none
    std::wstring serialText;         // the serial-number descriptor; often the only real serial
    std::wstring name;               // the monitor-name descriptor
    // The picture's size: the preferred detailed timing's image size in millimetres, else the
    // basic size in centimetres; none when the block gives only an aspect ratio or nothing.
    std::optional<MmSize> screenSize;
};

// Nothing unless the bytes hold a whole base block (128 bytes, more when extensions follow)
// with the fixed header and a correct checksum.
std::optional<EdidInfo> ParseEdid(std::span<const std::uint8_t> bytes);

}  // namespace tessera
