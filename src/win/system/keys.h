#pragma once
// Whether keys are held down, behind a seam: the default asks GetAsyncKeyState, tests
// install a scripted key state for a scope.
#include <windows.h>

#include <initializer_list>

#include "win/system/seam.h"

namespace tessera::win {

class KeyState {
public:
    virtual ~KeyState() = default;
    // The physical key or mouse button (GetAsyncKeyState semantics).
    virtual bool IsPhysicallyDown(int virtualKey) const = 0;
    virtual bool MouseButtonsSwapped() const = 0;
};

// True when every listed key is down; VK_LBUTTON/VK_RBUTTON are the logical buttons.
bool KeysDown(std::initializer_list<int> virtualKeys);

// The key state KeysDown consults now (the platform's unless a test installed one).
const KeyState& CurrentKeyState();

// Installs an implementation for its lifetime and restores the previous one.
using ScopedKeyState = Seam<const KeyState>::Scope;

}  // namespace tessera::win
