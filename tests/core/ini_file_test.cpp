/*
 * Tests TMyIniFile on texts held in memory, and the header and number parsers it reads with. Each
 * MemoryFiles installs itself as the text file system while it lives and puts the previous one
 * back when destroyed. That way every TMyIniFile in a fixture reads and writes its map. The tests
 * fix the reading rules: section and key names ignore case and blanks, integers are read
 * leniently, and the last value of a key wins. They also fix the writing rules. Written sections
 * move to the end, nothing is written unless something changed or before the owner asks, and a
 * failed save keeps its changes.
 */
#include "core/ini_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/ini_number.h"
#include "core/text_file_system.h"

namespace tessera {
namespace {

// Files as texts in memory; counts the writes.
class MemoryFiles final : public TextFileSystem {
public:
    // SetTextFileSystem returns the one it replaces, which the destructor restores.
    MemoryFiles() { previous_ = SetTextFileSystem(this); }
    ~MemoryFiles() override { SetTextFileSystem(previous_); }
    bool IsFile(const std::wstring& path) const override { return files.count(path) != 0; }
    std::wstring ReadText(const std::wstring& path, TextEncoding& encoding) override {
        const auto it = files.find(path);
        // A missing file reads as empty text and leaves the encoding untouched.
        if (it == files.end()) return {};
        encoding = teUtf8;
        return it->second;
    }
    bool WriteText(const std::wstring& path, std::wstring_view text,
                   TextEncoding encoding) override {
        // The count and encoding are recorded before the failure check, so failed attempts are
        // counted too.
        ++writes;
        lastEncoding = encoding;
        if (failWrites) return false;
        files[path] = std::wstring(text);
        return true;
    }
    std::map<std::wstring, std::wstring> files;
    int writes = 0;
    bool failWrites = false;
    TextEncoding lastEncoding = teAuto;

private:
    TextFileSystem* previous_ = nullptr;
};

const std::wstring kIni = L"C:\\app\\tessera.ini";

class IniFileTest : public ::testing::Test {
protected:
    void Put(const std::wstring& text) { files_.files[kIni] = text; }
    // operator[] yields an empty text when nothing was written.
    std::wstring File() { return files_.files[kIni]; }
    MemoryFiles files_;
};

TEST(IniSectionNameTest, HeadersNeedANameBetweenTheBrackets) {
    // Blanks and tabs around the line and inside the brackets are trimmed, and text after "]" is
    // ignored. A name must not be empty, and the line must start with "[": "x[y]" is no header.
    // "[[x]]" gives "[x": the name ends at the first "]".
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"[main]", L"main"},   {L"  [ main ]  ", L"main"},
        {L"[a b]tail", L"a b"}, {L"[]", L""},
        {L"[  ]", L""},         {L"[x", L""},
        {L"x[y]", L""},         {L"\t[\tTab]", L"Tab"},
        {L"[[x]]", L"[x"},
    };
    for (const auto& [line, name] : cases) EXPECT_EQ(IniSectionName(line), name) << line;
}

TEST(IniNumberTest, IntegersAreReadLeniently) {
    // Full-width digits and signs count. Commas are skipped, and reading stops at the first
    // character that cannot belong to the number. "0x", "$" or "x" mark hex, and so do hex letters
    // after digits: "abc" is 0xABC = 2748, "1e3" is 0x1E3. Text with no digits gives 0, not the
    // default. "$FFFFFFFF" becomes -1 as 32 bits.
    const std::pair<const wchar_t*, std::int32_t> cases[] = {
        {L"\xff11\xff12\xff13", 123},
        {L"1,000", 1000},
        {L"12px", 12},
        {L"0x1F", 31},
        {L"$1F", 31},
        {L"abc", 2748},
        {L"  12 ", 12},
        {L"   ", 0},
        {L"-17", -17},
        {L"+5", 5},
        {L"x1f", 31},
        {L"12 34", 12},
        {L"-$10", -16},
        {L"$FFFFFFFF", -1},
        {L"zz", 0},
        {L"1e3", 0x1E3},
        {L"2147483647", 2147483647},
        {L"-2147483648", INT32_MIN},
        {L"\xff0d\xff15", -5},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ReadIniIntegerText(text, 77), value) << text;
    // Only a decimal value outside the 32-bit range falls back to the default.
    EXPECT_EQ(ReadIniIntegerText(L"2147483648", 77), 77);  // outside the range: the default
    EXPECT_EQ(ReadIniIntegerText(L"99999999999px", 77), 77);
}

