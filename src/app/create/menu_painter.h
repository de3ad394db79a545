#pragma once
// MenuItem_FileAdvancedDrawItem: the painting of every owner-drawn item of the creation
// page's main menu: the menu bar's items centred in their own colours, the others with a
// square at the left for the check or radio mark, the caption with its access key and the
// shortcut right-aligned.
#include <windows.h>

#include <string>

#include "ui/menu.h"
#include "win/system/handles.h"

namespace tessera::app {

class MenuPainter {
public:
    MenuPainter();  // loads the mark bitmaps of the resources
    void Draw(const DRAWITEMSTRUCT& draw, const ui::MenuItem& item) const;

private:
    void DrawBarItem(const DRAWITEMSTRUCT& draw, const std::wstring& caption) const;
    void DrawItem(const DRAWITEMSTRUCT& draw, const ui::MenuItem& item) const;
    void DrawMark(HDC dc, POINT at, bool radio, COLORREF color) const;

    win::UniqueBitmap check_;
    win::UniqueBitmap checkMask_;
    win::UniqueBitmap radio_;
    win::UniqueBitmap radioMask_;
};

// A caption as it is shown: escapes of the narrow form ("$" and four hexadecimal digits)
// stand for their characters.
std::wstring MenuCaptionText(const std::wstring& caption);

}  // namespace tessera::app
