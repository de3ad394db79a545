/*
 * Creates a bordered single-line edit control that scrolls horizontally, and turns EN_CHANGE and
 * EN_KILLFOCUS into onChange and onFocusLost.
 */
#include "ui/controls/edit_box.h"

#include <commctrl.h>

namespace tessera::ui {

bool EditBox::Create(HWND parent, RECT bounds) {
    return CreateControl(WC_EDITW, L"", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                         parent, bounds);
}

bool EditBox::OnCommand(UINT code) {
    switch (code) {
        case EN_CHANGE: return Invoke(onChange);
        case EN_KILLFOCUS: return Invoke(onFocusLost);
        default: return false;
    }
}

}  // namespace tessera::ui
