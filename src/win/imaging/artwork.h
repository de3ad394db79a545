#pragma once
// The program's artwork at the size for a DPI. Every image is drawn (rendered from its
// vector source at build time) at 16, 20, 24, 28 and 32 pixels, for 100 to 200 % scaling;
// a bitmap resource "NAME_SIZE" holds NAME at SIZE pixels, 32 bits with straight alpha.
// Nothing is stretched at run time: a DPI takes the nearest size there is.
#include <windows.h>

#include <commctrl.h>

#include "win/system/handles.h"

namespace tessera::win {

inline constexpr int kArtworkSizes[] = {16, 20, 24, 28, 32};

// The drawn size nearest to 16 pixels at the DPI.
int ArtworkSize(UINT dpi);

// The bitmap resource "NAME_SIZE" of the program as a DIB section; throws when it is missing.
UniqueBitmap LoadArtwork(const wchar_t* name, int size);
// An image list of the images of a strip "NAME_SIZE" (count images of SIZE x SIZE side by
// side), and the same images greyed for disabled buttons.
UniqueImageList LoadArtworkStrip(const wchar_t* name, int size, int count);
UniqueImageList LoadGreyedArtworkStrip(const wchar_t* name, int size, int count);
// A program icon of the resources at a size it was drawn at (LoadImage picks that size from
// the icon's images); shared, never destroyed.
HICON ProgramIcon(const wchar_t* name, int size);

// Paints a mark (its alpha channel is the shape) in one colour, as menus paint their check
// marks in the colour of the caption.
void DrawTintedMark(HDC dc, POINT at, HBITMAP mark, COLORREF color);

}  // namespace tessera::win
