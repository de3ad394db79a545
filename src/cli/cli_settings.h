#pragma once
// The program's settings and remembered sets as tessera-cli finds them: tessera.ini and the
// folder tessera.sets beside tessera-cli.exe (the program is shipped beside it).
#include <memory>
#include <string>

#include "core/ini_file.h"
#include "win/sets/set_folder.h"

namespace tessera::cli {

std::wstring SettingsFileName();
// The settings file as it is now; one that cannot be read is reported on the error output.
std::unique_ptr<TMyIniFile> ReadSettings();
win::SetFolder Sets();
// How a writer waits for the sets: as long as the program does, telling the user so.
win::LockWait SetsWait();

}  // namespace tessera::cli
