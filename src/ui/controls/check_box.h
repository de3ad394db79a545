#pragma once
// A check box that reports each click.
#include <windows.h>

#include <functional>
#include <string>

#include "ui/control.h"

namespace tessera::ui {

class CheckBox : public Control {
public:
    using Control::Control;
    bool Create(HWND parent, const std::wstring& caption, RECT bounds);
    // The box, the gap after it and the caption with its access key.
    int IdealWidth() const override;

    bool Checked() const;
    void SetChecked(bool checked);  // without onClick

    std::function<void()> onClick;

protected:
    bool OnCommand(UINT code) override;
};

}  // namespace tessera::ui
