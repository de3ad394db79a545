/*
 * Keeps the set folder: a UTF-8 text file "<name>.set" for each display configuration, PNG parts
 * named "<name>-...", the follow's "<name>.bmp" wallpapers, and follow.ini, which names the
 * configuration shown last. Readers drop each damaged set as they find it, deleting the set file
 * with all its parts and returning a line for the user. Write stores the parts before the set
 * file, then deletes stale parts and prunes whole sets by size through SetsToDrop. SetFolderLock
 * waits on a named mutex in short slices, so writers in different processes take turns.
 */
#include "win/sets/set_folder.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/codecs/png_codec.h"
#include "core/file_names.h"
#include "core/sets/set_file.h"
#include "core/sets/set_limits.h"
#include "core/text_encoding.h"
#include "win/files/atomic_file.h"
#include "win/files/file_kind.h"
#include "win/files/file_stream.h"

namespace tessera::win {
namespace {

constexpr wchar_t kSetExtension[] = L".set";
constexpr wchar_t kAppliedFile[] = L"follow.ini";
constexpr wchar_t kAppliedKey[] = L"Applied=";
// 1 << 20 = 1,048,576 bytes is the read limit for each set file and for follow.ini.
constexpr std::uint64_t kMaxSetFileBytes = 1 << 20;
// 2^31 = 2,147,483,648 bytes is the read limit for one PNG part; the 64-bit operand keeps the
// shift from overflowing an int.
constexpr std::uint64_t kMaxPartBytes = std::uint64_t{1} << 31;
constexpr DWORD kLockSliceMs = 50;

struct FolderEntry {
    std::wstring name;
    std::uint64_t bytes;
};

// Lists the plain files matching `pattern`, each size joined from its high and low 32-bit halves.
// Directories are skipped, and a failed search (no folder or no match) gives an empty list.
std::vector<FolderEntry> FilesIn(const std::wstring& folder, const wchar_t* pattern) {
    std::vector<FolderEntry> files;
    WIN32_FIND_DATAW found{};
    const UniqueFind search(FindFirstFileW((folder + L"\\" + pattern).c_str(), &found));
    if (!search) return files;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        files.push_back(
            {found.cFileName, (std::uint64_t{found.nFileSizeHigh} << 32) | found.nFileSizeLow});
    } while (FindNextFileW(search.get(), &found));
    return files;
}

// "<name>-..." belongs to the configuration <name>.
std::wstring ConfigurationOf(const std::wstring& fileName) {
    // Cuts at whichever comes first, the first dash or the first dot: "ABC-1.png" gives "ABC" and
    // "ABC.set" gives "ABC". With neither, both finds are npos and the whole name is kept.
    const std::size_t dash = fileName.find(L'-');
    const std::size_t dot = fileName.find(L'.');
    return fileName.substr(0, std::min(dash, dot));
}

// An exception from ReadWholeFile counts as unreadable. A leading UTF-8 byte order mark is dropped
// before decoding, so text written by WriteUtf8File reads back unchanged.
std::optional<std::wstring> ReadUtf8File(const std::wstring& path, std::uint64_t maxBytes) {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = ReadWholeFile(path, maxBytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!bytes) return std::nullopt;
    ByteView view(bytes->data(), bytes->size());
    if (view.starts_with(ByteView(reinterpret_cast<const std::uint8_t*>("\xEF\xBB\xBF"), 3)))
        view.remove_prefix(3);
    return DecodeUtf8(view);
}

bool WriteUtf8File(const std::wstring& path, std::wstring_view text) {
    // The byte order mark always goes first, and the atomic write means a reader sees either the
    // old file or the new one.
    const Bytes bytes = SignatureBytes(teUtf8Bom) + EncodeUtf8(text);
    return WriteFileAtomically(path, bytes.data(), bytes.size());
}

}  // namespace

std::wstring SetFolder::BesideSettings(const std::wstring& settingsFile) {
    return ChangeFileExtension(settingsFile, L".sets");
}

bool SetFolder::EnsureFolder() const {
    // CreateDirectoryW fails when the folder already exists, so that case is accepted by checking
    // that the path is a folder.
    if (CreateDirectoryW(folder_.c_str(), nullptr)) return true;
    return IsFolder(folder_);
}

