#pragma once
// MenuItem_FileAdvancedDrawItem: the painting of every owner-drawn item of the creation
// page's main menu: the menu bar's items centred in their own colours, the others with a
// square at the left for the check or radio mark, the caption with its access key and the
// shortcut right-aligned. Fonts, sizes and marks follow the DPI the menu is shown at.
#include <windows.h>

#include <map>
#include <string>

#include "ui/menu.h"
#include "win/system/handles.h"

namespace tessera::app {

class MenuPainter {
public:
    void Draw(const DRAWITEMSTRUCT& draw, const ui::MenuItem& item) const;

private:
    // The check and radio marks drawn at one size ("MENU_CHECK_<size>", "MENU_RADIO_<size>").
    struct Marks {
        win::UniqueBitmap check;
        win::UniqueBitmap radio;
    };
    void DrawBarItem(const DRAWITEMSTRUCT& draw, const std::wstring& caption, UINT dpi) const;
    void DrawItem(const DRAWITEMSTRUCT& draw, const ui::MenuItem& item, UINT dpi) const;
    const Marks& MarksAt(int size) const;

    mutable std::map<int, Marks> marks_;  // by size, loaded when first drawn
};

// A caption as it is shown: escapes of the narrow form ("$" and four hexadecimal digits)
// stand for their characters.
std::wstring MenuCaptionText(const std::wstring& caption);

}  // namespace tessera::app