TEST(IniNumberTest, FloatsRoundTripInTheLocaleFormat) {
    for (double v : {0.0, 0.1, -2.5, 1e20, 123456.789}) {
        EXPECT_EQ(ParseLocaleFloat(FormatLocaleFloat(v)), v) << v;
    }
    EXPECT_EQ(ParseLocaleFloat(L" 1.5 "), 1.5);
    EXPECT_EQ(ParseLocaleFloat(L"+2"), 2.0);
    // Unlike integers, floats are strict: trailing text, doubled signs, words and infinity are
    // refused.
    EXPECT_EQ(ParseLocaleFloat(L"abc"), std::nullopt);
    EXPECT_EQ(ParseLocaleFloat(L"inf"), std::nullopt);
    EXPECT_EQ(ParseLocaleFloat(L"+-1"), std::nullopt);
    EXPECT_EQ(ParseLocaleFloat(L"1.5x"), std::nullopt);
}

TEST_F(IniFileTest, KeysAreFoundIgnoringCaseAndBlanks) {
    // "top" comes before any section, so it is not in main. "[  ]" is no header, so After still
    // belongs to main. Around "=" only the key is trimmed, so " abc" keeps its blank.
    Put(L"top=1\r\n[ main ]\r\nMain=5\r\nKey = abc\r\nEmpty=\r\nBlank=   \r\n[  ]\r\nAfter=7\r\n");
    TMyIniFile ini(kIni, teAuto);
    EXPECT_EQ(ini.ReadInteger(L"MAIN", L"main", 0), 5);
    EXPECT_EQ(ini.ReadString(L" main ", L"KEY", L"d"), L" abc");
    EXPECT_EQ(ini.ReadInteger(L"main", L"key", 0), 2748);
    // An empty value gives the default, yet a value of blanks reads as the integer 0, not 9.
    EXPECT_EQ(ini.ReadString(L"main", L"Empty", L"d"), L"d");
    EXPECT_EQ(ini.ReadInteger(L"main", L"Blank", 9), 0);
    EXPECT_EQ(ini.ReadInteger(L"main", L"After", 0), 7);  // "[  ]" is no header
    EXPECT_EQ(ini.ReadString(L"main", L"top", L"none"), L"none");
    EXPECT_EQ(ini.ReadBool(L"none", L"x", true), true);
    EXPECT_EQ(ini.ReadFloat(L"main", L"Main", 1.5), 5.0);
    // "abc" is 2748 to ReadInteger but no float, and ReadFloat then gives 0.0 rather than its
    // default.
    EXPECT_EQ(ini.ReadFloat(L"main", L"Key", 1.5), 0.0);  // not a number
    EXPECT_EQ(ini.ReadFloat(L"main", L"Missing", 1.5), 1.5);
    EXPECT_TRUE(ini.SectionExists(L"MAIN"));
    EXPECT_FALSE(ini.SectionExists(L""));
}

TEST_F(IniFileTest, LastValueWinsAndAWriteKeepsOnlyIt) {
    // "noise" has no "=", so a write drops it. A written section ends with an empty line.
    Put(L"[S]\r\nWidth=1\r\nWidth=2\r\nnoise\r\n");
    {
        TMyIniFile ini(kIni, teAuto);
        EXPECT_EQ(ini.ReadInteger(L"S", L"Width", 0), 2);
        TMyWStrings values;
        ini.ReadSectionValues(L"S", values);
        EXPECT_EQ(values.GetText(), L"Width=2\r\n");
        ini.WriteInteger(L"S", L"Height", 3);
        ini.UpdateFile();
    }
    EXPECT_EQ(File(), L"[S]\r\nWidth=2\r\nHeight=3\r\n\r\n");
}

