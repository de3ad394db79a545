/*
 * Stands in for the key state by holding the down keys as a set, so pressing a key twice and
 * releasing it once leaves it up. The mouse-swap flag keeps its value until it is changed.
 */
#pragma once
// A key state for tests: the physical keys listed are down.
#include <windows.h>

#include <initializer_list>
#include <set>

#include "win/system/keys.h"

namespace tessera::testing {

class ScriptedKeyState : public win::KeyState {
public:
    // By default no key is down and the mouse buttons are not swapped.
    ScriptedKeyState(std::initializer_list<int> down = {}, bool swapped = false)
        : down_(down), swapped_(swapped) {}
    void Press(int virtualKey) { down_.insert(virtualKey); }
    void Release(int virtualKey) { down_.erase(virtualKey); }
    void SetMouseButtonsSwapped(bool swapped) { swapped_ = swapped; }
    bool IsPhysicallyDown(int virtualKey) const override { return down_.count(virtualKey) != 0; }
    bool MouseButtonsSwapped() const override { return swapped_; }

private:
    std::set<int> down_;
    bool swapped_;
};

}  // namespace tessera::testing
