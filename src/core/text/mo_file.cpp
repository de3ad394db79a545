#include "core/text/mo_file.h"

#include <cstdint>

namespace tessera {
namespace {

constexpr std::uint32_t kMagic = 0x950412DE;
constexpr std::uint32_t kHeaderSize = 28;     // magic, revision, count, two table offsets, hash
constexpr std::uint32_t kTableEntrySize = 8;  // length and offset of one text

class MoReader {
public:
    explicit MoReader(ByteView bytes) : bytes_(bytes) {}

    bool ReadByteOrder() {
        if (bytes_.size() < kHeaderSize) return false;
        if (Word(0) == kMagic) return true;
        bigEndian_ = true;
        return Word(0) == kMagic;
    }

    // Offsets are read before the bounds check so that they never wrap: every sum is taken
    // in 64 bits from 32-bit parts.
    std::uint32_t Word(std::size_t at) const {
        const std::uint8_t* p = bytes_.data() + at;
        return bigEndian_ ? std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 |
                                std::uint32_t{p[2]} << 8 | p[3]
                          : std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 |
                                std::uint32_t{p[1]} << 8 | p[0];
    }

    bool Holds(std::uint64_t offset, std::uint64_t length) const {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }

    // Text `index` of the table at `table` (its extent already checked).
    std::optional<ByteView> Text(std::uint32_t table, std::uint32_t index) const {
        const std::uint64_t entry = std::uint64_t{table} + std::uint64_t{index} * kTableEntrySize;
        const std::uint32_t length = Word(static_cast<std::size_t>(entry));
        const std::uint32_t offset = Word(static_cast<std::size_t>(entry) + 4);
        if (!Holds(offset, length)) return std::nullopt;
        return bytes_.substr(offset, length);
    }

private:
    ByteView bytes_;
    bool bigEndian_ = false;
};

}  // namespace

// Revisions 0 and 1 share the tables read here; a later major revision may not.
std::optional<TextCatalogue> ReadMoCatalogue(ByteView bytes, InterfaceLanguage language) {
    MoReader reader(bytes);
    if (!reader.ReadByteOrder() || reader.Word(4) >> 16 > 1) return std::nullopt;
    const std::uint32_t count = reader.Word(8);
    const std::uint32_t originals = reader.Word(12);
    const std::uint32_t translations = reader.Word(16);
    const std::uint64_t tableSize = std::uint64_t{count} * kTableEntrySize;
    if (!reader.Holds(originals, tableSize) || !reader.Holds(translations, tableSize))
        return std::nullopt;
    TextCatalogue catalogue(language);
    // msgfmt writes every text once, so the texts together are never longer than the file;
    // texts that share their bytes could otherwise make a small file decode to gigabytes.
    std::uint64_t total = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::optional<ByteView> original = reader.Text(originals, i);
        const std::optional<ByteView> translation = reader.Text(translations, i);
        if (!original || !translation) return std::nullopt;
        total += original->size() + translation->size();
        if (total > bytes.size()) return std::nullopt;
        // Decoding stops at the zero byte that ends a plural's singular and first form.
        std::wstring key = DecodeUtf8(*original);
        std::wstring text = DecodeUtf8(*translation);
        if (key.empty() || text.empty()) continue;
        catalogue.Add(std::move(key), std::move(text));
    }
    return catalogue;
}

}  // namespace tessera
