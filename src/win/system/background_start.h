#pragma once
// Starting a program that works unseen (no window, no console of its own), behind a seam:
// the default creates the process, tests install a starter that records what would run.
#include <string>

#include "win/system/handles.h"
#include "win/system/seam.h"

namespace tessera::win {

class BackgroundStarter {
public:
    virtual ~BackgroundStarter() = default;
    virtual bool Start(const std::wstring& program, const std::wstring& arguments) = 0;
};

// Creates the process without a window or a console of its own:
// its handle, none when it could not be created. (Not through the seam.)
UniqueKernelHandle StartWithoutConsole(const std::wstring& program, const std::wstring& arguments);

// Whether the process was created; it runs on by itself.
bool StartInBackground(const std::wstring& program, const std::wstring& arguments);

using ScopedBackgroundStarter = Seam<BackgroundStarter>::Scope;

}  // namespace tessera::win
