#include "win/files/atomic_file.h"

#include "core/file_names.h"
#include "win/files/file_kind.h"

#include <atomic>
#include <cstdio>
#include <limits>

namespace tessera::win {
namespace {

// The folder the temporary file goes to: the target's own, "." for a bare name, the root
// for "\\name".
std::wstring FolderOf(const std::wstring& path) {
    const PathParts parts = SplitPath(path);
    if (!parts.separated) return L".";
    return std::wstring(parts.folder.empty() ? parts.leading : parts.folder);
}

// "C:" and "\\" end in their own separator; a drive stays drive-relative.
std::wstring InFolder(const std::wstring& folder, const std::wstring& name) {
    const wchar_t last = folder.empty() ? L'\\' : folder.back();
    return last == L'\\' || last == L'/' || last == L':' ? folder + name : folder + L"\\" + name;
}

// A new file of its own in the folder, open for writing and shared with nobody: while it
// is open no other writer's clean-up can delete it. Names are tried until one is free.
std::wstring CreateTemporary(const std::wstring& folder, UniqueFile& file) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned long long unique =
            (static_cast<unsigned long long>(GetCurrentProcessId()) << 32) ^
            (GetTickCount64() << 8) ^ counter++;
        wchar_t name[32];
        swprintf(name, 32, L"~tessera-%012llx.tmp", unique & 0xFFFFFFFFFFFFull);
        const std::wstring path = InFolder(folder, name);
        file.reset(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file) return path;
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    return {};
}

// The temporary files that writers ended from outside (a killed process, a power cut)
// left behind. A writer at work keeps its file open unshared, so deleting it fails and it
// stays.
void RemoveLeftTemporaries(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    const std::wstring pattern = InFolder(folder, AtomicFileWriter::kTemporaryPattern);
    const UniqueFind search(FindFirstFileW(pattern.c_str(), &found));
    if (!search) return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            DeleteFileW(InFolder(folder, found.cFileName).c_str());
    } while (FindNextFileW(search.get(), &found));
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::wstring target) : target_(std::move(target)) {}

AtomicFileWriter::~AtomicFileWriter() {
    Discard();
}

bool AtomicFileWriter::Open() {
    temporary_ = CreateTemporary(FolderOf(target_), file_);
    return !temporary_.empty();
}

bool AtomicFileWriter::Write(const void* data, std::size_t size) {
    if (failed_ || !file_) return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const DWORD chunk = size > std::numeric_limits<DWORD>::max() / 2
                                ? std::numeric_limits<DWORD>::max() / 2
                                : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(file_.get(), bytes, chunk, &written, nullptr) || written != chunk) {
            failed_ = true;
            return false;
        }
        bytes += written;
        size -= written;
    }
    return true;
}

bool AtomicFileWriter::Commit() {
    if (failed_ || !file_) return false;
    // Overwriting in place would fail on a read-only file; so does replacing it (Wine's
    // MoveFileExW would replace it).
    const std::optional<DWORD> attributes = FileAttributes(target_);
    if (attributes && (*attributes & FILE_ATTRIBUTE_READONLY)) {
        failed_ = true;
        return false;
    }
    const bool flushed = FlushFileBuffers(file_.get()) != 0;
    file_.reset();
    if (!flushed || !MoveFileExW(temporary_.c_str(), target_.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        failed_ = true;
        return false;
    }
    temporary_.clear();
    RemoveLeftTemporaries(FolderOf(target_));
    return true;
}

void AtomicFileWriter::Discard() {
    file_.reset();
    if (!temporary_.empty()) {
        DeleteFileW(temporary_.c_str());
        temporary_.clear();
    }
}

bool WriteFileAtomically(const std::wstring& target, const void* data, std::size_t size) {
    AtomicFileWriter writer(target);
    return writer.Open() && writer.Write(data, size) && writer.Commit();
}

}  // namespace tessera::win