// Reads alone leave the file unmodified, so UpdateFile reports no save and writes nothing.
TEST_F(IniFileTest, OnlyReadSettingsAreNeverWritten) {
    Put(L"[S]\r\nA=1\r\n");
    {
        TMyIniFile ini(kIni, teAuto);
        EXPECT_EQ(ini.ReadInteger(L"S", L"A", 0), 1);
        TMyWStrings list;
        ini.ReadSectionRaw(L"S", list);
        ini.ReadSections(list);
        EXPECT_FALSE(ini.UpdateFile());
    }
    EXPECT_EQ(files_.writes, 0);
}

TEST_F(IniFileTest, SectionsMoveToTheEndInTheOrderWritten) {
    // A was written first and again after B, and ends last: sections follow the order of their
    // last write. The comment and the untouched [Keep] stay at the top.
    Put(L"; comment\r\n[A]\r\nx=0\r\n[Keep]\r\nk=1\r\n[B]\r\ny=0\r\n");
    {
        TMyIniFile ini(kIni, teAuto);
        ini.WriteString(L"A", L"one", L"1");
        ini.WriteString(L"A", L"two", L"2");
        ini.WriteString(L"B", L"three", L"3");
        ini.WriteString(L"A", L"four", L"4");
        ini.UpdateFile();
    }
    EXPECT_EQ(File(),
              L"; comment\r\n[Keep]\r\nk=1\r\n"
              L"[B]\r\ny=0\r\nthree=3\r\n\r\n"
              L"[A]\r\nx=0\r\none=1\r\ntwo=2\r\nfour=4\r\n\r\n");
    EXPECT_EQ(files_.lastEncoding, teAuto);
}

TEST_F(IniFileTest, RawSectionsKeepTheirLines) {
    // A raw section keeps empty lines, lines without "=" and repeated keys. ReadSection lists each
    // key name once. Unlike the value writes, the raw write adds no empty line after the section.
    TMyWStrings lines, back;
    lines.SetText(L"x\r\n\r\ny=1\r\ny=2\r\n");
    {
        TMyIniFile ini(kIni, teAuto);
        ini.WriteSectionRaw(L"R", lines);
        ini.ReadSectionRaw(L"R", back);
        EXPECT_EQ(back.GetText(), lines.GetText());
        ini.ReadSection(L"R", back);
        EXPECT_EQ(back.GetText(), L"y\r\n");
        ini.UpdateFile();
    }
    EXPECT_EQ(File(), L"[R]\r\nx\r\n\r\ny=1\r\ny=2\r\n");
    TMyIniFile again(kIni, teAuto);
    again.ReadSectionRaw(L"r", back);
    EXPECT_EQ(back.GetText(), lines.GetText());
}

TEST_F(IniFileTest, WriteSectionValuesKeepsTheFirstOfEachName) {
    TMyWStrings lines;
    // "A=2" repeats "a" without case and is dropped, as are the empty and "noise" lines. Lines()
    // shows the text before any save.
    lines.SetText(L"a=1\r\n\r\nnoise\r\nA=2\r\nb=3\r\n");
    TMyIniFile ini(kIni, teAuto);
    ini.WriteSectionValues(L"V", lines);
    EXPECT_EQ(ini.Lines().GetText(), L"[V]\r\na=1\r\nb=3\r\n\r\n");
}

TEST_F(IniFileTest, EraseSectionDropsPendingChangesOfTheCurrentSection) {
    // Erasing ignores case, also drops A's unsaved "z", and does nothing for a section that does
    // not exist.
    Put(L"[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    {
        TMyIniFile ini(kIni, teAuto);
        ini.WriteString(L"A", L"z", L"3");
        ini.EraseSection(L"a");
        ini.EraseSection(L"missing");
        EXPECT_EQ(ini.ReadString(L"A", L"z", L"gone"), L"gone");
        ini.UpdateFile();
    }
    EXPECT_EQ(File(), L"[B]\r\ny=2\r\n");
}

