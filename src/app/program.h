#pragma once
// The command line of the program, parsed before any window exists; the main window hands
// it to its pages.
#include <string>

#include "core/param.h"

namespace tessera::app {

const TMyParam& ProgramParam();
void SetProgramParam(TMyParam param);
// The command line of this process, split and parsed.
TMyParam ParseProcessCommandLine();

}  // namespace tessera::app
