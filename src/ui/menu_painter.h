#pragma once
// The painting of every owner-drawn menu item: an item of the menu bar centred in the bar's
// colours; any other item with a square at its left for the check or radio mark, the
// caption with its access key and the shortcut right-aligned. Fonts, sizes and marks follow
// the DPI the menu is shown at.
#include <windows.h>

#include <map>
#include <string>

#include "win/system/handles.h"

namespace tessera::ui {

class MenuItem;

// The system's menu font at a DPI, in bold for a default item; the caller owns the font.
HFONT CreateMenuFont(bool bold, UINT dpi);

// A caption as it is shown: escapes of the narrow form ("$" and four hexadecimal digits)
// stand for their characters.
std::wstring MenuCaptionText(const std::wstring& caption);

class MenuPainter {
public:
    // `dc` measures text; the size is for the DPI.
    void Measure(MEASUREITEMSTRUCT& measure, const MenuItem& item, HDC dc, UINT dpi) const;
    void Draw(const DRAWITEMSTRUCT& draw, const MenuItem& item, UINT dpi) const;

private:
    // The check and radio marks drawn at one size ("MENU_CHECK_<size>", "MENU_RADIO_<size>").
    struct Marks {
        win::UniqueBitmap check;
        win::UniqueBitmap radio;
    };
    void DrawBarItem(const DRAWITEMSTRUCT& draw, const std::wstring& caption, UINT dpi) const;
    void DrawItem(const DRAWITEMSTRUCT& draw, const MenuItem& item, UINT dpi) const;
    const Marks& MarksAt(int size) const;

    mutable std::map<int, Marks> marks_;  // by size, loaded when first drawn
};

}  // namespace tessera::ui
