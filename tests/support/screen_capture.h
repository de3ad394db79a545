#pragma once
// Pictures of what the display shows, for the screenshots of the documentation.
#include <windows.h>

#include <string>

#include "win/imaging/bitmap.h"

namespace tessera::testing {

// The window's rectangle as the display shows it, with whatever lies on top of it.
win::Bitmap CaptureWindow(HWND window);
// Writes the bitmap as a PNG file; false when it cannot.
bool SavePng(const win::Bitmap& bitmap, const std::wstring& path);

}  // namespace tessera::testing
