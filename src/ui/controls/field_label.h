#pragma once
// The caption of a field: static text whose access key ("幅(&W)") moves the focus to the
// control that follows it in the tab order, as in a dialog.
#include <windows.h>

#include <string>

#include "ui/control.h"

namespace tessera::ui {

class FieldLabel : public Control {
public:
    using Control::Control;
    bool Create(HWND parent, const std::wstring& caption, RECT bounds);
    int IdealWidth() const override { return TextExtent(Text(), true).cx; }
};

}  // namespace tessera::ui
