#pragma once
// The rows of ListBox_BmpList: the entry's full path as stored, in bold for the current
// image and in the grey-text colour when the entry names no existing file or one that
// could not be read as a picture.
#include <windows.h>

#include <string>

#include "ui/control.h"
#include "win/system/handles.h"

namespace tessera::app {

class ListRowPainter {
public:
    // current: the entry is the current image; unreadable: its file could not be read.
    void Paint(const ui::OwnerDrawItem& item, const std::wstring& entry, bool current,
               bool unreadable = false);

private:
    HFONT BoldOf(HFONT font);

    win::UniqueFont bold_;
    HFONT boldBase_ = nullptr;  // the font bold_ was made from
};

}  // namespace tessera::app
