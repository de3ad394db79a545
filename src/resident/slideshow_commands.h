#pragma once
// The slideshow's commands as tessera-cli and the program's window give them: through the
// resident when it runs, else on the stored files in the calling process, with the same
// answers either way. Each call may wait for a step (seconds): the window calls them on a
// worker.
#include <string>

#include "core/slideshow/slideshow_plan.h"
#include "core/slideshow/slideshow_settings.h"
#include "win/resident/resident_request.h"

namespace tessera::resident {

class SlideshowCommands {
public:
    // The settings file the slideshow's files lie beside, and a program whose folder holds
    // tessera-watch.exe, which carries the slideshow on when no resident runs yet.
    SlideshowCommands(std::wstring settingsFile, std::wstring besideProgram);

    // Writes the settings (sources as full paths, checked by the caller) and shows the
    // first pictures; a first step that shows nothing ends the slideshow again.
    win::ResidentAnswer SetUp(const SlideshowSettings& settings) const;
    win::ResidentAnswer Stop() const;
    win::ResidentAnswer Step(SlideshowRequest request) const;
    win::ResidentAnswer Pause(bool pause) const;
    win::ResidentAnswer Status() const;
    // Settings written by someone else (the window's dialog) take effect in the resident.
    win::ResidentAnswer Reload() const;

    const std::wstring& SettingsFile() const { return settingsFile_; }

private:
    win::ResidentAnswer StepHere(SlideshowRequest request, bool newRound = false) const;
    win::ResidentAnswer StartResident() const;

    std::wstring settingsFile_;
    std::wstring besideProgram_;
};

// Two answers one after the other; the first failure's exit code.
win::ResidentAnswer Joined(win::ResidentAnswer first, const win::ResidentAnswer& second);

}  // namespace tessera::resident
