/*
 * Registers each chosen slideshow hotkey on the resident's window under its action's index plus
 * one, so ActionOf can map a WM_HOTKEY id back to the action. Only the ids the system accepted are
 * kept, for Clear to unregister.
 */
#include "win/resident/resident_hotkeys.h"

namespace tessera::win {
namespace {

// Ids from 1: an application's hotkeys use 0x0000 to 0xBFFF.
constexpr int kFirstId = 1;

class SystemRegistrar : public HotkeyRegistrar {
public:
    bool Register(HWND window, int id, UINT modifiers, UINT key) override {
        return RegisterHotKey(window, id, modifiers, key) != FALSE;
    }
    void Unregister(HWND window, int id) override { UnregisterHotKey(window, id); }
};

HotkeyRegistrar& CurrentRegistrar() {
    static SystemRegistrar system;
    // Looked up on every call, so a test's registrar is used while its scope is active.
    return Seam<HotkeyRegistrar>::Current(system);
}

}  // namespace

// MOD_NOREPEAT: a key held down changes the picture once, not at the keyboard's repeat rate.
std::vector<HotkeyAction> ResidentHotkeys::Register(const SlideshowHotkeys& hotkeys) {
    Clear();
    std::vector<HotkeyAction> taken;
    for (std::size_t i = 0; i < hotkeys.size(); ++i) {
        const Hotkey& hotkey = hotkeys[i];
        if (hotkey.Empty()) continue;
        // The third action (index 2) gets id 3, which ActionOf turns back into index 2.
        const int id = kFirstId + static_cast<int>(i);
        if (CurrentRegistrar().Register(window_, id, hotkey.modifiers | MOD_NOREPEAT, hotkey.key))
            registered_.push_back(id);
        else
            taken.push_back(static_cast<HotkeyAction>(i));
    }
    return taken;
}

void ResidentHotkeys::Clear() {
    for (int id : registered_) CurrentRegistrar().Unregister(window_, id);
    registered_.clear();
}

std::optional<HotkeyAction> ResidentHotkeys::ActionOf(int id) {
    const int index = id - kFirstId;
    // Ids below 1 or past the last action belong to other registrations.
    if (index < 0 || index >= static_cast<int>(kHotkeyActionCount)) return std::nullopt;
    return static_cast<HotkeyAction>(index);
}

}  // namespace tessera::win
