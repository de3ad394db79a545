#pragma once
// Whether the texts of the controls below a window fit them: each text is measured in the
// control's own font and compared with the room the control gives it (the client width of
// a label or button, the text area of a combo box, each tab's rectangle), less what the
// control's parents cut off. Lists of data (file paths), multi-line text blocks and tool
// bars are not looked at.
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

namespace tessera::testing {

struct TextMisfit {
    std::wstring windowClass;
    std::wstring text;
    SIZE needed{};
    SIZE available{};
};

// Every visible text below the window that is cut, across or up and down.
std::vector<TextMisfit> MisfitTexts(HWND root);

// What the platform does when a window moves to a monitor of another scale: the top-level
// window gets WM_DPICHANGED with its bounds scaled, then every window below it, parents
// first, WM_DPICHANGED_AFTERPARENT. The DPI windows report must already be the new one
// (win::ScopedDpiSource).
void SendDpiChange(HWND topLevel, UINT oldDpi, UINT newDpi);

std::ostream& operator<<(std::ostream& out, const TextMisfit& misfit);

}  // namespace tessera::testing
