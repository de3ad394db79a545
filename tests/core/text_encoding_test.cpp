/*
 * Checks the text layer's byte handling from the first bytes of a file up to whole-file decoding.
 * It covers signature detection, UTF-8 and UTF-16 encoding with repair of bad input, the mapping
 * of code pages to TextEncoding values, the system test and the detection service's answers, and
 * the hex dump used for bytes that are not text. DecodeTextBytes ties these together and reports
 * the encoding it chose through its in-out argument. Inputs are built with B or, from narrow
 * literals, with Ascii. Each table-driven loop prints the failing input so a broken case can be
 * found.
 */
#include "core/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text_decode.h"
#include "core/text_detect.h"
#include "core/text_hex_dump.h"
#include "support/byte_strings.h"

namespace tessera {
namespace {

using testing::B;

// Converts each char to a byte, so escapes such as "\xEF" in a narrow literal keep their byte
// values even where char is signed.
Bytes Ascii(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The inverse of Ascii, so hex dump output can be compared with narrow string literals.
std::string AsString(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A signature counts only when all its bytes are present. Two of the three UTF-8 signature bytes,
// or a lone 0xFF, give no encoding, while a signature with nothing after it still does.
TEST(TextEncodingTest, SignaturesAreRecognisedOnlyWhole) {
    struct Case {
        Bytes bytes;
        std::optional<TextEncoding> encoding;
    };
    const Case cases[] = {
        {B({0xEF, 0xBB, 0xBF, 'a'}), teUtf8Bom},
        {B({0xEF, 0xBB, 0xBF}), teUtf8Bom},
        {B({0xEF, 0xBB}), std::nullopt},
        {B({0xFF, 0xFE}), teUtf16LEBom},
        {B({0xFE, 0xFF, 0, 'a'}), teUtf16BEBom},
        {B({0xFF}), std::nullopt},
        {Bytes(), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto signature = DetectSignature(c.bytes);
        // Reduces the detected signature to its encoding, so the table can use std::nullopt for
        // "no signature".
        EXPECT_EQ(signature ? std::optional(signature->encoding) : std::nullopt, c.encoding);
    }
    // SignatureBytes gives the bytes a signed encoding writes first, and nothing for plain UTF-8.
    EXPECT_EQ(SignatureBytes(teUtf16BEBom), B({0xFE, 0xFF}));
    EXPECT_EQ(SignatureBytes(teUtf8), Bytes());
}

TEST(TextEncodingTest, Utf8RoundTripsAndRepairsMalformedInput) {
    const std::wstring text = L"a\u00e9\u58c1\u7d19 \xd83d\xde00";  // é 壁紙 and a surrogate pair
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
    // U+58C1 splits 4-6-6 into 0101, 100011 and 000001, which gives E5, A3 and 81.
    EXPECT_EQ(EncodeUtf8(L"\x58c1"), B({0xE5, 0xA3, 0x81}));
    EXPECT_EQ(EncodeUtf8(L"\xd800x"), B({0xEF, 0xBF, 0xBD, 'x'}));  // a lone surrogate
    struct Case {
        Bytes bytes;
        std::wstring text;
    };
    // Each ill-formed input is expected to become U+FFFD. Overlong, surrogate and out-of-range
    // sequences give one replacement per byte. A truncated sequence gives a single replacement and
    // leaves a following valid byte intact.
    const Case cases[] = {
        {B({'a', 0x80, 'b'}),
         L"a\xfffd"
         L"b"},
        {B({0xE6, 0xA3}), L"\xfffd"},  // truncated at the end
        {B({0xE6, 0xA3, 'x'}),
         L"\xfffd"
         L"x"},                                          // truncated before an ASCII byte
        {B({0xC0, 0xAF}), L"\xfffd\xfffd"},              // overlong
        {B({0xED, 0xA0, 0x80}), L"\xfffd\xfffd\xfffd"},  // an encoded surrogate
        {B({0xF4, 0x90, 0x80, 0x80}), L"\xfffd\xfffd\xfffd\xfffd"},  // above U+10FFFF
        {B({'a', 0, 'b'}), L"a"},                                    // ends at the first zero byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeUtf8(c.bytes), c.text) << ::testing::PrintToString(c.bytes);
}

TEST(TextEncodingTest, Utf16InBothByteOrders) {
    // true writes big-endian, so 'a' becomes 00 61. false writes little-endian, putting the low
    // byte C1 of U+58C1 first.
    EXPECT_EQ(EncodeUtf16(L"ab", true), B({0, 'a', 0, 'b'}));
    EXPECT_EQ(EncodeUtf16(L"\x58c1", false), B({0xC1, 0x58}));
    EXPECT_EQ(DecodeUtf16(B({'a', 0, 'b', 0, 'c'}), false), L"ab");  // an odd last byte is dropped
    EXPECT_EQ(DecodeUtf16(B({0, 'a', 0, 0, 0, 'b'}), true), L"a");   // ends at a zero unit
    // A lone low surrogate survives a UTF-16 round trip unchanged, whereas UTF-8 encoding turns a
    // lone surrogate into U+FFFD.
    const std::wstring lone = L"\xdc00x";
    EXPECT_EQ(DecodeUtf16(EncodeUtf16(lone, true), true), lone);
}

TEST(TextEncodingTest, CodePagesMapToCodes) {
    // Unicode code pages map to their own codes and the listed EUC and JIS pages to teEuc and
    // teJis. -1 maps to teBinary, and 932, 1252 and 437 map to teAnsi.
    const std::pair<int, TextEncoding> cases[] = {
        {65001, teUtf8}, {65000, teUtf7}, {1200, teUtf16LE}, {1201, teUtf16BE}, {20932, teEuc},
        {51932, teEuc},  {51936, teEuc},  {51949, teEuc},    {50220, teJis},    {50221, teJis},
        {50222, teJis},  {50225, teJis},  {50227, teJis},    {-1, teBinary},    {932, teAnsi},
        {1252, teAnsi},  {437, teAnsi},
    };
    for (const auto& [codePage, encoding] : cases)
        EXPECT_EQ(EncodingOfCodePage(codePage), encoding) << codePage;
}

TEST(TextDetectTest, SystemTestRecognisesShiftJisUtf16AndBinary) {
    struct Case {
        Bytes sample;
        int codePage;
    };
    // The expected answers are 932 for text that fits Shift_JIS, 1200 or 1201 for UTF-16 in little
    // or big byte order, and -1 otherwise. 0x7F, 0xFD, a trail byte below 0x40 and an 0xA0 that
    // follows no lead byte rule Shift_JIS out. The place of the zero bytes picks the UTF-16 byte
    // order.
    const Case cases[] = {
        {Ascii("plain text\r\n"), 932},
        {B({0x95, 0xC7, 0x8E, 0x86, 0x0D, 0x0A}), 932},  // 壁紙 in Shift_JIS
        {B({0xB1, 0xB2, 0xB3}), 932},                    // half-width katakana
        {B({0x95, 0x20}), -1},                           // trail byte below 0x40
        {B({'a', 0x7F}), -1},
        {B({'a', 0xFD}), -1},
        {B({'a', 0xA0}), -1},
        {B({0x81, 0xA0}), 932},  // 0xA0 after a lead byte
        {B({'a', 0, 'b', 0, 'c', 0}), 1200},
        {B({0, 'a', 0, 'b', 0, 'c'}), 1201},
        {B({0x42, 0x30, 0x44, 0x30}), 932},               // no zero byte: Shift_JIS decides
        {B({0x30, 0x42, 0x30, 0x44, 0x00, 0x00}), 1201},  // "あい" BE with a zero unit
        {B({0x01, 0, 0x02, 0, 0x03, 0x04}), -1},
        {B({0}), 1200},  // an empty text passes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemCodePageTest(c.sample), c.codePage) << ::testing::PrintToString(c.sample);
    }
}

// A definite service answer is mapped to its code. Both 1252 and no answer fall back to the system
// test, which finds UTF-16 here. A signature in the bytes wins even over an answer of 932.
TEST(TextDetectTest, ServiceAnswersAreMappedAnd1252FallsBackToTheSystemTest) {
    const Bytes utf16 = B({'a', 0, 'b', 0});
    EXPECT_EQ(EncodingFromDetection(utf16, std::nullopt), teUtf16LE);
    EXPECT_EQ(EncodingFromDetection(utf16, 1252), teUtf16LE);
    EXPECT_EQ(EncodingFromDetection(utf16, 65001), teUtf8);
    EXPECT_EQ(EncodingFromDetection(utf16, 51932), teEuc);
    EXPECT_EQ(EncodingFromDetection(Ascii("\xEF\xBB\xBFx"), 932), teUtf8Bom);
    EXPECT_EQ(EncodingFromDetection(B({'a', 0x7F}), std::nullopt), teBinary);
}

// Without the service, well-formed multi-byte UTF-8 is UTF-8 rather than a dump or
// Shift_JIS; Shift_JIS text and short runs that only happen to fit are not.
TEST(TextDetectTest, WellFormedUtf8IsRecognisedWithoutTheService) {
    // Multi-byte UTF-8 with a CRLF between the characters.
    const Bytes japanese = B({0xE5, 0xA3, 0x81, 0xE7, 0xB4, 0x99, '\r', '\n', 0xE3, 0x81, 0x82});
    EXPECT_EQ(EncodingFromDetection(japanese, std::nullopt), teUtf8);
    EXPECT_EQ(EncodingFromDetection(japanese, 1252), teUtf8);
    EXPECT_EQ(EncodingFromDetection(japanese, 932), teAnsi);  // the service's answer stands
    EXPECT_EQ(EncodingFromDetection(B({0x95, 0xC7, 0x8E, 0x86}), std::nullopt), teAnsi);
    EXPECT_EQ(EncodingFromDetection(B({0xC3, 0xBD, 0xC4}), std::nullopt), teAnsi);  // cut short
    EXPECT_EQ(EncodingFromDetection(Ascii("plain"), std::nullopt), teAnsi);
    // A full-size sample may end inside a character. This one starts with the complete pair C3 A9
    // and ends on the lead byte E5, and it is still expected to count as UTF-8. The shorter C3 BD
    // C4 above is not.
    Bytes cut(kDetectionSampleSize - 1, 'a');
    cut.push_back(0xE5);  // a full sample ending inside a character
    cut[0] = 0xC3;
    cut[1] = 0xA9;
    EXPECT_EQ(EncodingFromDetection(cut, std::nullopt), teUtf8);
}

// A row holds 16 bytes: 8 hex pairs, "- ", 8 more pairs, a tab, 16 text characters and a CR,
// making 50 + 1 + 16 + 1 = 68 characters. A short last row is padded with spaces in both columns.
TEST(TextHexDumpTest, RowsAreSixtyEightCharactersWithPaddedLastRow) {
    Bytes bytes;
    for (int i = 0; i < 20; ++i) bytes.push_back(static_cast<std::uint8_t>(0x41 + i));
    // The predicate tells whether a byte leads a double-byte character; here no byte does.
    const std::string dump = AsString(HexDumpBytes(bytes, [](std::uint8_t) { return false; }));
    ASSERT_EQ(dump.size(), 2 * kHexDumpRowLength);
    EXPECT_EQ(dump.substr(0, 68),
              "41 42 43 44 45 46 47 48 - 49 4A 4B 4C 4D 4E 4F 50 \tABCDEFGHIJKLMNOP\r");
    EXPECT_EQ(dump.substr(68),
              "51 52 53 54" + std::string(39, ' ') + "\tQRST" + std::string(12, ' ') + "\r");
    // Exactly 32 bytes give two rows with no extra padded row, and no bytes give an empty dump.
    Bytes full(32, 0x30);
    EXPECT_EQ(HexDumpBytes(full, [](std::uint8_t) { return false; }).size(), 2 * kHexDumpRowLength);
    EXPECT_TRUE(HexDumpBytes(Bytes(), [](std::uint8_t) { return false; }).empty());
}

TEST(TextHexDumpTest, TextColumnHidesBytesThatCannotShow) {
    // A lead-byte test over 0x81–0x9F and 0xE0–0xEF.
    const auto isLead = [](std::uint8_t b) {
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF);
    };
    // 0x00, 0x7F, 0xFD; 0x95 0xC7 a whole character; 0xA0 alone and after a lead byte;
    // a lead byte in the last column.
    const Bytes bytes = B(
        {0xA0, 0x00, 0x7F, 0xFD, 0x95, 0xC7, 'a', 0xA0, 0x81, 0xA0, 'b', 'c', 'd', 'e', 'f', 0x95});
    const std::string dump = AsString(HexDumpBytes(bytes, isLead));
    // The first row's text column starts after 50 hex characters and the tab, at offset 51.
    const std::string text = dump.substr(51, 16);
    // Zero, 0x7F, 0xFD, the 0xA0 after 'a' and a lead byte in the last column each show as '.'. A
    // lead byte is kept together with its trail byte, including 0x81 0xA0.
    EXPECT_EQ(text, std::string("\xA0...\x95\xC7"
                                "a.\x81\xA0"
                                "bcdef."));
}

// With teAuto a signature is detected, skipped and written back into encoding. With an explicit
// teUtf8 the signature bytes decode as U+FEFF and stay in the text.
TEST(TextDecodeTest, AutoSkipsSignaturesAndExplicitCodesKeepThem) {
    const TextPlatform platform;  // no code pages: the portable parts only
    TextEncoding encoding = teAuto;
    EXPECT_EQ(DecodeTextBytes(B({0xEF, 0xBB, 0xBF, 'h', 'i'}), encoding, platform), L"hi");
    EXPECT_EQ(encoding, teUtf8Bom);
    encoding = teUtf8;
    EXPECT_EQ(DecodeTextBytes(B({0xEF, 0xBB, 0xBF, 'h', 'i'}), encoding, platform), L"\xfeffhi");
    encoding = teAuto;
    // A signature alone decodes to empty text but still sets the encoding.
    EXPECT_EQ(DecodeTextBytes(B({0xFF, 0xFE}), encoding, platform), L"");
    EXPECT_EQ(encoding, teUtf16LEBom);
    encoding = static_cast<TextEncoding>(200);  // above 11 counts as teAuto
    EXPECT_EQ(DecodeTextBytes(B({0xFE, 0xFF, 0, 'x'}), encoding, platform), L"x");
    EXPECT_EQ(encoding, teUtf16BEBom);
    encoding = teAuto;
    // With no signature and a default TextPlatform, the zero bytes still lead to UTF-16
    // little-endian.
    EXPECT_EQ(DecodeTextBytes(B({'a', 0, 'b', 0}), encoding, platform), L"ab");
    EXPECT_EQ(encoding, teUtf16LE);
}

TEST(TextDecodeTest, UnknownBytesBecomeADumpOfCrLines) {
    TextPlatform platform;
    // The hook answers 1252, which hands the bytes to the system test. 0x7F makes that test give
    // -1, so the text becomes a dump. The row is "61 7F 62" plus 42 spaces (50 characters), a tab,
    // "a.b" plus 13 spaces, and a CR.
    platform.detectCodePage = [](ByteView) { return std::optional<int>(1252); };
    TextEncoding encoding = teAuto;
    const std::wstring text = DecodeTextBytes(B({'a', 0x7F, 'b'}), encoding, platform);
    EXPECT_EQ(encoding, teBinary);
    EXPECT_EQ(text,
              L"61 7F 62" + std::wstring(42, L' ') + L"\ta.b" + std::wstring(13, L' ') + L"\r");
}

}  // namespace
}  // namespace tessera
