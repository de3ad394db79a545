#pragma once
// A global key combination as the user writes it ("Ctrl+Alt+Right"): modifiers and one key.
// The values are the platform's own (modifier flags and virtual-key codes), so that the
// Windows layer registers them as they are.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessera {

inline constexpr std::uint8_t kHotkeyAlt = 0x1;
inline constexpr std::uint8_t kHotkeyControl = 0x2;
inline constexpr std::uint8_t kHotkeyShift = 0x4;
inline constexpr std::uint8_t kHotkeyWin = 0x8;

struct Hotkey {
    std::uint8_t modifiers = 0;
    std::uint8_t key = 0;  // a virtual-key code; 0: no hotkey
    bool Empty() const { return key == 0; }
    friend bool operator==(const Hotkey&, const Hotkey&) = default;
};

// Modifiers and a key joined by "+", in any case and order of the modifiers: Ctrl (or
// Control), Alt, Shift, Win; keys A-Z, 0-9, F1-F24, arrows, Home, End, PageUp, PageDown,
// Insert, Delete, Space, Pause, or "#N" for any other key code. At least Ctrl, Alt or Win,
// so that no plain typing is taken
// from other programs. An empty text is no hotkey.
std::optional<Hotkey> ParseHotkey(std::wstring_view text);
// Modifiers in the order Ctrl, Alt, Shift, Win, then the key; empty for no hotkey.
std::wstring HotkeyText(const Hotkey& hotkey);

// What a hotkey does; none is set unless the user chooses one.
enum class HotkeyAction : std::uint8_t { Next, Previous, PauseResume, NextUnderMouse };
inline constexpr std::size_t kHotkeyActionCount = 4;
using SlideshowHotkeys = std::array<Hotkey, kHotkeyActionCount>;

}  // namespace tessera
