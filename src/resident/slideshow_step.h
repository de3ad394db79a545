#pragma once
// One step of the slideshow on its files, as the resident's timer, a hotkey or a command
// line asks for it: the settings and the state read, the pool gathered, the pictures
// planned, composed and published through the one road to the desktop, the state written.
// The same code runs in the resident and, when none runs, in tessera-cli itself.
#include <atomic>
#include <cstdint>
#include <string>

#include "core/screen.h"
#include "core/slideshow/slideshow_plan.h"
#include "win/desktop/monitors.h"
#include "win/resident/resident_request.h"

namespace tessera::resident {

struct StepInput {
    std::wstring settingsFile;  // tessera.ini: the slideshow's files lie beside it
    SlideshowRequest request;
    bool newRound = false;  // the state starts anew (a slideshow set up with other pictures)
    SlideshowTime now = 0;
    std::uint64_t seed = 0;                           // the shuffle's chance
    MonitorSource monitors = win::EnumerateMonitors;  // the benchmark's own desk
};

struct StepResult {
    win::ResidentAnswer answer;  // what the asker is told
    bool published = false;      // the desktop shows the step's pictures
    bool cancelled = false;      // stopped at a safe point: nothing was written
};

// Runs on a worker: it touches no window. `cancel` is read between the steps and while it
// waits for another writer of the wallpaper; once the system took the file, it goes on to
// write the state.
StepResult RunSlideshowStep(const StepInput& input, const std::atomic<bool>& cancel);

// A number for the shuffle from the system's source of chance.
std::uint64_t SystemSeed();

}  // namespace tessera::resident
