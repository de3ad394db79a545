/*
 * Creates the caption as a left-aligned static control; without SS_NOPREFIX, "&" marks the access
 * key.
 */
#include "ui/controls/field_label.h"

#include <commctrl.h>

namespace tessera::ui {

bool FieldLabel::Create(HWND parent, const std::wstring& caption, RECT bounds) {
    return CreateControl(WC_STATICW, caption, WS_VISIBLE | SS_LEFT, 0, parent, bounds);
}

}  // namespace tessera::ui
