#pragma once
// How a command line asks the resident that runs: the request goes to its window, found by
// its class name, and the answer comes back when the resident has done the work.
#include <windows.h>

#include <optional>

#include "win/resident/resident_request.h"

namespace tessera::win {

// Whether a resident window exists for this user's desktop.
bool ResidentRuns();

// The answer; nothing when no resident runs, it refused the request, it ended first or it
// did not answer within `timeoutMs`. Waits on the calling thread, which must be one without
// windows of its own to serve (a console program's or a worker's): only the answer, sent to
// a window of this thread, is let in meanwhile.
std::optional<ResidentAnswer> AskResident(const ResidentRequest& request, DWORD timeoutMs);

}  // namespace tessera::win
