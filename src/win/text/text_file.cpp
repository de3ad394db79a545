/*
 * Reads and writes whole text files with the Win32 file API, and plugs them into the portable text
 * code. Reading sizes the file with a directory search and reads it in one call, with retries. It
 * then decodes through a TextPlatform whose detection and code-page decoding come from the system.
 * Writing encodes with EncodeText and replaces the file through AtomicFileWriter, keeping each
 * thread's failure reason for LastTextWriteError. InstallTextServices must run before the portable
 * code reads or writes text files, compares text or uses the default settings file.
 */
#include "win/text/text_file.h"

#include <windows.h>

#include <exception>
#include <new>
#include <utility>

#include "core/file_names.h"
#include "core/my_wstrings.h"
#include "core/text_decode.h"
#include "core/text_file_system.h"
#include "win/files/atomic_file.h"
#include "win/files/file_kind.h"
#include "win/system/error_mode.h"
#include "win/system/handles.h"
#include "win/system/program_identity.h"
#include "win/text/code_page.h"
#include "win/text/multi_language.h"
#include "win/text/path_compare.h"

namespace tessera::win {
namespace {

constexpr int kReadAttempts = 4;
constexpr DWORD kRetryDelayMs = 200;

// Per thread, so each thread reads back the reason for its own last failed write.
thread_local DWORD lastWriteError = ERROR_SUCCESS;

bool FailedWrite(DWORD error) {
    // A failure that reports ERROR_SUCCESS still records a non-zero code, so a recorded failure
    // never reads as success.
    lastWriteError = error == ERROR_SUCCESS ? ERROR_GEN_FAILURE : error;
    return false;
}

std::function<void()>& RetryHook() {
    static std::function<void()> hook;
    return hook;
}

TextPlatform MakePlatform(unsigned ansiCodePage) {
    TextPlatform platform;
    // The detector is looked up at each call, so one installed after MakePlatform still applies.
    platform.detectCodePage = [](ByteView sample) {
        return CurrentCodePageDetector().Detect(sample);
    };
    platform.decodeCodePage = [ansiCodePage](ByteView bytes, unsigned codePage) {
        // A request for code page 0 means this platform's ANSI code page; a failed conversion
        // gives empty text.
        return CodePageToWide(bytes, codePage == 0 ? ansiCodePage : codePage)
            .value_or(std::wstring());
    };
    platform.isLeadByte = [ansiCodePage](std::uint8_t b) { return IsLeadByteOf(ansiCodePage, b); };
    return platform;
}

// The size of the first match of a directory search that is no folder; nullopt when the
// file is 4 GiB or larger, which the reader refuses.
std::optional<std::uint32_t> FileSize(const std::wstring& path) {
    WIN32_FIND_DATAW data;
    UniqueFind find(FindFirstFileW(path.c_str(), &data));
    // No match, as for a missing file, reports size 0, and ReadTextFile then returns empty text
    // without opening anything.
    if (!find) return 0;
    do {
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (data.nFileSizeHigh != 0) return std::nullopt;
        return data.nFileSizeLow;
    } while (FindNextFileW(find.get(), &data));
    return 0;
}

bool ReadOnce(const std::wstring& path, Bytes& buffer) {
    // Sharing both read and write lets the read succeed while another program has the file open
    // for writing.
    UniqueFile file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD read = 0;
    // One read of the size found earlier; a file that grew meanwhile is read only up to that size.
    if (!ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr))
        return false;
    buffer.resize(read);  // a file that shrank meanwhile
    return true;
}

// Another program may hold the file for a moment: four attempts, 200 ms apart. The wait
// handles no window messages: nothing can change under a read.
std::optional<Bytes> ReadWithRetries(const std::wstring& path, std::uint32_t size) {
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        // The hook runs before attempts 2 to 4 only. The sleep follows each failed attempt but the
        // last: at most 3 waits, 600 ms.
        if (attempt > 0 && RetryHook()) RetryHook()();
        Bytes buffer(size, 0);
        if (ReadOnce(path, buffer)) return buffer;
        if (attempt + 1 < kReadAttempts) Sleep(kRetryDelayMs);
    }
    return std::nullopt;
}

std::wstring WithoutByteOrderMark(std::wstring_view text) {
    // Drops a leading U+FEFF, so the signature from SignatureBytes is not written twice.
    if (!text.empty() && text.front() == L'\xFEFF') text.remove_prefix(1);
    return std::wstring(text);
}

std::optional<Bytes> EncodeUnicode(std::wstring_view text, TextEncoding encoding) {
    const std::wstring body = WithoutByteOrderMark(text);
    Bytes bytes = SignatureBytes(encoding);
    switch (encoding) {
        case teUtf8Bom:
        case teUtf8: bytes += EncodeUtf8(body); break;
        case teUtf16LEBom:
        case teUtf16LE: bytes += EncodeUtf16(body, false); break;
        // Only the big-endian UTF-16 codes reach here from EncodeText.
        default: bytes += EncodeUtf16(body, true); break;
    }
    return bytes;
}

