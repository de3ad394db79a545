/*
 * Reads and writes hotkey text. ParseHotkey splits the text at "+", reads every piece but the last
 * as a modifier name and the last as the key. KeyCode maps a key name to a code through single
 * characters, the named-key table, F1–F24 and the "#N" form. KeyName picks names the same way in
 * reverse. Names are compared without regard to ASCII case.
 */
#include "core/slideshow/hotkey.h"

#include <algorithm>
#include <vector>

namespace tessera {
namespace {

struct Name {
    std::wstring_view text;
    std::uint8_t code;
};

// Both spellings of Ctrl are read; the first is written.
constexpr Name kModifiers[] = {{L"Ctrl", kHotkeyControl},
                               {L"Control", kHotkeyControl},
                               {L"Alt", kHotkeyAlt},
                               {L"Shift", kHotkeyShift},
                               {L"Win", kHotkeyWin}};
constexpr Name kNamedKeys[] = {
    {L"Space", 0x20}, {L"PageUp", 0x21}, {L"PageDown", 0x22}, {L"End", 0x23},
    {L"Home", 0x24},  {L"Left", 0x25},   {L"Up", 0x26},       {L"Right", 0x27},
    {L"Down", 0x28},  {L"Insert", 0x2D}, {L"Delete", 0x2E},   {L"Pause", 0x13},
};
constexpr std::uint8_t kFirstFunctionKey = 0x70;  // F1
constexpr int kFunctionKeys = 24;

// Upper-cases ASCII letters only; other characters compare as they are.
wchar_t Upper(wchar_t c) {
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

bool SameText(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](wchar_t x, wchar_t y) { return Upper(x) == Upper(y); });
}

// "#N": any other key by its code (1-254), so that every key a hotkey control gives can be
// stored and read back.
std::optional<std::uint8_t> KeyByCode(std::wstring_view digits) {
    // Leading zeros are refused so each code has one spelling: "#7" gives 7, while "#07" and "#0"
    // fail. Values above 254 fail as well.
    if (digits.empty() || digits.size() > 3 || digits[0] == L'0') return std::nullopt;
    int code = 0;
    for (wchar_t c : digits) {
        if (c < L'0' || c > L'9') return std::nullopt;
        code = code * 10 + (c - L'0');
    }
    if (code > 254) return std::nullopt;
    return static_cast<std::uint8_t>(code);
}

std::optional<std::uint8_t> KeyCode(std::wstring_view name) {
    if (name.starts_with(L'#')) return KeyByCode(name.substr(1));
    // A single letter or digit is its own code in either case: "a" gives 0x41.
    if (name.size() == 1) {
        const wchar_t c = Upper(name[0]);
        if ((c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9'))
            return static_cast<std::uint8_t>(c);
    }
    for (const Name& key : kNamedKeys) {
        if (SameText(name, key.text)) return key.code;
    }
    // F followed by one or two digits: "F12" gives 0x70 + 11 = 0x7B. "F0", "F01" and "F25" are
    // refused; a lone "F" was already taken as the letter key.
    if (name.size() >= 2 && name.size() <= 3 && Upper(name[0]) == L'F') {
        int number = 0;
        for (wchar_t c : name.substr(1)) {
            if (c < L'0' || c > L'9') return std::nullopt;
            number = number * 10 + (c - L'0');
        }
        if (number >= 1 && number <= kFunctionKeys && name[1] != L'0')
            return static_cast<std::uint8_t>(kFirstFunctionKey + number - 1);
    }
    return std::nullopt;
}

std::wstring KeyName(std::uint8_t code) {
    // Letters and digits are written as their upper-case character. Codes with no name fall
    // through to "#N".
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return std::wstring(1, static_cast<wchar_t>(code));
    for (const Name& key : kNamedKeys) {
        if (key.code == code) return std::wstring(key.text);
    }
    if (code >= kFirstFunctionKey && code < kFirstFunctionKey + kFunctionKeys)
        return L"F" + std::to_wstring(code - kFirstFunctionKey + 1);
    return L"#" + std::to_wstring(code);
}

}  // namespace

std::optional<Hotkey> ParseHotkey(std::wstring_view text) {
    if (text.empty()) return Hotkey{};
    std::vector<std::wstring_view> parts;
    // Every piece before a "+" goes to `parts`, and `text` keeps what follows the last "+". An
    // empty piece, as in "Ctrl++", then fails as a modifier.
    for (std::size_t plus; (plus = text.find(L'+')) != std::wstring_view::npos;) {
        parts.push_back(text.substr(0, plus));
        text.remove_prefix(plus + 1);
    }
    Hotkey hotkey;
    for (std::wstring_view part : parts) {
        const auto modifier = std::find_if(std::begin(kModifiers), std::end(kModifiers),
                                           [&](const Name& m) { return SameText(part, m.text); });
        // A repeated modifier is refused, including Ctrl with Control, since both carry the same
        // flag.
        if (modifier == std::end(kModifiers) || (hotkey.modifiers & modifier->code))
            return std::nullopt;
        hotkey.modifiers |= modifier->code;
    }
    const auto key = KeyCode(text);
    // Shift alone is not enough: "Shift+A" fails, as does a bare key.
    if (!key || !(hotkey.modifiers & (kHotkeyControl | kHotkeyAlt | kHotkeyWin)))
        return std::nullopt;
    hotkey.key = *key;
    return hotkey;
}

std::wstring HotkeyText(const Hotkey& hotkey) {
    if (hotkey.Empty()) return {};
    std::wstring text;
    // Entry 1, Control, is left out so the shared flag is written once, as Ctrl.
    for (const Name& modifier : {kModifiers[0], kModifiers[2], kModifiers[3], kModifiers[4]}) {
        if (hotkey.modifiers & modifier.code) text += std::wstring(modifier.text) + L'+';
    }
    return text + KeyName(hotkey.key);
}

}  // namespace tessera
