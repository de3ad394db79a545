#include "core/codecs/signatures.h"

#include <algorithm>
#include <string_view>

namespace tessera::codecs {
namespace {

bool StartsWith(Head head, std::string_view bytes, std::size_t at = 0) {
    if (head.size() < at + bytes.size()) return false;
    return std::equal(bytes.begin(), bytes.end(), head.begin() + at,
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// The brands of an ISO base media file's leading "ftyp" box: the major brand and the
// compatible ones, as far as the head holds them.
template <typename Match>
bool AnyFtypBrand(Head head, Match match) {
    if (!StartsWith(head, "ftyp", 4)) return false;
    const std::size_t boxSize = std::size_t{head[0]} << 24 | std::size_t{head[1]} << 16 |
                                std::size_t{head[2]} << 8 | head[3];
    const std::size_t end = std::min(boxSize, head.size());
    auto brandAt = [&](std::size_t at) {
        return std::string_view(reinterpret_cast<const char*>(head.data() + at), 4);
    };
    if (end < 12) return false;
    if (match(brandAt(8))) return true;
    for (std::size_t at = 16; at + 4 <= end; at += 4) {
        if (match(brandAt(at))) return true;
    }
    return false;
}

bool IsAvifBrand(std::string_view brand) {
    return brand == "avif" || brand == "avis";
}

bool IsHeifBrand(std::string_view brand) {
    for (std::string_view heif : {"heic", "heix", "hevc", "hevx", "heim", "heis", "mif1", "msf1"}) {
        if (brand == heif) return true;
    }
    return false;
}

}  // namespace

bool LooksLikeBmp(Head head) {
    return StartsWith(head, "BM");
}

bool LooksLikeGif(Head head) {
    return StartsWith(head, "GIF87a") || StartsWith(head, "GIF89a");
}

bool LooksLikeJpeg(Head head) {
    return StartsWith(head, "\xFF\xD8\xFF");
}

bool LooksLikePng(Head head) {
    return StartsWith(head, "\x89PNG\r\n\x1A\n");
}

// Classic and BigTIFF, in either byte order.
bool LooksLikeTiff(Head head) {
    return StartsWith(head, std::string_view("II*\0", 4)) ||
           StartsWith(head, std::string_view("MM\0*", 4)) ||
           StartsWith(head, std::string_view("II+\0", 4)) ||
           StartsWith(head, std::string_view("MM\0+", 4));
}

bool LooksLikeWebP(Head head) {
    return StartsWith(head, "RIFF") && StartsWith(head, "WEBP", 8);
}

// A reserved zero, type 1 and at least one image.
bool LooksLikeIcon(Head head) {
    return StartsWith(head, std::string_view("\0\0\1\0", 4)) && head.size() >= 6 &&
           (head[4] != 0 || head[5] != 0);
}

// AVIF files are HEIF files too ("mif1" with "avif" among the brands): AVIF wins.
bool LooksLikeHeif(Head head) {
    return !LooksLikeAvif(head) && AnyFtypBrand(head, IsHeifBrand);
}

bool LooksLikeAvif(Head head) {
    return AnyFtypBrand(head, IsAvifBrand);
}

// A bare code stream or the container.
bool LooksLikeJpegXl(Head head) {
    return StartsWith(head, "\xFF\x0A") ||
           StartsWith(head, std::string_view("\0\0\0\x0CJXL \r\n\x87\n", 12));
}

bool LooksLikeJpegXr(Head head) {
    return StartsWith(head, "II\xBC");
}

}  // namespace tessera::codecs
