/*
 * Starts built programs as separate processes and turns their captured output into text.
 * RunProgram names two temporary files per run, lets the child inherit them as standard output and
 * error, and waits for the child. It then reads both files back as UTF-8 and deletes them.
 * StartProgram can also be used alone, with handles the caller owns.
 */
#include "support/program_runs.h"

#include <string>

namespace tessera::testing {
namespace {

std::wstring FolderOf(const std::wstring& path) {
    // With no backslash, find_last_of gives npos and the whole path comes back unchanged.
    return path.substr(0, path.find_last_of(L'\\'));
}

std::wstring SystemTempPath() {
    wchar_t folder[MAX_PATH];
    // The path GetTempPathW returns ends in a backslash, so callers append file names directly.
    GetTempPathW(MAX_PATH, folder);
    return folder;
}

std::wstring ReadUtf8File(const std::wstring& path) {
    // The sharing flags allow opening a file that another handle still holds for writing or
    // deleting.
    win::UniqueFile file(CreateFileW(path.c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) return L"(missing)";
    std::string bytes(GetFileSize(file.get(), nullptr), '\0');
    DWORD read = 0;
    ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    // One wide character per byte is enough, because each UTF-8 byte yields at most one UTF-16
    // unit.
    std::wstring text(bytes.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                                           static_cast<int>(bytes.size()), text.data(),
                                           static_cast<int>(text.size()));
    // MB_ERR_INVALID_CHARS makes a bad byte sequence return 0. An empty file also returns 0, but
    // it yields an empty text, not the marker.
    if (!bytes.empty() && length == 0) return L"(not UTF-8)";
    text.resize(static_cast<std::size_t>(length));
    return text;
}

win::UniqueFile InheritableFile(const std::wstring& path) {
    // bInheritHandle TRUE lets the child receive the handle through STARTF_USESTDHANDLES.
    // CREATE_ALWAYS truncates any file left with the same name.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return win::UniqueFile(CreateFileW(path.c_str(), GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       &inherit, CREATE_ALWAYS, 0, nullptr));
}

}  // namespace

std::string Utf8(const std::wstring& text) {
    // The first call only measures. Empty text measures 0 and yields an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

std::wstring BuiltProgram(const std::wstring& relativePath) {
    // Two folders up from this program: "C:\b\tests\t.exe" becomes "C:\b", then
    // "C:\b\src\cli\tessera-cli.exe".
    return FolderOf(FolderOf(ThisProgram())) + L"\\" + relativePath;
}

win::UniqueKernelHandle StartProgram(const std::wstring& program, const std::wstring& arguments,
                                     const std::wstring& folder, HANDLE out, HANDLE error) {
    STARTUPINFOW startup{sizeof startup};
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = out;
    startup.hStdError = error;
    // The quotes keep a program path with spaces as one token. CreateProcessW may write into the
    // command line, so it gets a mutable buffer.
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    PROCESS_INFORMATION process{};
    // Inheriting handles is what hands out and error to the child. DETACHED_PROCESS gives it no
    // console.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS,
                        nullptr, folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
        return {};
    }
    // Only the process handle is returned, so the thread handle is closed here.
    CloseHandle(process.hThread);
    return win::UniqueKernelHandle(process.hProcess);
}

ProgramRun RunProgram(const std::wstring& program, const std::wstring& arguments) {
    // Process id plus a per-process count keeps file names apart across runs and across test
    // processes, for example "tessera_run_out_4120_2.txt".
    static int runs = 0;
    const std::wstring run =
        std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(++runs);
    const std::wstring outPath = SystemTempPath() + L"tessera_run_out_" + run + L".txt";
    const std::wstring errorPath = SystemTempPath() + L"tessera_run_err_" + run + L".txt";
    ProgramRun result{};
    {
        const win::UniqueFile out = InheritableFile(outPath);
        const win::UniqueFile error = InheritableFile(errorPath);
        const win::UniqueKernelHandle process =
            StartProgram(program, arguments, L"", out.get(), error.get());
        if (!process) {
            result.exitCode = 0xDEAD;
            return result;
        }
        WaitForSingleObject(process.get(), 60000);
        // A program still running after the wait reports STILL_ACTIVE as its exit code.
        GetExitCodeProcess(process.get(), &result.exitCode);
    }
    result.out = ReadUtf8File(outPath);
    result.error = ReadUtf8File(errorPath);
    DeleteFileW(outPath.c_str());
    DeleteFileW(errorPath.c_str());
    return result;
}

}  // namespace tessera::testing