std::vector<StoredSet> SetFolder::ReadAll(std::vector<std::wstring>& problems) const {
    std::vector<StoredSet> sets;
    // Each set file must be readable, must parse, and must be named after its own configuration. A
    // file failing any check is removed and leaves a problem line; only files passing all three
    // are returned, named by the file name without its extension.
    for (const FolderEntry& file : FilesIn(folder_, L"*.set")) {
        const std::wstring name = ChangeFileExtension(file.name, L"");
        const std::optional<std::wstring> text = ReadUtf8File(FileOf(file.name), kMaxSetFileBytes);
        if (!text) {
            problems.push_back(RemoveDamaged(name, L"読み込めません"));
            continue;
        }
        auto parsed = ParseSetFile(*text);
        if (const std::wstring* reason = std::get_if<std::wstring>(&parsed)) {
            problems.push_back(RemoveDamaged(name, *reason));
            continue;
        }
        WallpaperSet& set = std::get<WallpaperSet>(parsed);
        if (set.Configuration().Name() != name) {
            problems.push_back(RemoveDamaged(name, L"モニター構成と名前が合いません"));
            continue;
        }
        sets.push_back({name, std::move(set)});
    }
    return sets;
}

std::wstring SetFolder::RemoveDamaged(const std::wstring& name, const std::wstring& reason) const {
    // The set file and every "<name>-*.png" part are deleted first. The returned line starts with
    // the set file's path, then a carriage return, the message and the reason in parentheses.
    Remove(name);
    return FileOf(name + kSetExtension) + L"\r壁紙セットが壊れているため使わずに削除しました (" +
           reason + L")";
}

// A part that cannot be written leaves the old set file naming the old parts.
bool SetFolder::Write(const WallpaperSet& set, std::span<const Bgr24View> parts) const {
    // Part i is stored under set.monitors[i].part, so the two counts must match.
    if (parts.size() != set.monitors.size() || !EnsureFolder()) return false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto png = codecs::EncodePng(parts[i]);
        if (!png || !WriteFileAtomically(FileOf(set.monitors[i].part), png->data(), png->size()))
            return false;
    }
    const std::wstring name = set.Configuration().Name();
    // Written only after every part succeeded, so the new set file never names a part this write
    // did not store.
    if (!WriteUtf8File(FileOf(name + kSetExtension), SetFileText(set))) return false;
    std::set<std::wstring> kept;
    for (const RememberedMonitor& monitor : set.monitors) kept.insert(monitor.part);
    // Parts of this configuration that the new set no longer names are deleted.
    for (const FolderEntry& file : FilesIn(folder_, (name + L"-*.png").c_str())) {
        if (!kept.contains(file.name)) DeleteFileW(FileOf(file.name).c_str());
    }
    // The set just written is passed as the one pruning must keep.
    Prune(name);
    return true;
}

bool SetFolder::Touch(const StoredSet& stored, std::int64_t used) const {
    // Only the set file is rewritten with the new use time; the parts are left untouched.
    WallpaperSet set = stored.set;
    set.used = used;
    return WriteUtf8File(FileOf(stored.name + kSetExtension), SetFileText(set));
}

void SetFolder::Remove(const std::wstring& name) const {
    DeleteFileW(FileOf(name + kSetExtension).c_str());
    for (const FolderEntry& file : FilesIn(folder_, (name + L"-*.png").c_str()))
        DeleteFileW(FileOf(file.name).c_str());
}

// Parts whose set is gone (a writer ended half-way) go too. A damaged set counts with no
// use: it goes first.
void SetFolder::Prune(const std::wstring& keep) const {
    // For each configuration, size counts the set file plus its parts. `used` keeps its default
    // when the set file cannot be read or parsed.
    std::map<std::wstring, StoredSetSize> sizes;
    for (const FolderEntry& file : FilesIn(folder_, L"*.set")) {
        const std::wstring name = ChangeFileExtension(file.name, L"");
        StoredSetSize& size = sizes[name];
        size.name = name;
        size.bytes += file.bytes;
        const auto text = ReadUtf8File(FileOf(file.name), kMaxSetFileBytes);
        const auto parsed = text ? ParseSetFile(*text) : std::wstring();
        if (const WallpaperSet* set = std::get_if<WallpaperSet>(&parsed)) size.used = set->used;
    }
    for (const FolderEntry& file : FilesIn(folder_, L"*.png")) {
        const auto set = sizes.find(ConfigurationOf(file.name));
        if (set == sizes.end()) {
            // A PNG whose configuration has no set file is deleted.
            DeleteFileW(FileOf(file.name).c_str());
        } else {
            set->second.bytes += file.bytes;
        }
    }
    std::vector<StoredSetSize> list;
    for (const auto& [name, size] : sizes) list.push_back(size);
    // SetsToDrop picks the sets to drop from their sizes and use, sparing `keep`; each one picked
    // is removed together with its parts.
    for (const std::wstring& name : SetsToDrop(std::move(list), keep)) Remove(name);
}

