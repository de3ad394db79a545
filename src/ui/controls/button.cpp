/*
 * Creates a push button, sizes it to its caption and runs onClick when the button reports a click.
 */
#include "ui/controls/button.h"

#include <commctrl.h>

namespace tessera::ui {

bool Button::Create(HWND parent, const std::wstring& caption, RECT bounds, bool isDefault) {
    const DWORD kind = isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    return CreateControl(WC_BUTTONW, caption, WS_VISIBLE | WS_TABSTOP | kind, 0, parent, bounds);
}

namespace {

constexpr int kTextMargin = 8;  // each side of the caption, 96-DPI pixels

}  // namespace

int Button::IdealWidth() const {
    // "&Save" is measured as "Save", plus a scaled margin on each side.
    return TextExtent(Text(), true).cx + 2 * Scale(kTextMargin);
}

bool Button::OnCommand(UINT code) {
    return code == BN_CLICKED && Invoke(onClick);
}

}  // namespace tessera::ui