// Writing one section must not lose the pending keys of another.
TEST_F(IniFileTest, WritingASectionKeepsAnotherSectionsPendingKeys) {
    // A's pending key survives the write of B, yet lands after it in the file.
    TMyWStrings lines;
    lines.SetText(L"v=1\r\n");
    {
        TMyIniFile ini(kIni, teAuto);
        ini.WriteString(L"A", L"a", L"1");
        ini.WriteSectionValues(L"B", lines);
        ini.UpdateFile();
    }
    EXPECT_EQ(File(), L"[B]\r\nv=1\r\n\r\n[A]\r\na=1\r\n\r\n");
}

// A hand-edited file may hold a section twice: after a write, the written one is found.
TEST_F(IniFileTest, WritingASectionReplacesEveryCopyOfIt) {
    // Reads stop at the first copy of S. The write removes both copies, "[s]" included, and
    // appends one [S] at the end.
    Put(L"[S]\r\na=1\r\n[T]\r\nt=1\r\n[s]\r\na=2\r\nb=3\r\n");
    {
        TMyIniFile ini(kIni, teAuto);
        EXPECT_EQ(ini.ReadInteger(L"S", L"a", 0), 1);
        EXPECT_EQ(ini.ReadInteger(L"S", L"b", 0), 0);  // the second copy is never read
        ini.WriteInteger(L"S", L"a", 5);
        EXPECT_EQ(ini.ReadInteger(L"T", L"t", 0), 1);
        EXPECT_EQ(ini.ReadInteger(L"S", L"a", 0), 5);
        ini.UpdateFile();
    }
    EXPECT_EQ(File(), L"[T]\r\nt=1\r\n[S]\r\na=5\r\n\r\n");
}

// A failed save is told to the owner and keeps the changes for another try; nothing is
// written behind the owner's back when the file goes.
TEST_F(IniFileTest, AFailedSaveIsReportedKeepsItsChangesAndDestructionWritesNothing) {
    files_.failWrites = true;
    {
        TMyIniFile ini(kIni, teUtf16LEBom);
        ini.WriteBool(L"S", L"b", true);
        EXPECT_TRUE(ini.Modified());
        EXPECT_EQ(ini.Save(), TMyIniFile::SaveResult::Failed);
        EXPECT_TRUE(ini.Modified());
        // The encoding given to the constructor reaches WriteText even though the write fails.
        EXPECT_EQ(files_.lastEncoding, teUtf16LEBom);
        EXPECT_EQ(files_.writes, 1);
        files_.failWrites = false;
        EXPECT_EQ(ini.Save(), TMyIniFile::SaveResult::Saved);
        // After a successful save nothing is pending, so a further save writes nothing.
        EXPECT_EQ(ini.Save(), TMyIniFile::SaveResult::Unchanged);
        ini.WriteBool(L"S", L"c", true);
    }
    EXPECT_EQ(files_.writes, 2);
    EXPECT_EQ(File(), L"[S]\r\nb=1\r\n\r\n");
}

TEST_F(IniFileTest, KeepsTheLineBreakStyleItWasReadWith) {
    // The file uses "\n" alone, and the new key and the closing empty line follow it.
    Put(L"[S]\na=1\n");
    {
        TMyIniFile ini(kIni, teAuto);
        ini.WriteFloat(L"S", L"f", 0.5);
        EXPECT_EQ(ini.ReadFloat(L"S", L"f", 0), 0.5);
        ini.UpdateFile();
    }
    EXPECT_EQ(File(), L"[S]\na=1\nf=0.5\n\n");
}

TEST_F(IniFileTest, EmptySectionNamesAreNotWritten) {
    Put(L"[A]\r\nx=1\r\n");
    {
        TMyIniFile ini(kIni, teAuto);
        // A blank section name is refused without marking the file modified.
        ini.WriteString(L"  ", L"k", L"v");
        EXPECT_FALSE(ini.Modified());
        ini.UpdateFile();
    }
    EXPECT_EQ(files_.writes, 0);
}

}  // namespace
}  // namespace tessera
