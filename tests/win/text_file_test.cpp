/*
 * Tests reading and writing text files in the supported encodings: WriteTextFile and ReadTextFile
 * on disk, EncodeText and DecodeText with an explicit code page, DetectEncoding with the detection
 * service scripted through FixedDetector and ScopedCodePageDetector, and TMyWStrings keeping the
 * encoding and line break it read. Each test gets its own scratch folder holding one file with a
 * Japanese name, so wide paths are exercised throughout. TearDown removes the file and then
 * requires the folder to be empty, so any temporary file a write leaves behind fails the test.
 * Several expectations are bytes of code page 932 and hold only when the system code page is 932.
 */
#include "win/text/text_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/my_wstrings.h"
#include "core/text_detect.h"
#include "support/byte_strings.h"
#include "support/scratch_folder.h"
#include "win/text/code_page.h"
#include "win/text/multi_language.h"

namespace tessera::win {
namespace {

using testing::B;

// Copies each character as one byte, so ASCII literals and file contents can be compared with
// Bytes.
Bytes Narrow(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Gives the same answer for any sample; nullopt plays a service that cannot detect, a code page a
// service that answers with it.
class FixedDetector final : public CodePageDetector {
public:
    explicit FixedDetector(std::optional<int> answer) : answer_(answer) {}
    std::optional<int> Detect(ByteView) override { return answer_; }

private:
    std::optional<int> answer_;
};

// A scratch folder per test, removed with whatever the test left in it.
class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before every test, so each test starts with the text services installed.
        InstallTextServices();
        folder_ = testing::UniqueTempFolder(L"tessera_text_file_test");
        CreateDirectoryW(folder_.c_str(), nullptr);
        path_ = folder_ + L"\\テキスト.txt";
    }
    void TearDown() override {
        // A read-only file, as left by AFailedWriteKeepsThePreviousFile, cannot be deleted, so the
        // attribute is cleared first.
        SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path_.c_str());
        // RemoveDirectoryW fails on a non-empty folder, which is how a stray temporary file is
        // caught.
        EXPECT_TRUE(RemoveDirectoryW(folder_.c_str())) << "a temporary file was left behind";
    }
    Bytes Content() const {
        // Binary mode keeps CR LF pairs and every byte exactly as on disk.
        std::ifstream in(path_.c_str(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        return Narrow(bytes);
    }
    void Put(const Bytes& bytes) const {
        // Truncation makes the file hold exactly the given bytes, even when an earlier test step
        // wrote more.
        std::ofstream out(path_.c_str(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    std::wstring folder_;
    std::wstring path_;
};

const std::wstring kJapanese = L"壁紙 wallpaper \u2460\uff5e テスト\r\n二行目\r\n";

TEST_F(TextFileTest, TwelveEncodingsRoundTripUnderTheSystemCodePage) {
    // The expected first bytes below are those of code page 932; on another system the whole table
    // would be wrong, so the test stops.
    ASSERT_EQ(SystemCodePage(), 932u);
    struct Case {
        TextEncoding encoding;
        // Only a prefix is compared, which is enough to tell the encodings and signatures apart.
        Bytes start;  // the first bytes written
    };
    const Case cases[] = {
        {teAuto, B({0x95, 0xC7})},
        {teAnsi, B({0x95, 0xC7})},
        {teUtf16LEBom, B({0xFF, 0xFE})},
        {teUtf16LE, B({0xC1, 0x58})},
        {teUtf16BEBom, B({0xFE, 0xFF})},
        {teUtf16BE, B({0x58, 0xC1})},
        {teUtf8Bom, B({0xEF, 0xBB, 0xBF})},
        {teUtf8, B({0xE5, 0xA3, 0x81})},
        {teUtf7, Narrow("+")},
        {teJis, B({0x1B, 0x24, 0x42})},
        {teEuc, B({0xCA, 0xC9})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.encoding));
        // The Unicode codes drop a leading U+FEFF and write their own signature, if any.
        const bool unicode = c.encoding >= teUtf16LEBom && c.encoding <= teUtf8;
        // A leading U+FEFF is added for the Unicode codes so that the check of the first bytes
        // proves the writer dropped it: an unsigned code starts with the text's first character,
        // not a signature.
        ASSERT_TRUE(WriteTextFile(path_, (unicode ? L"\xfeff" : L"") + kJapanese, c.encoding));
        EXPECT_EQ(Content().substr(0, c.start.size()), c.start);
        // An explicit code skips no signature: it reads as U+FEFF.
        const bool signature = !SignatureBytes(c.encoding).empty();
        TextEncoding encoding = c.encoding;
        const std::wstring expected = (signature ? L"\xfeff" : L"") + kJapanese;
        const std::wstring text = ReadTextFile(path_, encoding);
        // teAuto strips the signature it detected and reports what it found; for this text, which
        // has no signature, teAnsi.
        EXPECT_EQ(text, c.encoding == teAuto ? kJapanese : expected);
        EXPECT_EQ(encoding, c.encoding == teAuto ? teAnsi : c.encoding);
    }
    // teBinary writes code-page text and reads any file as a dump.
    ASSERT_TRUE(WriteTextFile(path_, kJapanese, teBinary));
    // teBinary writes the same code-page bytes as teAnsi.
    EXPECT_EQ(Content().substr(0, 2), B({0x95, 0xC7}));
    TextEncoding encoding = teBinary;
    // The dump spells the bytes in hex, two digits and a space each.
    EXPECT_EQ(ReadTextFile(path_, encoding).substr(0, 8), L"95 C7 8E");
}

TEST_F(TextFileTest, WritesTheExactBytesOfSmallTexts) {
    ASSERT_TRUE(WriteTextFile(path_, L"abc", teUtf16BEBom));
    // Big-endian with signature: FE FF, then a zero high byte before each ASCII letter.
    EXPECT_EQ(Content(), B({0xFE, 0xFF, 0, 'a', 0, 'b', 0, 'c'}));
    ASSERT_TRUE(WriteTextFile(path_, L"abc", teAuto));
    // Text that fits the code page is written under teAuto as plain bytes with no signature.
    EXPECT_EQ(Content(), Narrow("abc"));
    ASSERT_TRUE(WriteTextFile(path_,
                              L"\xd55c"
                              L"a",
                              teAuto));  // Hangul: not in code page 932
    // One character outside the code page makes teAuto write the whole text as UTF-8 with
    // signature.
    EXPECT_EQ(Content(), B({0xEF, 0xBB, 0xBF, 0xED, 0x95, 0x9C, 'a'}));
    ASSERT_TRUE(WriteTextFile(path_, L"\xd55c", teAnsi));  // the code page's substitute
    // teAnsi never falls back: the missing character becomes "?".
    EXPECT_EQ(Content(), Narrow("?"));
    ASSERT_TRUE(WriteTextFile(path_, L"", teUtf8Bom));
    // Even empty text gets the three signature bytes under teUtf8Bom.
    EXPECT_EQ(Content(), B({0xEF, 0xBB, 0xBF}));
}

// Code page 1252 given explicitly: the test process itself runs under 932.
TEST_F(TextFileTest, WesternCodePageKeepsItsCharactersAndFallsBackToUtf8) {
    EXPECT_EQ(EncodeText(L"caf\u00e9", teAuto, 1252), B({'c', 'a', 'f', 0xE9}));
    EXPECT_EQ(EncodeText(L"caf\u00e9", teAnsi, 1252), B({'c', 'a', 'f', 0xE9}));
    // Under 1252 the kanji has no code-page form, so teAuto falls back to UTF-8 with signature,
    // while teAnsi in the next line substitutes "?".
    EXPECT_EQ(EncodeText(L"\u58c1", teAuto, 1252), B({0xEF, 0xBB, 0xBF, 0xE5, 0xA3, 0x81}));
    EXPECT_EQ(EncodeText(L"\u2460", teAnsi, 1252), Narrow("?"));
    const std::wstring latin = L"na\u00efve \u00fcber \u20ac5\r\n";
    for (TextEncoding code : {teAnsi, teUtf8Bom, teUtf16LEBom, teUtf16BE, teUtf7}) {
        const auto bytes = EncodeText(latin, code, 1252);
        // EncodeText can fail, so the result is checked before it is dereferenced.
        ASSERT_TRUE(bytes);
        TextEncoding encoding = code;
        const bool signature = !SignatureBytes(code).empty();
        // Decoding with the code that wrote the bytes gives the text back, with a leading U+FEFF
        // for the codes that write a signature.
        EXPECT_EQ(DecodeText(*bytes, encoding, 1252), (signature ? L"\xfeff" : L"") + latin)
            << int(code);
    }
    FixedDetector unavailable(std::nullopt);
    ScopedCodePageDetector scripted(unavailable);
    TextEncoding encoding = teAuto;
    // With the service giving no answer, bytes valid in 1252 are taken as the code page under
    // teAuto.
    EXPECT_EQ(DecodeText(B({'c', 'a', 'f', 0xE9}), encoding, 1252), L"caf\u00e9");
    EXPECT_EQ(encoding, teAnsi);
}

// teAuto writes the code page only when the next reading recognises it again: a path
// holding U+007F (allowed in file names) would make the whole file read as binary data,
// and code-page bytes that form UTF-8 would read as other characters.
TEST_F(TextFileTest, AutoWritesUtf8WhenTheCodePageBytesWouldReadBackAsSomethingElse) {
    FixedDetector unavailable(std::nullopt);  // as under Wine
    ScopedCodePageDetector scripted(unavailable);
    const std::wstring del = L"C:\\写真\\a\x7F.jpg\r\n";
    const std::wstring utf8Like = L"\u7e3a\u30fb\r\n";  // 932 bytes E3 81 81 45: UTF-8 "ぁE"
    for (const std::wstring& text : {del, utf8Like}) {
        ASSERT_TRUE(WriteTextFile(path_, text, teAuto));
        EXPECT_EQ(Content().substr(0, 3), B({0xEF, 0xBB, 0xBF}));
        TextEncoding encoding = teAuto;
        EXPECT_EQ(ReadTextFile(path_, encoding), text);
        EXPECT_EQ(encoding, teUtf8Bom);
    }
    // A path without U+007F and without UTF-8-like bytes is written as plain code-page bytes with
    // no signature.
    ASSERT_TRUE(WriteTextFile(path_, L"C:\\写真\\a.jpg\r\n", teAuto));
    EXPECT_EQ(Content(), B({'C', ':', '\\', 0x8E, 0xCA, 0x90, 0x5E, '\\', 'a', '.', 'j', 'p', 'g',
                            '\r', '\n'}));
}

TEST_F(TextFileTest, SignaturesDecideUnderAutoAndAreKeptUnderExplicitCodes) {
    Put(B({0xEF, 0xBB, 0xBF, 'a', '\r', '\n', 'b'}));
    TMyWStrings list;
    // Without an encoding argument the signature decides: it is detected and removed from the
    // first line.
    list.LoadFromFile(path_);
    EXPECT_EQ(list.Encoding(), teUtf8Bom);
    EXPECT_EQ(list.Get(0), L"a");
    TextEncoding explicitCode = teUtf8;
    // An explicit teUtf8 takes the signature bytes as text, so the first line starts with U+FEFF.
    list.LoadFromFile(path_, explicitCode);
    EXPECT_EQ(list.Get(0),
              L"\xfeff"
              L"a");
    Put(B({0xFF, 0xFE}));
    TextEncoding encoding = teAuto;
    // A file holding only a signature reads as empty text yet reports the encoding the signature
    // names.
    EXPECT_EQ(ReadTextFile(path_, encoding), L"");
    EXPECT_EQ(encoding, teUtf16LEBom);
}

TEST_F(TextFileTest, MissingAndEmptyFilesLeaveTheEncodingAlone) {
    TMyWStrings list;
    list.Add(L"old");
    list.SetEncoding(teEuc);
    list.LoadFromFile(folder_ + L"\\missing.txt");
    // Loading a missing file empties the list, dropping "old", but keeps the encoding set before.
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Encoding(), teEuc);
    Put(Bytes());
    list.LoadFromFile(path_);
    EXPECT_EQ(list.Encoding(), teEuc);
    TextEncoding encoding = teJis;
    // The folder itself is given as the path; reading it yields empty text.
    EXPECT_EQ(ReadTextFile(folder_, encoding), L"");  // a folder is no file
}

TEST_F(TextFileTest, ListsSaveBackInTheEncodingAndBreaksTheyWereReadWith) {
    // FE FF then two UTF-16BE characters, each followed by a lone LF, so the list must record the
    // signature, the byte order and lbLf.
    const Bytes original = B({0xFE, 0xFF, 0x58, 0xC1, 0, '\n', 0, 'x', 0, '\n'});
    Put(original);
    TMyWStrings list;
    list.LoadFromFile(path_);
    EXPECT_EQ(list.Encoding(), teUtf16BEBom);
    EXPECT_EQ(list.LineBreak(), lbLf);
    EXPECT_EQ(list.GetObject(0), nullptr);  // reached through <windows.h>'s GetObject macro
    ASSERT_TRUE(list.SaveToFile(path_));
    // Saving without arguments uses the recorded encoding and break, reproducing the file byte for
    // byte.
    EXPECT_EQ(Content(), original);
    ASSERT_TRUE(list.SaveToFile(path_, teAnsi, lbCr));
    // Explicit arguments override both: code-page bytes with CR after each line, the last line
    // included.
    EXPECT_EQ(Content(), B({0x95, 0xC7, '\r', 'x', '\r'}));
}

TEST_F(TextFileTest, AFailedWriteKeepsThePreviousFile) {
    Put(Narrow("previous"));
    SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_READONLY);
    // A read-only target makes the write fail and, as the next check shows, its old content
    // survives.
    EXPECT_FALSE(WriteTextFile(path_, L"new", teAuto));
    // The attribute is cleared so that the final write in this test can succeed.
    SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Content(), Narrow("previous"));
    // A target in a folder that does not exist fails rather than creating the folder.
    EXPECT_FALSE(WriteTextFile(folder_ + L"\\no such folder\\x.txt", L"new", teAuto));
    EXPECT_FALSE(WriteTextFile(folder_, L"new", teAuto));  // a folder is not replaced
    ASSERT_TRUE(WriteTextFile(path_, L"new", teAuto));
    EXPECT_EQ(Content(), Narrow("new"));
}

TEST_F(TextFileTest, ALockedFileIsTriedFourTimesThenReadsEmpty) {
    Put(Narrow("locked"));
    // Share mode 0 makes every other open of the file fail while this handle is held.
    HANDLE lock = CreateFileW(path_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    int retries = 0;
    // The hook counts the waits between attempts; the previous hook is put back before the lock is
    // released so later tests see the usual behaviour.
    const auto previous = SetReadRetryHook([&] { ++retries; });
    TextEncoding encoding = teUtf8;
    const std::wstring text = ReadTextFile(path_, encoding);
    SetReadRetryHook(previous);
    CloseHandle(lock);
    EXPECT_EQ(text, L"");
    // Four attempts give three waits, one before each attempt after the first.
    EXPECT_EQ(retries, 3);  // before each further attempt
    encoding = teAuto;
    // Once the lock is released the same file reads normally.
    EXPECT_EQ(ReadTextFile(path_, encoding), L"locked");
}

TEST_F(TextFileTest, BinaryFilesDumpSixteenBytesToARow) {
    FixedDetector unavailable(std::nullopt);
    ScopedCodePageDetector scripted(unavailable);
    for (int size : {32, 20}) {
        Bytes bytes;
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(i < 16 ? i : 0x41 + i));
        Put(bytes);
        TMyWStrings list;
        list.LoadFromFile(path_);
        EXPECT_EQ(list.Encoding(), teBinary);
        // A dump's rows are separated by lbCr.
        EXPECT_EQ(list.LineBreak(), lbCr);
        ASSERT_EQ(list.Count(), 2) << size;
        EXPECT_EQ(list.Get(0),
                  L"00 01 02 03 04 05 06 07 - 08 09 0A 0B 0C 0D 0E 0F \t................");
        if (size == 32) {
            EXPECT_EQ(list.Get(1),
                      L"51 52 53 54 55 56 57 58 - 59 5A 5B 5C 5D 5E 5F 60 \tQRSTUVWXYZ[\\]^_`");
        } else {
            EXPECT_EQ(list.Get(1),
                      L"51 52 53 54" + std::wstring(39, L' ') + L"\tQRST" + std::wstring(12, L' '));
        }
    }
}

TEST_F(TextFileTest, ScriptedServiceAnswersMapToCodes) {
    // Each code page the service can answer with maps to one code; both EUC identifiers give
    // teEuc, and 932 and 949 alike give teAnsi.
    const std::pair<int, TextEncoding> cases[] = {
        {65001, teUtf8},   {20932, teEuc},  {51932, teEuc}, {50222, teJis}, {1200, teUtf16LE},
        {1201, teUtf16BE}, {65000, teUtf7}, {932, teAnsi},  {949, teAnsi},
    };
    for (const auto& [codePage, code] : cases) {
        FixedDetector detector(codePage);
        ScopedCodePageDetector scripted(detector);
        EXPECT_EQ(DetectEncoding(Narrow("any text")), code) << codePage;
    }
    // An answer of 1252 is not taken as a result: the system's own test decides, recognising
    // alternating zero bytes as UTF-16LE and EF BB BF as UTF-8 with signature.
    FixedDetector western(1252);  // hands over to the system's own test
    ScopedCodePageDetector scripted(western);
    EXPECT_EQ(DetectEncoding(B({'a', 0, 'b', 0})), teUtf16LE);
    EXPECT_EQ(DetectEncoding(B({0xEF, 0xBB, 0xBF})), teUtf8Bom);
}

// The real service where it answers (Windows); Wine does not implement its detection, so
// there the system's own test decides, as it does when the service is missing.
TEST_F(TextFileTest, DetectsSamplesWithoutSignature) {
    struct Case {
        const char* name;
        Bytes sample;
        TextEncoding serviceCode;
    };
    const Case cases[] = {
        {"Shift_JIS", *EncodeText(kJapanese, teAnsi), teAnsi},
        {"UTF-8", *EncodeText(kJapanese, teUtf8), teUtf8},
        {"EUC-JP", *EncodeText(kJapanese, teEuc), teEuc},
        {"ISO-2022-JP", *EncodeText(kJapanese, teJis), teJis},
        {"UTF-16LE", *EncodeText(L"plain ascii text", teUtf16LE), teUtf16LE},
        {"UTF-16BE", *EncodeText(L"plain ascii text", teUtf16BE), teUtf16BE},
    };
    for (const auto& c : cases) {
        const std::optional<int> service = DetectWithMultiLanguage(c.sample);
        const TextEncoding detected = DetectEncoding(c.sample);
        // The expectation follows whatever the service answered on this machine; where it gives
        // nothing or 1252, DetectEncoding must agree with EncodingFromDetection given no service
        // answer.
        if (service && *service != 1252) {
            EXPECT_EQ(detected, c.serviceCode) << c.name;
        } else {
            EXPECT_EQ(detected, EncodingFromDetection(c.sample, std::nullopt)) << c.name;
        }
    }
    // What the system's own test decides alone.
    FixedDetector unavailable(std::nullopt);
    ScopedCodePageDetector scripted(unavailable);
    EXPECT_EQ(DetectEncoding(*EncodeText(kJapanese, teAnsi)), teAnsi);
    EXPECT_EQ(DetectEncoding(*EncodeText(kJapanese, teUtf8)), teUtf8);
    EXPECT_EQ(DetectEncoding(*EncodeText(L"plain ascii text", teUtf16LE)), teUtf16LE);
    // Kana in UTF-16BE put a zero byte first in each pair; the two zero bytes added end the sample
    // on a zero pair.
    EXPECT_EQ(DetectEncoding(*EncodeText(L"\u3042\u3044\u3046\u3048\u304a", teUtf16BE) + B({0, 0})),
              teUtf16BE);
    // A single 0x7F byte is enough to make the sample binary.
    EXPECT_EQ(DetectEncoding(B({'a', 0x7F, 'b'})), teBinary);
}

}  // namespace
}  // namespace tessera::win
