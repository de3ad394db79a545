#pragma once
// The folder of remembered sets beside the settings file ("tessera.sets" beside
// "tessera.ini"): one set file per display configuration ("<name>.set"), the parts of its
// monitors as lossless PNG files ("<name>-<recorded>-<n>.png"), the wallpaper file shown
// for the configuration that was last followed ("<name>.bmp") and the name of the set shown
// last ("follow.ini"). Every file is written whole or not at all.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/pixels.h"
#include "core/sets/wallpaper_set.h"
#include "win/system/handles.h"

namespace tessera::win {

// A set as it lies in the folder.
struct StoredSet {
    std::wstring name;  // its configuration's name, the stem of its file
    WallpaperSet set;
};

class SetFolder {
public:
    explicit SetFolder(std::wstring folder) : folder_(std::move(folder)) {}
    // The folder beside a settings file: "C:\x\tessera.ini" gives "C:\x\tessera.sets".
    static std::wstring BesideSettings(const std::wstring& settingsFile);

    const std::wstring& Path() const { return folder_; }
    std::wstring FileOf(const std::wstring& name) const { return folder_ + L"\\" + name; }

    // Every set file that reads whole. A damaged one is removed with its parts, and a line
    // naming it and why goes to `problems`.
    std::vector<StoredSet> ReadAll(std::vector<std::wstring>& problems) const;
    // The set with the parts of its monitors (in its order, of their sizes): the parts
    // first, then the set file that names them; then the set's older parts and the sets
    // beyond the folder's limits go. False when something could not be written; the set
    // of that configuration then stays as it was.
    bool Write(const WallpaperSet& set, std::span<const Bgr24View> parts) const;
    // The set file again with `used` renewed.
    bool Touch(const StoredSet& stored, std::int64_t used) const;
    // The set file and every part of the configuration.
    void Remove(const std::wstring& name) const;
    // A set's damage, as a line for the user, after removing it.
    std::wstring RemoveDamaged(const std::wstring& name, const std::wstring& reason) const;

    // A part decoded into `allocate`'s pixels; false when it is missing, damaged or of
    // another size than the allocator takes.
    bool ReadPart(const RememberedMonitor& monitor,
                  const std::function<Bgr24View(std::int32_t, std::int32_t)>& allocate) const;

    // The configuration whose set was shown last; empty when none.
    std::wstring Applied() const;
    bool SetApplied(const std::wstring& name) const;
    // The wallpaper file made for a configuration, and removal of the others.
    std::wstring WallpaperFileOf(const std::wstring& name) const;
    void RemoveWallpaperFilesBut(const std::wstring& keep) const;

private:
    void Prune(const std::wstring& keep) const;
    bool EnsureFolder() const;

    std::wstring folder_;
};

// The mutex every writer of the sets and the wallpaper takes, in every process of the
// session.
inline constexpr wchar_t kSetFolderLockName[] = L"Local\\TesseraWallpaperSets";

// How long a writer waits for the set folder's lock, and what ends the wait sooner.
struct LockWait {
    std::chrono::milliseconds bound = std::chrono::seconds(10);
    const std::atomic<bool>* cancel = nullptr;  // read while waiting
    // Called once when another holder makes this one wait (the command line says so).
    std::function<void()> onWaiting;
};

// Held while sets are written, read or shown, so that the program, tessera-cli and the
// watcher take turns. Waits for the other holder within the bound of `wait`.
class SetFolderLock {
public:
    enum class State {
        Held,
        Busy,       // another holder kept it for the whole bound
        Cancelled,  // the cancel flag was set first
    };

    explicit SetFolderLock(const LockWait& wait = {});
    SetFolderLock(const SetFolderLock&) = delete;
    SetFolderLock& operator=(const SetFolderLock&) = delete;
    ~SetFolderLock();

    State Result() const { return state_; }
    bool Held() const { return state_ == State::Held; }

private:
    UniqueKernelHandle mutex_;
    State state_ = State::Busy;
};

}  // namespace tessera::win
