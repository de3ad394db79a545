#pragma once
// A read-only block of text with a vertical scroll bar.
#include <windows.h>

#include "ui/control.h"

namespace tessera::ui {

class Memo : public Control {
public:
    using Control::Control;
    bool Create(HWND parent, RECT bounds);
};

}  // namespace tessera::ui