bool SetFolder::ReadPart(
    const RememberedMonitor& monitor,
    const std::function<Bgr24View(std::int32_t, std::int32_t)>& allocate) const {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = ReadWholeFile(FileOf(monitor.part), kMaxPartBytes);
    } catch (const std::exception&) {
        return false;
    }
    if (!bytes) return false;
    // A part of another size than its monitor is refused before anything is decoded.
    struct OtherSize {};
    const Rect& bounds = monitor.monitor.bounds;
    // The decoder asks for the size before writing pixels. A size other than the monitor's bounds
    // throws OtherSize out of DecodePng and is caught below, so the caller's allocate never sees a
    // wrong size.
    const codecs::PixelAllocator checked = [&](std::int32_t width, std::int32_t height) {
        if (width != bounds.Width() || height != bounds.Height()) throw OtherSize{};
        return allocate(width, height);
    };
    codecs::DecodeDetails details;
    try {
        // Only a Decoded status counts as read; any other status gives false.
        return codecs::DecodePng(*bytes, checked, {}, details) == codecs::DecodeStatus::Decoded;
    } catch (const OtherSize&) {
        return false;
    }
}

std::wstring SetFolder::Applied() const {
    const auto text = ReadUtf8File(FileOf(kAppliedFile), kMaxSetFileBytes);
    if (!text) return {};
    // The value runs from just after the first "Applied=" to the next CR or LF:
    // "[Follow]\r\nApplied=ABC\r\n" gives "ABC". A missing file or key gives an empty name.
    const std::size_t at = text->find(kAppliedKey);
    if (at == std::wstring::npos) return {};
    const std::size_t start = at + std::wstring_view(kAppliedKey).size();
    // With no line end after the value, npos - start is huge and substr takes the rest of the
    // text.
    return text->substr(start, text->find_first_of(L"\r\n", start) - start);
}

bool SetFolder::SetApplied(const std::wstring& name) const {
    // Replaces the whole file with one section and key, in the form Applied reads back.
    return EnsureFolder() &&
           WriteUtf8File(FileOf(kAppliedFile),
                         L"[Follow]\r\n" + std::wstring(kAppliedKey) + name + L"\r\n");
}

std::wstring SetFolder::WallpaperFileOf(const std::wstring& name) const {
    return FileOf(name + L".bmp");
}

void SetFolder::RemoveWallpaperFilesBut(const std::wstring& keep) const {
    for (const FolderEntry& file : FilesIn(folder_, L"*.bmp")) {
        // Compares full paths, so `keep` must be a path of the form WallpaperFileOf builds for its
        // file to stay.
        if (FileOf(file.name) != keep) DeleteFileW(FileOf(file.name).c_str());
    }
}

// The wait is cut into short slices: the cancel flag is set by another thread and cannot
// be waited on. A holder that ended without letting go (its process was ended) leaves the
// folder whole, since every file in it is written atomically: its lock is taken over. Without
// a mutex at all (the name taken by another kind of object) the writer goes on alone.
SetFolderLock::SetFolderLock(const LockWait& wait)
    : mutex_(CreateMutexW(nullptr, FALSE, kSetFolderLockName)) {
    // Without a mutex handle the writer counts as holding the lock, and the destructor releases
    // nothing because mutex_ is empty.
    if (!mutex_) {
        state_ = State::Held;
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + wait.bound;
    // The first pass uses slice 0, an immediate try; later passes wait up to 50 ms, cut to the
    // time left. With a 120 ms bound the waits are about 0, 50, 50 and 20 ms.
    for (DWORD slice = 0;; slice = kLockSliceMs) {
        if (wait.cancel && wait.cancel->load()) {
            state_ = State::Cancelled;
            return;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        const DWORD waited = WaitForSingleObject(
            mutex_.get(), static_cast<DWORD>(std::clamp<std::int64_t>(left.count(), 0, slice)));
        // WAIT_ABANDONED still gives ownership of the mutex, even though the previous holder
        // ended.
        if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
            state_ = State::Held;
            return;
        }
        // A failed wait, or a timeout with no time left, returns without reaching Held.
        if (waited != WAIT_TIMEOUT || left.count() <= 0) return;
        // onWaiting runs once, right after the immediate first try fails.
        if (slice == 0 && wait.onWaiting) wait.onWaiting();
    }
}

SetFolderLock::~SetFolderLock() {
    // Releases only a mutex this object owns.
    if (state_ == State::Held && mutex_) ReleaseMutex(mutex_.get());
}

}  // namespace tessera::win
