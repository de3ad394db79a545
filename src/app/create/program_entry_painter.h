#pragma once
// The painting of a program entry of the launcher's menus: the program's icon in a square
// at the left, the file name beside it, grey when the file is missing.
#include <windows.h>

#include <map>
#include <string>
#include <utility>

#include "win/imaging/bitmap.h"

namespace tessera::app {

class ProgramEntryPainter {
public:
    void Draw(const DRAWITEMSTRUCT& draw, const std::wstring& path, const std::wstring& caption,
              UINT dpi) const;
    // Icons are kept per path until the list changes.
    void ForgetIcons() { icons_.clear(); }

private:
    const win::Bitmap& IconOf(const std::wstring& path, int size) const;

    mutable std::map<std::pair<std::wstring, int>, win::Bitmap> icons_;
};

}  // namespace tessera::app
