#pragma once
// The program's side of following the monitors: the options "モニター構成が変わったら壁紙を
// 合わせる" and what a monitor never seen shows, the watcher started at logon, publishing
// every wallpaper the pages set (and so remembering it), and making the desktop again at
// the start and after a display change. Publishing and following run on a thread of their
// own, one after the other; the window keeps painting meanwhile.
#include <atomic>
#include <functional>
#include <string>

#include "core/ini_file.h"
#include "core/screen.h"
#include "core/sets/follow_options.h"
#include "core/wallpaper_document.h"
#include "ui/long_work.h"
#include "ui/serial_task_queue.h"
#include "win/imaging/bitmap.h"
#include "win/sets/follow.h"
#include "win/sets/publish.h"
#include "win/sets/set_folder.h"

namespace tessera::app {

class MonitorFollow {
public:
    // The value of the user's Run key that starts the watcher.
    static constexpr wchar_t kLogonValue[] = L"TesseraFollow";
    static constexpr wchar_t kWatchArguments[] = L"follow --watch";

    explicit MonitorFollow(ui::LongWork& work) : work_(work) {}
    ~MonitorFollow();

    // The sets lie beside the settings file; tessera-cli.exe beside the program.
    void SetSettingsFile(std::wstring settingsFile);
    void SetWatcherProgram(std::wstring program) { watcher_ = std::move(program); }
    const win::SetFolder& Folder() const { return folder_; }

    const FollowOptions& Options() const { return options_; }
    void SetFollowMonitors(bool on);
    void SetNewMonitors(NewMonitorContent content);
    void Load(TMyIniFile& file) { options_.Load(file); }
    void Save(TMyIniFile& file) const { options_.Save(file); }
    // The options or the logon start changed (menus follow).
    std::function<void()> onChanged;

    // Whether the Run key starts the watcher of this program.
    bool StartsAtLogon() const;
    // Registers the watcher (and starts it now) or removes it (and ends the running one);
    // what fails is told.
    void SetStartAtLogon(bool on);

    // Publishes the page's wallpaper (`image` composed from `document` on `screen`) to
    // `target` on the thread, after the work queued before it, and remembers it for the
    // screen's configuration; `done` hears the result on the window's thread. A close
    // waits for it.
    void Publish(const WallpaperDocument& document, const win::Bitmap& image,
                 const TMyScreen& screen, win::PublishTarget target,
                 std::function<void(const win::PublishResult&)> done);
    // The program's start: the desktop made again at once when the monitors are not those
    // of the wallpaper shown last. Whether a wallpaper was registered.
    bool FollowAtStart(const TMyScreen& screen);
    // After a display change, on a thread of its own.
    void FollowLater(const TMyScreen& screen);
    // Waits for the work under way; a publish that waits is done, following dropped.
    void Stop();
    // Whether the file is one this program made while following (not the user's).
    bool MadeWhileFollowing(const std::wstring& path) const;

    // Each wallpaper registered while following, and each publish of a page, once done
    // (tests wait for them).
    std::function<void(const win::FollowResult&)> onFollowed;
    std::function<void(const win::PublishResult&)> onPublished;
    // Called on the thread as a follow after a display change begins (tests hold it there).
    std::function<void()> onFollowStart;

private:
    using Work = std::function<void(const std::atomic<bool>& cancel)>;
    // Work that must finish (publishing) is done even when the program closes; `done`
    // follows on the window's thread once the work has returned (a failure is reported
    // instead).
    void Queue(Work work, std::function<void()> done, bool mustFinish);
    win::FollowSettings Settings() const;
    void Report(const win::FollowResult& result);
    void ReportUnwritten(bool written);

    ui::LongWork& work_;
    std::wstring settingsFile_;
    std::wstring watcher_;
    win::SetFolder folder_{L""};
    FollowOptions options_;
    bool toldUnwritten_ = false;
    ui::SerialTaskQueue tasks_;
};

}  // namespace tessera::app