std::optional<Bytes> EncodeCodePage(std::wstring_view text, unsigned codePage) {
    auto narrow = WideToCodePage(text, codePage);
    if (!narrow) return std::nullopt;
    return std::move(narrow->bytes);
}

class SystemTextFiles final : public TextFileSystem {
public:
    bool IsFile(const std::wstring& path) const override { return win::IsFile(path); }
    std::wstring ReadText(const std::wstring& path, TextEncoding& encoding) override {
        return ReadTextFile(path, encoding);
    }
    bool WriteText(const std::wstring& path, std::wstring_view text,
                   TextEncoding encoding) override {
        return WriteTextFile(path, text, encoding);
    }
};

}  // namespace

std::function<void()> SetReadRetryHook(std::function<void()> hook) {
    return std::exchange(RetryHook(), std::move(hook));
}

TextEncoding DetectEncoding(ByteView sample) {
    return DetectEncodingWith(sample, MakePlatform(SystemCodePage()));
}

std::wstring DecodeText(ByteView bytes, TextEncoding& encoding, unsigned ansiCodePage) {
    return DecodeTextBytes(bytes, encoding,
                           MakePlatform(ansiCodePage == 0 ? SystemCodePage() : ansiCodePage));
}

std::wstring ReadTextFile(const std::wstring& path, TextEncoding& encoding) {
    const std::optional<std::uint32_t> size = FileSize(path);
    // Size 0 covers both an empty file and a missing one. nullopt (4 GiB or more) skips the read
    // and ends in the beep below.
    if (size && *size == 0) return {};
    std::optional<Bytes> bytes;
    if (size) bytes = ReadWithRetries(path, *size);
    if (!bytes) {
        MessageBeep(MB_OK);
        return {};
    }
    return DecodeText(*bytes, encoding);
}

// teAuto keeps the system code page when every character fits it and the file is read
// back in it, and UTF-8 with a signature otherwise: a settings or list file whose bytes
// the next start takes for UTF-8 or for binary data would be lost.
std::optional<Bytes> EncodeText(std::wstring_view text, TextEncoding encoding,
                                unsigned ansiCodePage) {
    const unsigned ansi = ansiCodePage == 0 ? SystemCodePage() : ansiCodePage;
    switch (encoding) {
        case teAuto: {
            auto narrow = WideToCodePage(text, ansi, true);
            if (!narrow) return std::nullopt;
            if (!narrow->usedDefault && ReadsBackAsCodePage(narrow->bytes, MakePlatform(ansi)))
                return std::move(narrow->bytes);
            return EncodeUnicode(text, teUtf8Bom);
        }
        case teUtf8Bom:
        case teUtf8:
        case teUtf16LEBom:
        case teUtf16LE:
        case teUtf16BEBom:
        case teUtf16BE: return EncodeUnicode(text, encoding);
        case teUtf7:
        case teJis:
        // A text these code pages cannot take gives nullopt, which WriteTextFile records as
        // ERROR_NO_UNICODE_TRANSLATION.
        case teEuc: return EncodeCodePage(text, CodePageOfEncoding(encoding));
        // Any other code uses the ANSI code page.
        default: return EncodeCodePage(text, ansi);
    }
}

// The reason is kept before the writer removes its temporary file, which sets another.
bool WriteTextFile(const std::wstring& path, std::wstring_view text, TextEncoding encoding) {
    const CriticalErrorsSuppressed errorMode;
    try {
        const std::optional<Bytes> bytes = EncodeText(text, encoding);
        if (!bytes) return FailedWrite(ERROR_NO_UNICODE_TRANSLATION);
        AtomicFileWriter writer(path);
        // Each step runs only after the previous one succeeds. GetLastError is read at once after
        // the failing step, while the writer is still alive.
        if (writer.Open() && writer.Write(bytes->data(), bytes->size()) && writer.Commit())
            return true;
        return FailedWrite(GetLastError());
    } catch (const std::bad_alloc&) {
        return FailedWrite(ERROR_NOT_ENOUGH_MEMORY);
    } catch (const std::exception&) {
        return FailedWrite(ERROR_GEN_FAILURE);
    }
}

unsigned long LastTextWriteError() {
    return lastWriteError;
}

void InstallTextServices() {
    // Static, so the pointer given to SetTextFileSystem stays valid.
    static SystemTextFiles files;
    UseSystemCollation();
    SetTextFileSystem(&files);
    // The settings file is the program's path with the extension changed: tessera.exe gives
    // tessera.ini in the same folder.
    SetDefaultIniFileName(ChangeFileExtension(ProgramPath(), L".ini"));
}

}  // namespace tessera::win
