/*
 * Creates a read-only, multi-line edit control that scrolls vertically and has no border or tab
 * stop.
 */
#include "ui/controls/memo.h"

#include <commctrl.h>

namespace tessera::ui {

bool Memo::Create(HWND parent, RECT bounds) {
    return CreateControl(WC_EDITW, L"",
                         WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0,
                         parent, bounds);
}

}  // namespace tessera::ui
