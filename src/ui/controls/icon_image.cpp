/*
 * Creates a centred static icon control, sets its icon, and turns clicks and double-clicks into
 * the callbacks.
 */
#include "ui/controls/icon_image.h"

#include <commctrl.h>

namespace tessera::ui {

bool IconImage::Create(HWND parent, HICON icon, RECT bounds) {
    // SS_NOTIFY makes the static control send STN_CLICKED and STN_DBLCLK.
    if (!CreateControl(WC_STATICW, L"", WS_VISIBLE | SS_ICON | SS_NOTIFY | SS_CENTERIMAGE, 0,
                       parent, bounds))
        return false;
    SetIcon(icon);
    return true;
}

void IconImage::SetIcon(HICON icon) {
    Send(STM_SETICON, reinterpret_cast<WPARAM>(icon));
}

bool IconImage::OnCommand(UINT code) {
    switch (code) {
        case STN_CLICKED: return Invoke(onClick);
        case STN_DBLCLK: return Invoke(onDoubleClick);
        default: return false;
    }
}

}  // namespace tessera::ui
