#pragma once
// A single-line edit field that reports each change of its text and the loss of the focus.
#include <windows.h>

#include <functional>
#include <string>

#include "ui/control.h"

namespace tessera::ui {

class EditBox : public Control {
public:
    using Control::Control;
    bool Create(HWND parent, RECT bounds);

    std::function<void()> onChange;     // the user or the program changed the text
    std::function<void()> onFocusLost;  // the field lost the keyboard focus

protected:
    bool OnCommand(UINT code) override;
};

}  // namespace tessera::ui
