/*
 * Turns a file's bytes into UTF-16 text. DecodeTextBytes settles teAuto through a signature or
 * DetectEncodingWith, then hands the bytes to the UTF-8, UTF-16 or code-page decoder, and shows
 * teBinary bytes as a hex dump read in the system code page. The TextPlatform supplies the
 * detection service, code-page decoding and the lead-byte test. Each of these may be empty, and
 * the code then falls back to UTF-8, to no service answer and to no lead bytes.
 */
#include "core/text_decode.h"

#include "core/text_detect.h"
#include "core/text_hex_dump.h"

namespace tessera {
namespace {

// Code-page text ends at the first zero byte, as in the UTF decoders; without a zero the whole
// view is kept.
ByteView UpToZero(ByteView bytes) {
    const auto zero = bytes.find(std::uint8_t{0});
    return zero == ByteView::npos ? bytes : bytes.substr(0, zero);
}

std::wstring DecodeCodePage(ByteView bytes, unsigned codePage, const TextPlatform& platform) {
    if (!platform.decodeCodePage)
        return DecodeUtf8(UpToZero(bytes));  // no platform (native build): read as UTF-8
    return platform.decodeCodePage(UpToZero(bytes), codePage);
}

}  // namespace

TextEncoding DetectEncodingWith(ByteView sample, const TextPlatform& platform) {
    // A signature settles the encoding before the service is asked at all.
    if (const auto signature = DetectSignature(sample)) return signature->encoding;
    std::optional<int> answer;
    if (platform.detectCodePage) answer = platform.detectCodePage(sample);
    return EncodingFromDetection(sample, answer);
}

bool ReadsBackAsCodePage(ByteView bytes, const TextPlatform& platform) {
    // Only the first kDetectionSampleSize bytes are judged, the same window DecodeTextBytes uses
    // for teAuto.
    return DetectEncodingWith(bytes.substr(0, kDetectionSampleSize), platform) == teAnsi;
}

std::wstring DecodeTextBytes(ByteView bytes, TextEncoding& encoding, const TextPlatform& platform) {
    if (encoding > kLastTextEncoding) encoding = teAuto;
    if (encoding == teAuto) {
        if (const auto signature = DetectSignature(bytes)) {
            encoding = signature->encoding;
            // The mark is dropped so it does not become a character; the stored encoding keeps its
            // Bom variant.
            bytes.remove_prefix(signature->length);
        } else {
            encoding = DetectEncodingWith(bytes.substr(0, kDetectionSampleSize), platform);
        }
    }
    switch (encoding) {
        case teBinary: {
            // Without a lead-byte test every byte counts as single, so no pair is kept together in
            // the text column.
            const auto isLead =
                platform.isLeadByte
                    ? platform.isLeadByte
                    : std::function<bool(std::uint8_t)>([](std::uint8_t) { return false; });
            const Bytes dump = HexDumpBytes(bytes, isLead);
            // The dump holds ASCII hex plus code-page characters, so it is decoded with code page
            // 0, the system one.
            return DecodeCodePage(dump, 0, platform);
        }
        case teUtf8Bom:
        case teUtf8: return DecodeUtf8(bytes);
        case teUtf16LEBom:
        case teUtf16LE: return DecodeUtf16(bytes, false);
        case teUtf16BEBom:
        case teUtf16BE: return DecodeUtf16(bytes, true);
        case teUtf7:
        case teJis:
        case teEuc: return DecodeCodePage(bytes, CodePageOfEncoding(encoding), platform);
        // Every other code, teAnsi included, is read in the system code page and stored back as
        // teAnsi.
        default: encoding = teAnsi; return DecodeCodePage(bytes, 0, platform);
    }
}

}  // namespace tessera
