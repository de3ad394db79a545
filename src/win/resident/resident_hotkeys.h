#pragma once
// The slideshow's global hotkeys on the resident's window, behind a seam: the system's
// RegisterHotKey unless a test installs its own. None is registered unless the user chose
// it; a key another program holds is reported, not forced.
#include <windows.h>

#include <optional>
#include <vector>

#include "core/slideshow/hotkey.h"
#include "win/system/seam.h"

namespace tessera::win {

class HotkeyRegistrar {
public:
    virtual ~HotkeyRegistrar() = default;
    virtual bool Register(HWND window, int id, UINT modifiers, UINT key) = 0;
    virtual void Unregister(HWND window, int id) = 0;
};

using ScopedHotkeyRegistrar = Seam<HotkeyRegistrar>::Scope;

class ResidentHotkeys {
public:
    explicit ResidentHotkeys(HWND window) : window_(window) {}
    ResidentHotkeys(const ResidentHotkeys&) = delete;
    ResidentHotkeys& operator=(const ResidentHotkeys&) = delete;
    ~ResidentHotkeys() { Clear(); }

    // Replaces the keys registered before; gives back the actions whose key is taken.
    std::vector<HotkeyAction> Register(const SlideshowHotkeys& hotkeys);
    void Clear();
    // The action of a WM_HOTKEY's id; nothing for an id of someone else.
    static std::optional<HotkeyAction> ActionOf(int id);

private:
    HWND window_;
    std::vector<int> registered_;
};

}  // namespace tessera::win
