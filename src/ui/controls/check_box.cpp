/*
 * Creates an automatic check box, which toggles itself on each click, sizes it to box plus
 * caption, and runs onClick on each click.
 */
#include "ui/controls/check_box.h"

#include <commctrl.h>

namespace tessera::ui {

bool CheckBox::Create(HWND parent, const std::wstring& caption, RECT bounds) {
    return CreateControl(WC_BUTTONW, caption, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, parent,
                         bounds);
}

namespace {

constexpr int kBoxAndGap = 18;  // the box (13 96-DPI pixels) and the gap before the caption

}  // namespace

int CheckBox::IdealWidth() const {
    return Scale(kBoxAndGap) + TextExtent(Text(), true).cx;
}

bool CheckBox::Checked() const {
    // Only BST_CHECKED counts; an indeterminate state reads as unchecked.
    return Send(BM_GETCHECK) == BST_CHECKED;
}

void CheckBox::SetChecked(bool checked) {
    // BM_SETCHECK sends no BN_CLICKED, so onClick does not run.
    Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool CheckBox::OnCommand(UINT code) {
    return code == BN_CLICKED && Invoke(onClick);
}

}  // namespace tessera::ui
