#pragma once
// The rows of ListBox_BmpList: the entry's full path as stored, in bold for the current
// image and in the grey-text colour when the entry names no existing file.
#include <windows.h>

#include <string>

#include "ui/control.h"
#include "win/system/handles.h"

namespace tessera::app {

class ListRowPainter {
public:
    // current: the entry is the current image.
    void Paint(const ui::OwnerDrawItem& item, const std::wstring& entry, bool current);

private:
    HFONT BoldOf(HFONT font);

    win::UniqueFont bold_;
    HFONT boldBase_ = nullptr;  // the font bold_ was made from
};

}  // namespace tessera::app
